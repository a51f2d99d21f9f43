#pragma once
// The smaller pictures of a texture's mipmap chain, made as the original
// texture loader made them: each level half the one above (at least one
// texel), every texel the rounded mean of the 2 × 2 texels it covers (a
// picture of odd size repeats its last row or column), alpha included.
#include "platform/image/image.h"

namespace platform::render {

image::Image HalvePicture(const image::Image& picture);

}  // namespace platform::render
