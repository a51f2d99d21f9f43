#include "platform/render/mip_chain.h"

#include <algorithm>
#include <cstddef>

namespace platform::render {

image::Image HalvePicture(const image::Image& picture) {
  image::Image half;
  half.width = std::max(1, picture.width / 2);
  half.height = std::max(1, picture.height / 2);
  half.rgba.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) * 4);
  auto texel = [&](int32_t x, int32_t y) {
    x = std::min(x, picture.width - 1);
    y = std::min(y, picture.height - 1);
    return &picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4];
  };
  uint8_t* out = half.rgba.data();
  for (int32_t y = 0; y < half.height; ++y)
    for (int32_t x = 0; x < half.width; ++x) {
      const uint8_t* a = texel(2 * x, 2 * y);
      const uint8_t* b = texel(2 * x + 1, 2 * y);
      const uint8_t* c = texel(2 * x, 2 * y + 1);
      const uint8_t* d = texel(2 * x + 1, 2 * y + 1);
      for (int k = 0; k < 4; ++k) *out++ = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
    }
  return half;
}

int32_t MipLevelCount(int32_t width, int32_t height, uint32_t mipLevels) {
  int32_t levels = 1;
  for (; (width > 1 || height > 1) && (mipLevels == 0 || static_cast<uint32_t>(levels) < mipLevels); ++levels) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  return levels;
}

}  // namespace platform::render
