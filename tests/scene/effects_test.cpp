/*
 * Tests the life of smoke puffs and water columns in the scene's effect list, from the dice drawn
 * on adding to the quad handed to the renderer. Adding an effect also runs its first update, so
 * the values seen right after an add are already one step on. UpdateEffects then steps the whole
 * list and fills the slot of an expired effect with the last one. The camera must be set up before
 * an effect is added, because depth and drift are measured from the eye.
 */
#include "scene/effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/render/d3dx_math.h"
#include "scene/camera.h"

namespace {

using namespace scene;

class EffectsTest : public testing::Test {
 protected:
  void SetUp() override { SetupCamera(*scene, 0, 0, 0); }

  std::unique_ptr<SceneData> scene = std::make_unique<SceneData>();
  game::CRandom random;

  // std::get throws when the slot holds the other kind of effect, which fails the test. The
  // reference names a slot, not an effect: after an update the slot may hold a different one.
  SmokeParticle& Smoke(int32_t slot) { return std::get<SmokeParticle>(scene->effects[slot].particle); }
  WaterColumn& Column(int32_t slot) { return std::get<WaterColumn>(scene->effects[slot].particle); }

  // Updates passes until the list is empty; the pass (counting the update
  // made when the effect was added) at which it expired.
  int UpdatesUntilEmpty() {
    int updates = 1;
    while (scene->effectCount > 0) {
      UpdateEffects(*scene);
      ++updates;
      // Ends the loop for an effect that does not expire; the result of 1001 then fails the
      // caller's comparison.
      if (updates > 1000) break;
    }
    return updates;
  }
};

TEST_F(EffectsTest, SmokeDrawsTwoDiceForItsTilts) {
  // A copy of the generator replays the same dice. Comparing the states afterwards shows that the
  // smoke drew exactly two numbers, which keeps later draws in step.
  game::CRandom expected = random;
  const int pitch = expected.rand() % 401 - 200;
  const int roll = expected.rand() % 401 - 200;
  AddSmoke(*scene, random, 10, 20, 30, 20, 3.0f, 200, 200, false);
  EXPECT_EQ(random.state(), expected.state());
  ASSERT_EQ(scene->effectCount, 1);
  // Already one step taken: the tilts straightened once, the scale grown once.
  const SmokeParticle& smoke = Smoke(0);
  // Half a degree towards upright, stopping at 0 rather than swinging past it: 12.4 becomes 11.9
  // and -0.3 becomes 0.
  auto straightened = [](float degrees) {
    return degrees > 0 ? std::max(0.0f, degrees - 0.5f) : std::min(0.0f, degrees + 0.5f);
  };
  EXPECT_FLOAT_EQ(smoke.pitchDeg, straightened(static_cast<float>(pitch) / 10.0f));
  EXPECT_FLOAT_EQ(smoke.rollDeg, straightened(static_cast<float>(roll) / 10.0f));
  EXPECT_FLOAT_EQ(smoke.scale, 3.01f);
  EXPECT_EQ(smoke.tick, 1);
  EXPECT_EQ(smoke.frame, 20);
  EXPECT_FLOAT_EQ(smoke.speed, 0.0f);
}

TEST_F(EffectsTest, SmokeFromFrameTwentyExpiresAtItsFortyFourthUpdate) {
  AddSmoke(*scene, random, 0, 0, 0, 20, 3.0f, 200, 200, false);
  std::vector<int32_t> frames;
  int updates = 1;
  while (scene->effectCount > 0) {
    const SmokeParticle& smoke = Smoke(0);
    EXPECT_NEAR(smoke.scale, 3.0f + 0.01f * static_cast<float>(updates), 1e-4f);
    if (frames.empty() || frames.back() != smoke.frame) frames.push_back(smoke.frame);
    UpdateEffects(*scene);
    ++updates;
  }
  // The 44th update removes the puff, so the loop sees 43 states. Eleven frames, 20 to 30, over 44
  // updates make four updates a frame on average.
  EXPECT_EQ(updates, 44);
  EXPECT_EQ(frames.front(), 20);
  EXPECT_EQ(frames.back(), 30);
  EXPECT_EQ(frames.size(), 11u);
}

TEST_F(EffectsTest, UntiltedSmokeRisesByAFifthAndDriftActsOnce) {
  AddSmoke(*scene, random, 0, 0, 0, 0, 1.0f, 0, 0, false);
  float y = Smoke(0).y;
  EXPECT_FLOAT_EQ(y, 0.2f);
  for (int i = 0; i < 5; ++i) {
    UpdateEffects(*scene);
    EXPECT_NEAR(Smoke(0).y - y, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(Smoke(0).x, 0.0f);
    y = Smoke(0).y;
  }

  // With drift: two more dice, a speed of 0.20 to 0.49 spent on the first update.
  game::CRandom expected = random;
  // Two of the four draws are for the tilts, which are rolled even when their spread is 0; the
  // other two are for the drift.
  for (int i = 0; i < 4; ++i) expected.rand();
  AddSmoke(*scene, random, 100, 0, 100, 0, 1.0f, 0, 0, true);
  EXPECT_EQ(random.state(), expected.state());
  const SmokeParticle& drifting = Smoke(1);
  EXPECT_FLOAT_EQ(drifting.speed, 0.0f);
  // The 0.2 taken off y is the ordinary rise of the same update, which leaves the drift alone.
  const float moved = std::hypot(drifting.x - 100.0f, drifting.y - 0.2f, drifting.z - 100.0f);
  EXPECT_GE(moved, 0.2f - 1e-4f);
  EXPECT_LE(moved, 0.49f + 1e-4f);
  // The drift direction is the up vector turned about the axis from the eye:
  // a unit vector keeping the up vector's part along the axis.
  using namespace platform::render;
  const Vec3 axis = Vec3Normalize(Vec3{100.0f, 0.0f, 100.0f} - scene->eye);
  EXPECT_NEAR(Vec3Length(drifting.dir), 1.0f, 1e-5f);
  EXPECT_NEAR(Vec3Dot(drifting.dir, axis), axis.y, 1e-5f);
}

TEST_F(EffectsTest, WaterColumnsSinkAndExpireByTheirHeight) {
  // The height is (rand() mod 40 + 20) / 10: find seeds for 2.0 and 5.9.
  struct Case {
    int32_t die;
    float height;
    int expiresAt;
  };
  // At scale 0.5 a column of height 2.0 stands 20 x 2.0 x 0.5 = 20 tall and sinks 1.5 an update.
  // After 13 updates it is down 19.5 and still there, after 14 it is down 21 and gone. For 5.9 the
  // limit is 59, passed at 40 x 1.5 = 60.
  for (const Case& c : {Case{0, 2.0f, 14}, Case{39, 5.9f, 40}}) {
    SCOPED_TRACE(c.height);
    uint32_t seed = 0;
    // The height is the column's first draw, so a seed is judged by its first number alone.
    for (;; ++seed) {
      game::CRandom probe;
      probe.srand(seed);
      if (probe.rand() % 40 == c.die) break;
    }
    random.srand(seed);
    AddWaterColumn(*scene, random, {40, 99, 60}, 0.5f);
    ASSERT_EQ(scene->effectCount, 1);
    EXPECT_FLOAT_EQ(Column(0).height, c.height);
    // The 99 passed as y has no effect: the column starts from 0.
    EXPECT_FLOAT_EQ(Column(0).y, -1.5f);  // first drawn one step down
    EXPECT_FLOAT_EQ(Column(0).x, 40.0f);
    EXPECT_FLOAT_EQ(Column(0).z, 60.0f);
    EXPECT_EQ(UpdatesUntilEmpty(), c.expiresAt);
  }
  // A column of scale above 1 sinks by 1.
  AddWaterColumn(*scene, random, {0, 0, 0}, 2.0f);
  // The list was emptied above, so this column is in slot 0 again.
  EXPECT_FLOAT_EQ(Column(0).y, -1.0f);
}

TEST_F(EffectsTest, AFullListReplacesSlotZero) {
  // Each column's x is its slot number, which shows later which slots were left alone. An add
  // steps only the new effect; otherwise the first columns would have sunk away before the list
  // was full.
  for (int i = 0; i < EFFECT_CAPACITY; ++i) AddWaterColumn(*scene, random, {static_cast<float>(i), 0, 0}, 2.0f);
  ASSERT_EQ(scene->effectCount, EFFECT_CAPACITY);
  AddSmoke(*scene, random, 5, 5, 5, 0, 1.0f, 0, 0, false);
  EXPECT_EQ(scene->effectCount, EFFECT_CAPACITY);
  EXPECT_TRUE(std::holds_alternative<SmokeParticle>(scene->effects[0].particle));
  EXPECT_FLOAT_EQ(Column(1).x, 1.0f);
  EXPECT_FLOAT_EQ(Column(EFFECT_CAPACITY - 1).x, 1999.0f);
}

TEST_F(EffectsTest, TheLastSlotMovesIntoAnExpiredOneAndIsUpdatedInTheSamePass) {
  AddWaterColumn(*scene, random, {1, 0, 0}, 0.5f);
  AddWaterColumn(*scene, random, {2, 0, 0}, 0.5f);
  AddWaterColumn(*scene, random, {3, 0, 0}, 0.5f);
  Column(0).y = -1000.0f;  // expires at the next update
  Column(1).y = -1000.0f;
  // Copied by value, since this column leaves slot 2 during the pass.
  const float lastY = Column(2).y;
  // Slot 0 expires and column 3 moves in, so the same slot must be handled again before going on.
  // Column 2 then expires as the last entry, with nothing left to move.
  UpdateEffects(*scene);
  ASSERT_EQ(scene->effectCount, 1);
  EXPECT_FLOAT_EQ(Column(0).x, 3.0f);
  EXPECT_FLOAT_EQ(Column(0).y, lastY - 1.5f);  // updated once, in slot 0

  AddWaterColumn(*scene, random, {4, 0, 0}, 0.5f);
  AddWaterColumn(*scene, random, {5, 0, 0}, 0.5f);
  Column(0).y = -1000.0f;
  UpdateEffects(*scene);
  ASSERT_EQ(scene->effectCount, 2);
  // Column 5 was last and took the place of column 3 in slot 0, ahead of the older column 4.
  EXPECT_FLOAT_EQ(Column(0).x, 5.0f);  // the survivors' drawing order changed
  EXPECT_FLOAT_EQ(Column(1).x, 4.0f);
}

TEST_F(EffectsTest, DepthIsTheDistanceAlongTheViewAxis) {
  SetupCamera(*scene, 1, 8, 8);
  AddWaterColumn(*scene, random, {0, 0, 0}, 0.5f);
  const float distance = std::hypot(scene->eye.x, scene->eye.y, scene->eye.z);
  // The view axis runs from the eye through the origin, so for a column there the depth is the
  // whole distance, about 376.3. The first step's sinking of 1.5 would add about 0.88 and is not
  // included.
  EXPECT_NEAR(scene->effects[0].depth, distance, 1e-2f);
}

TEST_F(EffectsTest, DrawDataOfEachKind) {
  SetupCamera(*scene, 1, 8, 8);
  SmokeParticle smoke;
  smoke.x = 10;
  smoke.y = 20;
  smoke.z = 30;
  smoke.frame = 20;
  smoke.scale = 2.0f;
  const EffectDraw puff = DrawSmokeParticle(smoke, *scene);
  EXPECT_EQ(puff.texture, EffectTexture::Smoke);
  EXPECT_EQ(puff.destBlend, platform::render::DestBlend::InvSrcAlpha);
  // Frame 20: column 4, row 2 of the atlas.
  EXPECT_FLOAT_EQ(puff.quad[0].u, 0.5f);
  // The atlas has eight cells a side, each 0.125 wide: 20 = 2 x 8 + 4, so u starts at 4 / 8 and v
  // at 2 / 8.
  EXPECT_FLOAT_EQ(puff.quad[0].v, 0.25f);
  EXPECT_FLOAT_EQ(puff.quad[2].u, 0.625f);
  EXPECT_FLOAT_EQ(puff.quad[2].v, 0.375f);
  EXPECT_EQ(puff.quad[1].x, 5.0f);
  EXPECT_EQ(puff.quad[1].y, 5.0f);
  EXPECT_EQ(puff.quad[3].x, -5.0f);
  EXPECT_EQ(puff.quad[3].y, -5.0f);
  for (const auto& v : puff.quad) EXPECT_EQ(v.argb, 0xFFFFFFFFu);
  // The square faces the camera's billboard angles and is centred on the puff.
  using namespace platform::render;
  const Vec3 centre = Vec3TransformCoord({0, 0, 0}, puff.world);
  EXPECT_FLOAT_EQ(centre.x, 10.0f);
  EXPECT_FLOAT_EQ(centre.z, 30.0f);
  // With row vectors the leftmost matrix acts first: scale, turn, then move. Translating earlier
  // would scale and turn the position too.
  const Matrix expected = MatrixMultiply(
      MatrixMultiply(MatrixScaling(2, 2, 1),
                     MatrixRotationYawPitchRoll(scene->cameraYaw * DEG_TO_RAD, scene->cameraPitch * DEG_TO_RAD, 0)),
      MatrixTranslation(10, 20, 30));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(puff.world.m[r][c], expected.m[r][c]);

  WaterColumn column{.x = 40, .y = -3, .z = 50, .scale = 0.5f, .height = 4.0f};
  const EffectDraw splash = DrawWaterColumn(column, *scene);
  EXPECT_EQ(splash.texture, EffectTexture::Water);
  EXPECT_EQ(splash.destBlend, DestBlend::One);
  EXPECT_FLOAT_EQ(splash.quad[0].v, 0.0078125f);
  EXPECT_FLOAT_EQ(splash.quad[0].y, 20.0f);
  EXPECT_FLOAT_EQ(splash.quad[2].v, 1.0f);
  // The top of the column: 20 x height x scale above its foot.
  const Vec3 top = Vec3TransformCoord({0, 20, 0}, splash.world);
  // The quad's top edge is at y 20, and height x scale = 4 x 0.5 doubles it to 40 above the foot
  // at -3, giving 37.
  EXPECT_FLOAT_EQ(top.y, -3.0f + 40.0f);
  EXPECT_FLOAT_EQ(top.x, 40.0f);
}

}  // namespace
