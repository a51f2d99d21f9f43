/*
 * Checks the scene camera and light against values worked out by hand. SetupCamera writes the eye
 * and billboard angles into a SceneData, while CameraOf returns view and projection matrices
 * without needing a scene. The billboard angles come in degrees and point from the eye to the
 * world origin, whereas ComputeViewAngles works in radians. Matrices act on row vectors, so a
 * point goes through the view first and the projection second.
 */
#include "scene/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/d3dx_math.h"

namespace {

using scene::SceneData;

struct AnglesCase {
  int32_t viewMode;
  int32_t cursorX, cursorY;
  float eyeX, eyeY, eyeZ;
  float pitch, yaw;
};

TEST(Camera, BillboardAnglesOfEachView) {
  const AnglesCase cases[] = {
      {0, 8, 8, 150, 375, 160, 59.68f, -136.85f},
      {7, 3, 3, 150, 375, 160, 59.68f, -136.85f},  // any other value is the overview
      {1, 8, 8, 160, 220, 260, 35.78f, -148.39f},
      {2, 8, 8, 160, 110, 260, 19.81f, -148.39f},
  };
  // For the overview the angles follow from the eye alone: the origin lies 375 below and
  // hypot(150, 160) = 219.3 away, so the pitch is atan(375 / 219.3) = 59.68 degrees.
  for (const AnglesCase& c : cases) {
    SCOPED_TRACE(c.viewMode);
    auto scene = std::make_unique<SceneData>();
    scene::SetupCamera(*scene, c.viewMode, c.cursorX, c.cursorY);
    EXPECT_EQ(scene->eye.x, c.eyeX);
    EXPECT_EQ(scene->eye.y, c.eyeY);
    EXPECT_EQ(scene->eye.z, c.eyeZ);
    EXPECT_NEAR(scene->cameraPitch, c.pitch, 0.01f);
    EXPECT_NEAR(scene->cameraYaw, c.yaw, 0.01f);
  }
}

TEST(Camera, ViewRotationTurnsTheDirectionToTheOriginOntoTheViewAxis) {
  auto scene = std::make_unique<SceneData>();
  scene::SetupCamera(*scene, 1, 8, 8);
  using namespace platform::render;
  const Vec3 toOrigin = Vec3Normalize(Vec3{} - scene->eye);
  // Vec3TransformCoord takes its input as a point with w 1, so this holds only while viewRotation
  // carries no translation.
  const Vec3 turned = Vec3TransformCoord(toOrigin, scene->viewRotation);
  EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
  EXPECT_NEAR(turned.y, 0.0f, 1e-5f);
  EXPECT_NEAR(turned.z, 1.0f, 1e-5f);
}

TEST(Camera, ViewAnglesOfEachQuarter) {
  float pitch = 0, yaw = 0;
  // A target straight down +z is the zero of both angles; looking down gives a positive pitch.
  scene::ComputeViewAngles({0, 0, 0}, {0, 0, 10}, pitch, yaw);
  EXPECT_FLOAT_EQ(pitch, 0.0f);
  EXPECT_FLOAT_EQ(yaw, 0.0f);
  scene::ComputeViewAngles({0, 0, 0}, {-10, 10, 0}, pitch, yaw);  // up and to the left: both negated
  EXPECT_NEAR(pitch, -0.785398f, 1e-5f);
  EXPECT_NEAR(yaw, -1.570796f, 1e-5f);
}

TEST(Camera, FollowCameraCentresItsCell) {
  const scene::Camera camera = scene::CameraOf(1, 8, 8);
  using namespace platform::render;
  // The transform divides by w, so x and y of 0 mean the exact middle of the screen.
  const Vec3 clip = Vec3TransformCoord(Vec3TransformCoord({160, 0, 160}, camera.view), camera.projection);
  EXPECT_NEAR(clip.x, 0.0f, 1e-5f);
  EXPECT_NEAR(clip.y, 0.0f, 1e-5f);
  const scene::OverviewRect rect = scene::GetOverviewRect();
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 320);
  EXPECT_EQ(rect.right, 300);
  EXPECT_EQ(rect.bottom, 0);
}

TEST(Camera, LightTurnsWithTheClock) {
  const auto start = scene::SetupLight(0);
  EXPECT_FLOAT_EQ(start.direction.x, 0.0f);
  EXPECT_FLOAT_EQ(start.direction.z, 1.0f);
  const auto later = scene::SetupLight(3142);  // a quarter of the way round: pi/2 after 1000 pi ms
  EXPECT_NEAR(later.direction.x, 1.0f, 1e-3f);
  EXPECT_NEAR(later.direction.z, 0.0f, 1e-3f);
  EXPECT_EQ(later.direction.y, 0.0f);
  EXPECT_EQ(later.diffuse.r, 1.0f);
  EXPECT_EQ(later.diffuse.a, 1.0f);
  // A clock past 2^24 ms: the quotient is rounded once to a float.
  const uint32_t late = 16793055;
  // Floats above 2^24 are 2 apart, so this odd clock cannot be held in one. Dividing as a double
  // first avoids that extra rounding, and the assertion below proves that this clock tells the two
  // ways apart.
  const float angle = static_cast<float>(late / 2000.0);
  ASSERT_NE(angle, static_cast<float>(late) / 2000.0f);
  const auto turned = scene::SetupLight(late);
  EXPECT_FLOAT_EQ(turned.direction.x, std::sin(angle));
  EXPECT_FLOAT_EQ(turned.direction.z, std::cos(angle));
}

// The view and projection matrices entry by entry, as the left-handed look-at
// (up (0, 0, -1)) and the perspective of a quarter turn, 4:3, 1 to 1600 build them.
TEST(Camera, OverviewViewAndProjectionMatrices) {
  const scene::Camera camera = scene::CameraOf(0, 0, 0);
  // The last row is the eye (150, 375, 160) negated and projected onto the three view axes. The
  // ground point under the eye, (150, 0, 160), thus lands at (0, 0, 375).
  const float view[4][4] = {{-1, 0, 0, 0}, {0, 0, -1, 0}, {0, -1, 0, 0}, {150, 160, 375, 1}};
  const float yScale = 2.41421356f;
  // Depth runs from 0 to 1: z = 1 gives depth - depth = 0, and z = 1600 gives 1599 x depth / 1600
  // = 1.
  const float depth = 1600.0f / 1599.0f;
  const float projection[4][4] = {
      {yScale * 0.75f, 0, 0, 0}, {0, yScale, 0, 0}, {0, 0, depth, 1}, {0, 0, -depth, 0}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(r * 4 + c);
      EXPECT_NEAR(camera.view.m[r][c], view[r][c], 1e-5f);
      EXPECT_NEAR(camera.projection.m[r][c], projection[r][c], 1e-5f);
    }
}

}  // namespace
