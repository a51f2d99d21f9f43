/*
 * Starts a unit's mesh with its textured material and makes solid-colour skins for material 0.
 */
#include "unit_kit.h"

namespace models {

MeshBuilder UnitMesh() {
  MeshBuilder mesh;
  mesh.AddMaterial(PictureMaterial(UNIT_TEXTURE_FILE, 0.35f));
  return mesh;
}

Skin Plain(Atlas& atlas, QColor top, QColor side) { return {0, atlas.Solid(top), atlas.Solid(side)}; }

}  // namespace models
