#pragma once
// What every device checks before it takes a picture or a mesh: a creation
// from a value that does not hold together fails (returns 0) in every backend.
#include "platform/image/image.h"
#include "platform/model/mesh_data.h"

namespace platform::render {

// A picture of at least one texel whose bytes are exactly width × height × 4.
bool IsValidImage(const image::Image& image);

// One material per subset, whole triangles, every index naming a vertex.
bool IsValidMesh(const model::MeshData& mesh);

}  // namespace platform::render
