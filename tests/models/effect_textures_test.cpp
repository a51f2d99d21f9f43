// The effect textures: their sizes, black where the additive ones show
// nothing, the colour key around the spark, and the smoke atlas's puffs.
#include <gtest/gtest.h>

#include "model_folder.h"

namespace {

using models_test::Picture;

long AlphaSum(const QImage& atlas, int frame) {
  long sum = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) sum += qAlpha(atlas.pixel(frame % 8 * 32 + x, frame / 8 * 32 + y));
  return sum;
}

TEST(EffectTextures, SizesAndBlackWhereNothingShows) {
  const struct {
    const char* name;
    int size;
  } textures[] = {{"data\\Water.bmp", 64}, {"data\\Flash.bmp", 64}, {"data\\EPhal.bmp", 16}, {"data\\Smoke.png", 256}};
  for (const auto& t : textures) {
    QImage image = Picture(t.name);
    ASSERT_FALSE(image.isNull()) << t.name;
    EXPECT_EQ(image.size(), QSize(t.size, t.size)) << t.name;
  }
  // Drawn adding light: the corners add nothing; the middle is bright.
  for (const char* name : {"data\\Water.bmp", "data\\Flash.bmp"}) {
    QImage image = Picture(name);
    for (QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
      EXPECT_EQ(image.pixel(corner) & 0xFFFFFF, 0u) << name;
    EXPECT_GT(qGray(image.pixel(32, 40)), 150) << name;
  }
  // The spark stands on opaque black, the colour key.
  QImage spark = Picture("data\\EPhal.bmp");
  EXPECT_EQ(spark.pixel(0, 0), 0xFF000000u);
  EXPECT_GT(qGray(spark.pixel(8, 8)), 150);
}

TEST(EffectTextures, SmokeFramesGrowFromFireToFadingSmoke) {
  QImage atlas = Picture("data\\Smoke.png");
  ASSERT_TRUE(atlas.hasAlphaChannel());
  // Frames 20 to 30 are the battle's: each has a puff, its edge clear so no
  // neighbour bleeds in, and the last ones fade out.
  for (int frame = 20; frame <= 30; ++frame) {
    SCOPED_TRACE(frame);
    int ox = frame % 8 * 32, oy = frame / 8 * 32;
    for (int i = 0; i < 32; ++i) {
      EXPECT_EQ(qAlpha(atlas.pixel(ox + i, oy)), 0);
      EXPECT_EQ(qAlpha(atlas.pixel(ox, oy + i)), 0);
    }
  }
  EXPECT_GT(AlphaSum(atlas, 20), 0);
  EXPECT_LT(AlphaSum(atlas, 30), AlphaSum(atlas, 24));
  // Fire first: frame 20's middle is bright and warm, frame 27's dark.
  QRgb fire = atlas.pixel(20 % 8 * 32 + 16, 20 / 8 * 32 + 16), smoke = atlas.pixel(27 % 8 * 32 + 16, 27 / 8 * 32 + 16);
  EXPECT_GT(qRed(fire), 200);
  EXPECT_GT(qRed(fire), qBlue(fire) + 100);
  EXPECT_LT(qGray(smoke), 110);
}

}  // namespace
