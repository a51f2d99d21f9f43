#pragma once
// Writes a model as a text X file ("xof 0303txt 0032"): one Mesh with its
// normals, texture coordinates and material list, every material inline.
#include <string>

#include "mesh_builder.h"

namespace models {

std::string XFileText(const std::string& meshName, const MeshBuilder& mesh);

}  // namespace models
