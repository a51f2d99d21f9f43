#pragma once
// The smaller pictures of a texture's mipmap chain, made as the original
// texture loader made them: each level half the one above (at least one
// texel), every texel the rounded mean of the 2 × 2 texels it covers (a
// picture of odd size repeats its last row or column), alpha included.
#include "platform/image/image.h"

namespace platform::render {

image::Image HalvePicture(const image::Image& picture);

// The levels of a width × height texture's chain: halving down to 1 × 1,
// at most mipLevels of them (0: the whole chain).
int32_t MipLevelCount(int32_t width, int32_t height, uint32_t mipLevels);

}  // namespace platform::render
