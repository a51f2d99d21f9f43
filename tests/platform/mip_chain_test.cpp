/*
 * Checks picture halving and the length of the mip chain on inputs small enough to work out by
 * hand. HalvePicture is fed its own result to show where a chain ends, and MipLevelCount is tested
 * apart from it, on sizes alone.
 */
#include "platform/render/mip_chain.h"

#include <gtest/gtest.h>

namespace {

using platform::image::Image;
using platform::render::HalvePicture;
using platform::render::MipLevelCount;

TEST(MipChain, EachTexelIsTheRoundedMeanOfTheFourItCovers) {
  // 4 × 2: two blocks of 2 × 2.
  Image picture{4, 2, {}};
  const uint8_t rows[2][4][4] = {{{0, 0, 0, 255}, {255, 0, 0, 255}, {10, 20, 30, 0}, {11, 21, 31, 0}},
                                 {{0, 255, 0, 255}, {0, 0, 255, 255}, {12, 22, 32, 0}, {13, 23, 33, 1}}};
  for (const auto& row : rows)
    for (const auto& texel : row) picture.rgba.insert(picture.rgba.end(), std::begin(texel), std::end(texel));
  const Image half = HalvePicture(picture);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  // First block, red: (0 + 255 + 0 + 0) / 4 = 63.75, rounded to 64. Second block, red: 46 / 4 =
  // 11.5, rounded up to 12; its alpha of 1 / 4 rounds to 0.
  EXPECT_EQ(half.rgba, (std::vector<uint8_t>{64, 64, 64, 255, 12, 22, 32, 0}));
}

TEST(MipChain, OddAndThinPicturesRepeatTheirLastTexelsDownToOne) {
  Image picture{3, 1, {0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 200, 200}};
  const Image half = HalvePicture(picture);
  ASSERT_EQ(half.width, 1);
  ASSERT_EQ(half.height, 1);
  // The single row counts twice: (0 + 100 + 0 + 100) / 4 = 50. The third texel adds nothing.
  EXPECT_EQ(half.rgba, (std::vector<uint8_t>{50, 50, 50, 50}));
  const Image one = HalvePicture(half);
  EXPECT_EQ(one.width, 1);
  EXPECT_EQ(one.rgba, half.rgba);
}

TEST(MipChain, TheLevelsDownToOneTexelOrToTheLoadersLimit) {
  struct Case {
    int32_t width, height;
    uint32_t mipLevels;
    int32_t levels;
  };
  const Case cases[] = {
      {1024, 768, 0, 11},  // the longer side sets the chain
      {3, 1, 0, 2},       {1, 1, 0, 1},   {1, 1, 4, 1},  // a chain never goes below one texel
      {512, 512, 3, 3},   {64, 64, 1, 1},  // at most the levels asked for
  };
  for (const Case& c : cases)
    EXPECT_EQ(MipLevelCount(c.width, c.height, c.mipLevels), c.levels) << c.width << " x " << c.height << ", " << c.mipLevels;
}

}  // namespace
