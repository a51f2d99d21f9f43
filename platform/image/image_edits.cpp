/*
 * Edits RGBA pictures in memory: one function clears matching texels in place, the other copies
 * the top left part into a new zeroed picture and counts on rgba holding width × height × 4 bytes.
 */
#include "platform/image/image_edits.h"

#include <algorithm>
#include <cstring>

namespace platform::image {

void ApplyColourKey(Image& image, uint32_t argb) {
  // The key is reordered from ARGB to the picture's RGBA bytes, and alpha must match too:
  // 0xFF00FF00 clears opaque green only.
  const uint8_t key[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                          static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  for (size_t at = 0; at + 4 <= image.rgba.size(); at += 4)
    if (std::memcmp(&image.rgba[at], key, 4) == 0) std::memset(&image.rgba[at], 0, 4);
}

Image PlaceOnCanvas(const Image& image, int32_t width, int32_t height) {
  Image canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  // Only the overlap is copied, row by row, since each picture has its own row length.
  const size_t rowBytes = static_cast<size_t>(std::min(width, image.width)) * 4;
  for (int32_t y = 0; y < std::min(height, image.height); ++y)
    std::memcpy(&canvas.rgba[static_cast<size_t>(y) * width * 4], &image.rgba[static_cast<size_t>(y) * image.width * 4],
                rowBytes);
  return canvas;
}

}  // namespace platform::image
