#pragma once
// What every fuzz target asserts of a decoder's answer: refused, or a value
// that holds together. Anything else stops the run as a finding.
#include <cstdlib>
#include <optional>

#include "platform/image/image.h"
#include "platform/model/mesh_data.h"
#include "platform/render/resource_checks.h"

namespace fuzz {

inline int Check(const std::optional<platform::image::Image>& image) {
  if (image && !platform::render::IsValidImage(*image)) std::abort();
  return 0;
}

inline int Check(const std::optional<platform::model::MeshData>& mesh) {
  if (mesh && !platform::render::IsValidMesh(*mesh)) std::abort();
  return 0;
}

}  // namespace fuzz
