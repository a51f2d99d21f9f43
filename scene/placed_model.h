#pragma once
// One model to draw: a world position, a rotation in radians and an index
// into the mesh table (0 draws nothing).
#include <cstddef>
#include <cstdint>

#include "platform/render/matrix.h"

namespace scene {

struct PlacedModel {
  float x = 0, y = 0, z = 0;
  float yaw = 0, pitch = 0, roll = 0;
  int32_t mesh = 0;
};
static_assert(sizeof(PlacedModel) == 28);
static_assert(offsetof(PlacedModel, x) == 0 && offsetof(PlacedModel, y) == 4 && offsetof(PlacedModel, z) == 8);
static_assert(offsetof(PlacedModel, yaw) == 12 && offsetof(PlacedModel, pitch) == 16 &&
              offsetof(PlacedModel, roll) == 20);
static_assert(offsetof(PlacedModel, mesh) == 24);

// RotationYawPitchRoll(yaw, pitch, roll) × Translation(x, y, z): the model
// turns about its own origin and is then moved.
platform::render::Matrix ModelWorld(const PlacedModel& model);

}  // namespace scene
