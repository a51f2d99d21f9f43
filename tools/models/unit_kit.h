#pragma once
// What every unit and marker model is built with: the shared texture and
// the one material that draws it.
#include "atlas.h"
#include "insignia.h"
#include "mesh_builder.h"
#include "shapes.h"

namespace models {

inline constexpr char UNIT_TEXTURE_FILE[] = "Units.png";

// A model with material 0 drawing the shared texture.
MeshBuilder UnitMesh();

// Solid colours for a solid's top and sides.
Skin Plain(Atlas& atlas, QColor top, QColor side);
inline Skin Plain(Atlas& atlas, QColor colour) { return Plain(atlas, colour, colour); }

}  // namespace models
