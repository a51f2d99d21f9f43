/*
 * Averages 2 × 2 texels into a half-size picture and counts a chain's levels; both halve a side
 * alike, rounding down but not below 1, so sizes and count agree.
 */
#include "platform/render/mip_chain.h"

#include <algorithm>
#include <cstddef>

namespace platform::render {

image::Image HalvePicture(const image::Image& picture) {
  image::Image half;
  half.width = std::max(1, picture.width / 2);
  half.height = std::max(1, picture.height / 2);
  half.rgba.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) * 4);
  const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
  uint8_t* out = half.rgba.data();
  for (int32_t y = 0; y < half.height; ++y) {
    const uint8_t* top = picture.rgba.data() + static_cast<size_t>(2 * y) * rowBytes;
    // Only a height of 1 lacks the second row and reads its row twice; a height of 5 gives 2 and
    // drops row 4.
    const uint8_t* bottom = 2 * y + 1 < picture.height ? top + rowBytes : top;
    for (int32_t x = 0; x < half.width; ++x) {
      const size_t left = static_cast<size_t>(2 * x) * 4;
      const size_t right = 2 * x + 1 < picture.width ? left + 4 : left;
      // The added 2 rounds to nearest: 0, 0, 1, 1 gives 1.
      for (size_t k = 0; k < 4; ++k)
        *out++ = static_cast<uint8_t>((top[left + k] + top[right + k] + bottom[left + k] + bottom[right + k] + 2) / 4);
    }
  }
  return half;
}

int32_t MipLevelCount(int32_t width, int32_t height, uint32_t mipLevels) {
  int32_t levels = 1;
  // The full size counts, and 0 sets no cap: 8 × 2, 4 × 1, 2 × 1, 1 × 1 is 4.
  for (; (width > 1 || height > 1) && (mipLevels == 0 || static_cast<uint32_t>(levels) < mipLevels); ++levels) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  return levels;
}

}  // namespace platform::render
