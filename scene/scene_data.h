#pragma once
// Everything the scene keeps from one frame to the next: the placed models
// that the list builders write and the frame draws, the effect list and the
// camera state. One value of it is one scene; tests make a fresh one per
// case, the program and the headless runner hold one each.
#include <array>
#include <cstdint>

#include "effect_slot.h"
#include "placed_model.h"
#include "platform/render/matrix.h"

namespace scene {

inline constexpr int32_t BOARD_RECORDS = 289;
inline constexpr int32_t RANGE_MARKER_RECORDS = 289;
// Records for the largest unit table of the two editions.
inline constexpr int32_t UNIT_RECORDS = 55;

struct SceneData {
  // Element 0 is the board; the others are only cleared.
  std::array<PlacedModel, BOARD_RECORDS> boardModels{};
  // Range markers packed from element 0; the rest cleared.
  std::array<PlacedModel, RANGE_MARKER_RECORDS> rangeMarkerModels{};
  // The board cursor and the surroundings.
  std::array<PlacedModel, 2> cursorModels{};
  // The model and the has-acted marker of unit i in element i.
  std::array<PlacedModel, UNIT_RECORDS> unitModels{};
  std::array<PlacedModel, UNIT_RECORDS> actedMarkerModels{};

  std::array<EffectSlot, EFFECT_CAPACITY> effects{};
  int32_t effectCount = 0;

  // The camera of the last frame.
  platform::render::Vec3 eye;
  float cameraPitch = 0;  // degrees: elevation of the direction from the eye to the world origin
  float cameraYaw = 0;    // degrees: heading of that direction
  platform::render::Matrix viewRotation;  // RotationY(-yaw) × RotationX(-pitch)
};

}  // namespace scene
