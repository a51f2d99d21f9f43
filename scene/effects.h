#pragma once
// Adding, updating and drawing the effects of the scene's effect list.
#include <array>
#include <cstdint>

#include "game/c_random.h"
#include "platform/render/device.h"
#include "scene_data.h"

namespace scene {

// Adds one effect: it is updated once (so it has taken a step before it is
// first drawn) and stored in the next slot; a full list replaces slot 0.
void AddEffect(SceneData& scene, const std::variant<SmokeParticle, WaterColumn>& particle);

// A smoke puff at (x, y, z) from atlas frame firstFrame: two draws of random
// for its tilts (ranges in tenths of a degree), two more with drift.
void AddSmoke(SceneData& scene, game::CRandom& random, float x, float y, float z, int32_t firstFrame, float scale,
              int32_t pitchRange, int32_t rollRange, bool drift);

// A water column at the x and z of position (its y is not used): one draw of
// random for its height.
void AddWaterColumn(SceneData& scene, game::CRandom& random, const platform::render::Vec3& position, float scale);

// One step of an effect; false once it has expired. depth receives its
// camera-space depth while it lives.
bool UpdateSmokeParticle(SmokeParticle& particle, const SceneData& scene, float& depth);
bool UpdateWaterColumn(WaterColumn& column, const SceneData& scene, float& depth);

// The update pass after each frame: every effect takes one step; an expired
// one is removed, the last slot moved into its place and examined again.
void UpdateEffects(SceneData& scene);

// What one effect sends to the device: its texture, its quad (a fan of two
// triangles, lighting off), its world transform and the destination blend
// while it draws (InvSrcAlpha is put back after it).
enum class EffectTexture { Smoke, Water, Flash };
struct EffectDraw {
  EffectTexture texture;
  std::array<platform::render::FanVertex, 4> quad;
  platform::render::Matrix world;
  platform::render::DestBlend destBlend;
};
EffectDraw DrawSmokeParticle(const SmokeParticle& particle, const SceneData& scene);
EffectDraw DrawWaterColumn(const WaterColumn& column, const SceneData& scene);
EffectDraw DrawEffect(const EffectSlot& slot, const SceneData& scene);

}  // namespace scene
