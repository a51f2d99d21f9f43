#pragma once
// The camera of each view mode, the billboard angles the effects face the
// camera by, and the turning light.
#include <cstdint>

#include "platform/render/device.h"
#include "platform/render/matrix.h"
#include "scene_data.h"

namespace scene {

// Degrees to radians and back, in single precision as the original had them.
inline constexpr float DEG_TO_RAD = 0.0174532924f;
inline constexpr float RAD_TO_DEG = 57.29578f;

struct OverviewRect {
  int32_t left, top, right, bottom;
};
// The board area the overview camera centres on: left 0, top 320, right 300, bottom 0.
OverviewRect GetOverviewRect();

// Pitch and yaw (radians) of the direction from eye to target.
void ComputeViewAngles(const platform::render::Vec3& eye, const platform::render::Vec3& target, float& pitch,
                       float& yaw);

struct Camera {
  platform::render::Vec3 eye;
  platform::render::Vec3 target;
  platform::render::Matrix view;
  platform::render::Matrix projection;
};

// The camera of a view mode (1 and 2 follow the cursor cell, any other value
// is the overview): its eye, target, view and projection.
Camera CameraOf(int32_t viewMode, int32_t cursorX, int32_t cursorY);

// CameraOf, and the camera state of the scene (eye, billboard angles,
// viewRotation) that the effects read.
Camera SetupCamera(SceneData& scene, int32_t viewMode, int32_t cursorX, int32_t cursorY);

// The ambient colour set with the light (ARGB).
inline constexpr uint32_t AMBIENT_COLOUR = 0x99808080;

// The white directional light at a clock time (milliseconds): it turns about
// the vertical axis once in 4 pi seconds.
platform::render::DirectionalLight SetupLight(uint32_t clockMs);

}  // namespace scene
