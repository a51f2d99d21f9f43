#pragma once
// Models from X files, as the original loader gave them: every mesh of the
// file in file order, placed by its frames' transforms, merged into one (a
// mesh that a frame names by reference is placed by that frame, and not at
// the origin as well); positions, normals, winding and texture coordinates as
// stored (left-handed, v downwards; normals under a frame that scales turned
// as its surface turns, at their stored length); polygons split into fans,
// faces of fewer than three corners, which have no area, making no
// triangle; one subset per material, materials
// in the order of the meshes' material lists, references to named materials
// resolved by name. A mesh without normals gets smooth ones; a mesh without a
// material list gets one opaque white material.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/model/mesh_data.h"

namespace platform::model {

// The model of an X file (text or binary, plain or compressed); nothing, and
// why in *error, for anything else or anything that does not hold together.
std::optional<MeshData> DecodeXFile(std::span<const uint8_t> bytes, std::string* error);

// The model of the file that gamePath (as the game writes it: "data\map.x")
// names under folder. *error starts "no such file" when there is none.
std::optional<MeshData> LoadXFile(std::string_view gamePath, std::string* error,
                                  const std::filesystem::path& folder = ".");

}  // namespace platform::model
