#pragma once
// Reads one of our X files back as the game will draw it: left-handed, v
// growing downwards, one subset per material in material order. For the
// models' own checks and previews; the game loads its models through
// platform/model.
#include <optional>
#include <string>

#include "platform/model/mesh_data.h"

namespace models {

// nullopt when the file does not parse.
std::optional<platform::model::MeshData> ReadXFile(const std::string& path);

}  // namespace models
