#pragma once
// The short-lived effects of a battle: smoke puffs and water columns, held
// as values in one fixed list of 2000 slots.
#include <cstdint>
#include <variant>

#include "platform/render/matrix.h"

namespace scene {

inline constexpr int32_t EFFECT_CAPACITY = 2000;

struct SmokeParticle {
  float x = 0, y = 0, z = 0;  // the puff's centre
  int32_t frame = 0;          // atlas frame, 0 to 30 while alive
  int32_t tick = 0;           // updates since the last frame step, 0 to 3
  float pitchDeg = 0;         // tilt of the rising direction about x
  float rollDeg = 0;          // tilt of the rising direction about z
  float scale = 0;            // size factor of the 10 x 10 square
  float speed = 0;            // length of the drift step; 0 = no drift
  platform::render::Vec3 dir;  // drift direction
};

struct WaterColumn {
  float x = 0, y = 0, z = 0;  // the column's foot; y starts at 0 and sinks
  float scale = 0;
  float height = 0;  // 2.0 to 5.9
};

// A slot holds its effect by value, so that adding one never allocates (and
// never fails for want of memory); what kind it is chooses its draw and its
// update.
struct EffectSlot {
  std::variant<SmokeParticle, WaterColumn> particle;
  float depth = 0;  // camera-space depth, written by every update; nothing is sorted by it
};

}  // namespace scene
