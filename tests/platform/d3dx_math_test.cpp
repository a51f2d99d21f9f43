#include "platform/render/d3dx_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace platform::render;

constexpr float PI = std::numbers::pi_v<float>;

void ExpectNear(const Vec3& v, float x, float y, float z, float tolerance = 1e-4f) {
  EXPECT_NEAR(v.x, x, tolerance);
  EXPECT_NEAR(v.y, y, tolerance);
  EXPECT_NEAR(v.z, z, tolerance);
}

TEST(D3dxMath, RotationsTurnAsTheLeftHandedDeviceTurns) {
  // A quarter turn about y takes +x to -z and +z to +x; about x, +y to +z; about z, +x to +y.
  ExpectNear(Vec3TransformCoord({1, 0, 0}, MatrixRotationY(PI / 2)), 0, 0, -1);
  ExpectNear(Vec3TransformCoord({0, 0, 1}, MatrixRotationY(PI / 2)), 1, 0, 0);
  ExpectNear(Vec3TransformCoord({0, 1, 0}, MatrixRotationX(PI / 2)), 0, 0, 1);
  ExpectNear(Vec3TransformCoord({1, 0, 0}, MatrixRotationZ(PI / 2)), 0, 1, 0);
  // Yaw, pitch and roll: roll first, then pitch, then yaw.
  const Matrix ypr = MatrixRotationYawPitchRoll(0.3f, 0.5f, 0.7f);
  const Matrix composed =
      MatrixMultiply(MatrixMultiply(MatrixRotationZ(0.7f), MatrixRotationX(0.5f)), MatrixRotationY(0.3f));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(ypr.m[r][c], composed.m[r][c], 1e-6f);
  // About an axis: the same turn as the matching axis rotation, the axis normalised first.
  const Matrix axis = MatrixRotationAxis({0, 5, 0}, 0.9f);
  const Matrix y = MatrixRotationY(0.9f);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(axis.m[r][c], y.m[r][c], 1e-6f);
  ExpectNear(Vec3TransformCoord({0, 1, 0}, MatrixRotationAxis({1, 0, 0}, PI / 2)), 0, 0, 1);
}

TEST(D3dxMath, ScalingThenTranslationInRowVectorOrder) {
  const Matrix m = MatrixMultiply(MatrixScaling(2, 3, 4), MatrixTranslation(10, 20, 30));
  ExpectNear(Vec3TransformCoord({1, 1, 1}, m), 12, 23, 34);
}

TEST(D3dxMath, LookAtPutsTheTargetAheadOnTheZAxis) {
  // The overview camera looks straight down with "up" towards -z: the
  // camera's right is world -x and its up world -z.
  const Matrix view = MatrixLookAtLH({150, 375, 160}, {150, 0, 160}, {0, 0, -1});
  ExpectNear(Vec3TransformCoord({150, 0, 160}, view), 0, 0, 375, 1e-3f);
  ExpectNear(Vec3TransformCoord({140, 0, 160}, view), 10, 0, 375, 1e-3f);
  ExpectNear(Vec3TransformCoord({150, 0, 150}, view), 0, 10, 375, 1e-3f);
}

TEST(D3dxMath, PerspectiveMapsNearAndFarToZeroAndOne) {
  const Matrix proj = MatrixPerspectiveFovLH(PI / 4, 4.0f / 3.0f, 1, 1600);
  ExpectNear(Vec3TransformCoord({0, 0, 1}, proj), 0, 0, 0);
  ExpectNear(Vec3TransformCoord({0, 0, 1600}, proj), 0, 0, 1);
  // The top edge of the field of view at depth d is d tan(pi/8).
  const float d = 100.0f, top = d * std::tan(PI / 8);
  EXPECT_NEAR(Vec3TransformCoord({0, top, d}, proj).y, 1.0f, 1e-5f);
  EXPECT_NEAR(Vec3TransformCoord({top * 4 / 3, 0, d}, proj).x, 1.0f, 1e-5f);
  EXPECT_EQ(proj.m[2][3], 1.0f);
  EXPECT_EQ(proj.m[3][3], 0.0f);
}

TEST(D3dxMath, NormalizeAndInverse) {
  ExpectNear(Vec3Normalize({3, 0, 4}), 0.6f, 0, 0.8f);
  ExpectNear(Vec3Normalize({0, 0, 0}), 0, 0, 0);
  const Matrix m = MatrixMultiply(MatrixRotationYawPitchRoll(0.2f, 0.4f, 0.1f), MatrixTranslation(5, -3, 8));
  Matrix inverse;
  ASSERT_TRUE(MatrixInverse(m, inverse));
  ExpectNear(Vec3TransformCoord(Vec3TransformCoord({1, 2, 3}, m), inverse), 1, 2, 3);
  Matrix zero;
  zero.m[0][0] = zero.m[1][1] = zero.m[2][2] = zero.m[3][3] = 0;
  EXPECT_FALSE(MatrixInverse(zero, inverse));
}

}  // namespace
