#pragma once
// A decoded picture: 8-bit RGBA, rows top to bottom, width × height × 4 bytes.
#include <cstdint>
#include <vector>

namespace platform::image {

struct Image {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgba;  // row y starts at byte 4 × width × y
};

}  // namespace platform::image
