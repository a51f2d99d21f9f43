/*
 * Tests whether the sizes, counts and indices of a picture or mesh agree with one another.
 */
#include "platform/render/resource_checks.h"

#include <cstddef>

namespace platform::render {

bool IsValidImage(const image::Image& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  // Widened before multiplying, so the product is not computed in 32-bit int.
  return image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

bool IsValidMesh(const model::MeshData& mesh) {
  if (mesh.subsets.size() != mesh.materials.size()) return false;
  // An empty subset passes, as 0 is a multiple of 3.
  for (const std::vector<uint32_t>& subset : mesh.subsets) {
    if (subset.size() % 3 != 0) return false;
    for (uint32_t index : subset)
      if (index >= mesh.vertices.size()) return false;
  }
  return true;
}

}  // namespace platform::render
