/*
 * Derives a view mode's eye, target and matrices, and the light's direction from the clock.
 * CameraOf touches no scene state. SetupCamera calls it and also stores the eye, billboard angles
 * and viewRotation in the scene, so it has to run before the effects read them.
 */
#include "camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/constants.h"
#include "platform/render/d3dx_math.h"

namespace scene {

using platform::render::Vec3;
namespace render = platform::render;

namespace {

constexpr float FIELD_OF_VIEW = std::numbers::pi_v<float> / 4.0f;
constexpr float ASPECT = 4.0f / 3.0f;
constexpr float NEAR_PLANE = 1.0f;
constexpr float FAR_PLANE = 1600.0f;

// Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
float ClampedAcos(float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)); }

}  // namespace

OverviewRect GetOverviewRect() { return {0, 320, 300, 0}; }

// acos gives no sign, so pitch is negated when looking up and yaw when looking toward -x; yaw 0
// faces +z. From (150, 375, 160) to the origin, pitch is about 59.7 degrees and yaw about -136.8,
// returned in radians.
void ComputeViewAngles(const Vec3& eye, const Vec3& target, float& pitch, float& yaw) {
  Vec3 d = target - eye;
  Vec3 h{d.x, 0.0f, d.z};
  h = render::Vec3Normalize(h);
  d = render::Vec3Normalize(d);
  pitch = ClampedAcos(render::Vec3Dot(h, d));
  if (d.y > 0) pitch = -pitch;
  yaw = ClampedAcos(h.z);
  if (d.x < 0) yaw = -yaw;
}

Camera CameraOf(int32_t viewMode, int32_t cursorX, int32_t cursorY) {
  Camera camera;
  const float x = game::CELL_SIZE * static_cast<float>(cursorX);
  const float z = game::CELL_SIZE * static_cast<float>(cursorY);
  if (viewMode == game::VIEW_FOLLOW_HIGH) {
    camera.eye = {x, 220.0f, z + 100.0f};
    camera.target = {x, 0.0f, z};
  } else if (viewMode == game::VIEW_FOLLOW_LOW) {
    camera.eye = {x, 110.0f, z + 100.0f};
    camera.target = {x, 0.0f, z};
  } else {
    const OverviewRect rect = GetOverviewRect();
    const float cx = static_cast<float>((rect.left + rect.right) / 2);
    const float cz = static_cast<float>((rect.top + rect.bottom) / 2);
    camera.eye = {cx, 375.0f, cz};
    camera.target = {cx, 0.0f, cz};
  }
  // The overview eye is straight above its target, so an up vector along y would be parallel to
  // the line of sight and define no view; -z suits every mode.
  camera.view = render::MatrixLookAtLH(camera.eye, camera.target, Vec3{0.0f, 0.0f, -1.0f});
  camera.projection = render::MatrixPerspectiveFovLH(FIELD_OF_VIEW, ASPECT, NEAR_PLANE, FAR_PLANE);
  return camera;
}

Camera SetupCamera(SceneData& scene, int32_t viewMode, int32_t cursorX, int32_t cursorY) {
  const Camera camera = CameraOf(viewMode, cursorX, cursorY);
  scene.eye = camera.eye;
  // The aim point is the world origin (a corner of the board), not the camera's target.
  float pitch = 0, yaw = 0;
  ComputeViewAngles(camera.eye, Vec3{}, pitch, yaw);
  scene.cameraPitch = pitch * RAD_TO_DEG;
  scene.cameraYaw = yaw * RAD_TO_DEG;
  // Undoes the yaw first, then the pitch, which turns the eye-to-origin direction onto +z; the two
  // factors cannot be swapped.
  scene.viewRotation = render::MatrixMultiply(render::MatrixRotationY(-scene.cameraYaw * DEG_TO_RAD),
                                              render::MatrixRotationX(-scene.cameraPitch * DEG_TO_RAD));
  return camera;
}

render::DirectionalLight SetupLight(uint32_t clockMs) {
  // One reading serves both components (the original read the clock for
  // each, at most a millisecond apart). The quotient is rounded once to a
  // float: past 2^24 ms the clock itself does not fit one.
  const float angle = static_cast<float>(clockMs / 2000.0);
  render::DirectionalLight light;
  light.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  // y stays 0, so the light is horizontal: toward +z at clock 0, +x at about 3142 ms.
  light.direction = render::Vec3Normalize(Vec3{std::sin(angle), 0.0f, std::cos(angle)});
  return light;
}

}  // namespace scene
