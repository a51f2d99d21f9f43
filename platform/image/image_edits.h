#pragma once
// The changes the original texture loader made to a picture as it loaded it.
#include <cstdint>

#include "platform/image/image.h"

namespace platform::image {

// Every texel of exactly the colour argb (0xAARRGGBB) becomes 0x00000000,
// transparent black.
void ApplyColourKey(Image& image, uint32_t argb);

// The picture at the top left of a width × height one, cut where it is larger
// and padded with transparent black where it is smaller: what the original
// loader gave when told a texture size and no filter.
Image PlaceOnCanvas(const Image& image, int32_t width, int32_t height);

}  // namespace platform::image
