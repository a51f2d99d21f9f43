/*
 * Creates, ages and draws the smoke puffs and water columns of a battle. The effects fill the
 * front of one fixed list, with effectCount as its end. Adding one runs its first update at once;
 * UpdateEffects then ages the live ones and removes the expired, and DrawEffect turns a slot into
 * a textured square with its world matrix. Depth and facing come from the camera state in the
 * scene, so SetupCamera must have set that before.
 */
#include "effects.h"

#include "camera.h"
#include "platform/render/d3dx_math.h"

namespace scene {

namespace render = platform::render;
using render::Vec3;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;
// Frames 0 to 30 at 4 updates each give a puff that starts at frame 0 a life of 124 updates, the
// one in AddEffect included.
constexpr int32_t LAST_SMOKE_FRAME = 30;
constexpr int32_t UPDATES_PER_FRAME = 4;
constexpr float SMOKE_ATLAS_SIZE = 256.0f;
constexpr float SMOKE_FRAME_SIZE = 32.0f;
constexpr int32_t SMOKE_ATLAS_COLUMNS = 8;
// The top half-texel row of the 64-texel water texture is left out.
constexpr float WATER_TOP_V = 0.0078125f;

// Subtracting the eye first lets a pure rotation do the work of a full view matrix.
float CameraDepth(const SceneData& scene, const Vec3& position) {
  return render::Vec3TransformCoord(position - scene.eye, scene.viewRotation).z;
}

// Moves a tilt 0.5 toward 0 without passing it.
void Straighten(float& degrees) {
  // The clamp stops a small tilt from swinging to and fro: 0.3 becomes 0, not -0.2.
  if (degrees > 0) {
    degrees -= 0.5f;
    if (degrees < 0) degrees = 0;
  } else if (degrees < 0) {
    degrees += 0.5f;
    if (degrees > 0) degrees = 0;
  }
}

bool Update(std::variant<SmokeParticle, WaterColumn>& particle, const SceneData& scene, float& depth) {
  if (auto* smoke = std::get_if<SmokeParticle>(&particle)) return UpdateSmokeParticle(*smoke, scene, depth);
  return UpdateWaterColumn(std::get<WaterColumn>(particle), scene, depth);
}

}  // namespace

void AddEffect(SceneData& scene, const std::variant<SmokeParticle, WaterColumn>& particle) {
  EffectSlot slot{particle, 0.0f};
  float depth = 0;
  // The effect enters the list one step old: a column of scale 1 starts at y = -1.5. New smoke
  // cannot expire here, as its tick just goes from 0 to 1.
  Update(slot.particle, scene, depth);  // its result is not looked at
  slot.depth = depth;
  // When all 2000 slots are taken the newcomer replaces slot 0 and the count stays.
  if (scene.effectCount < EFFECT_CAPACITY) scene.effects[scene.effectCount++] = slot;
  else scene.effects[0] = slot;
}

void AddSmoke(SceneData& scene, game::CRandom& random, float x, float y, float z, int32_t firstFrame, float scale,
              int32_t pitchRange, int32_t rollRange, bool drift) {
  SmokeParticle smoke;
  smoke.x = x;
  smoke.y = y;
  smoke.z = z;
  smoke.frame = firstFrame;
  smoke.tick = 0;
  smoke.scale = scale;
  smoke.speed = 0;
  // The ranges are in tenths of a degree: 50 gives rand() % 101 - 50, so -5.0 to 5.0 degrees. A
  // range of 0 still uses up a random number, which keeps the sequence the same.
  smoke.pitchDeg = static_cast<float>(random.rand() % (2 * pitchRange + 1) - pitchRange) / 10.0f;
  smoke.rollDeg = static_cast<float>(random.rand() % (2 * rollRange + 1) - rollRange) / 10.0f;
  if (drift) {
    const Vec3 axis = Vec3{x, y, z} - scene.eye;
    // Gives 0.20 to 0.49. The two extra numbers are drawn for drifting smoke alone.
    smoke.speed = static_cast<float>(random.rand() % 30 + 20) / 100.0f;
    const float angle = static_cast<float>(random.rand() % 360) * DEG_TO_RAD;
    // Turns the upward direction about the line from the eye to the puff.
    smoke.dir = render::Vec3TransformCoord(Vec3{0.0f, 1.0f, 0.0f}, render::MatrixRotationAxis(axis, angle));
  }
  AddEffect(scene, smoke);
}

void AddWaterColumn(SceneData& scene, game::CRandom& random, const Vec3& position, float scale) {
  WaterColumn column;
  column.x = position.x;
  column.y = 0.0f;
  column.z = position.z;
  column.scale = scale;
  column.height = static_cast<float>(random.rand() % 40 + 20) / 10.0f;
  AddEffect(scene, column);
}

bool UpdateSmokeParticle(SmokeParticle& p, const SceneData& scene, float& depth) {
  // The rise is 0.2 long in the tilted direction, and uses the tilt from before this update's
  // straightening.
  const Vec3 rise = render::Vec3TransformCoord(
      Vec3{0.0f, 0.2f, 0.0f}, render::MatrixRotationYawPitchRoll(0.0f, p.pitchDeg * DEG_TO_RAD, p.rollDeg * DEG_TO_RAD));
  p.x += rise.x;
  p.y += rise.y;
  p.z += rise.z;
  if (p.speed > 0) {
    p.x += p.speed * p.dir.x;
    p.y += p.speed * p.dir.y;
    p.z += p.speed * p.dir.z;
    // Takes off more than any speed AddSmoke gives, so its smoke drifts for one step.
    p.speed -= 1.5f;
    if (p.speed < 0) p.speed = 0;
  }
  Straighten(p.rollDeg);
  Straighten(p.pitchDeg);
  p.scale += 0.01f;
  if (++p.tick >= UPDATES_PER_FRAME) {
    ++p.frame;
    p.tick = 0;
    // An expired puff leaves depth unwritten; the caller removes the slot.
    if (p.frame > LAST_SMOKE_FRAME) return false;
  }
  depth = CameraDepth(scene, Vec3{p.x, p.y, p.z});
  return true;
}

// The square is 20 high before scaling, so at scale 1 and height 3 the top stands 60 above the
// foot. Sinking 1.5 an update, y reaches -60 after 40 updates and the 41st ends it.
bool UpdateWaterColumn(WaterColumn& column, const SceneData& scene, float& depth) {
  column.y -= column.scale <= 1.0f ? 1.5f : 1.0f;
  // Expired once the column's top has sunk below the sea plane.
  if (column.y < -(column.height * 20.0f * column.scale)) return false;
  // Measured at sea level, whatever the foot has sunk to.
  depth = CameraDepth(scene, Vec3{column.x, 0.0f, column.z});
  return true;
}

void UpdateEffects(SceneData& scene) {
  int32_t i = 0;
  while (i < scene.effectCount) {
    EffectSlot& slot = scene.effects[i];
    if (Update(slot.particle, scene, slot.depth)) {
      ++i;
      continue;
    }
    // The last effect fills the gap and i stays, so the moved effect gets its update in this same
    // pass. This changes the order of the list.
    --scene.effectCount;
    if (i != scene.effectCount) slot = scene.effects[scene.effectCount];
  }
}

EffectDraw DrawSmokeParticle(const SmokeParticle& p, const SceneData& scene) {
  // Frame 10 is column 2, row 1: u runs from 0.25 to 0.375 and v from 0.125 to 0.25.
  const int32_t column = p.frame % SMOKE_ATLAS_COLUMNS;
  const int32_t row = p.frame / SMOKE_ATLAS_COLUMNS;
  const float uL = SMOKE_FRAME_SIZE * static_cast<float>(column) / SMOKE_ATLAS_SIZE;
  const float vT = SMOKE_FRAME_SIZE * static_cast<float>(row) / SMOKE_ATLAS_SIZE;
  const float uR = (SMOKE_FRAME_SIZE * static_cast<float>(column) + SMOKE_FRAME_SIZE) / SMOKE_ATLAS_SIZE;
  const float vB = (SMOKE_FRAME_SIZE * static_cast<float>(row) + SMOKE_FRAME_SIZE) / SMOKE_ATLAS_SIZE;
  EffectDraw draw{EffectTexture::Smoke,
                  {{{-5, 5, 0, WHITE, uL, vT}, {5, 5, 0, WHITE, uR, vT}, {5, -5, 0, WHITE, uR, vB},
                    {-5, -5, 0, WHITE, uL, vB}}},
                  {},
                  render::DestBlend::InvSrcAlpha};
  // The order matters: size, then turn toward the camera, then move. Moving earlier would swing
  // the puff about the world origin.
  draw.world = render::MatrixMultiply(
      render::MatrixMultiply(render::MatrixScaling(p.scale, p.scale, 1.0f),
                             render::MatrixRotationYawPitchRoll(scene.cameraYaw * DEG_TO_RAD,
                                                                scene.cameraPitch * DEG_TO_RAD, 0.0f)),
      render::MatrixTranslation(p.x, p.y, p.z));
  return draw;
}

EffectDraw DrawWaterColumn(const WaterColumn& column, const SceneData& scene) {
  // The square stands on y = 0, so scaling stretches it up from the foot. Its blending adds to the
  // picture behind.
  EffectDraw draw{EffectTexture::Water,
                  {{{-10, 20, 0, WHITE, 0, WATER_TOP_V}, {10, 20, 0, WHITE, 1, WATER_TOP_V}, {10, 0, 0, WHITE, 1, 1},
                    {-10, 0, 0, WHITE, 0, 1}}},
                  {},
                  render::DestBlend::One};
  // Turns by yaw alone, so the column stays upright when the camera looks down.
  draw.world = render::MatrixMultiply(
      render::MatrixMultiply(render::MatrixScaling(column.scale, column.height * column.scale, column.scale),
                             render::MatrixRotationY(scene.cameraYaw * DEG_TO_RAD)),
      render::MatrixTranslation(column.x, column.y, column.z));
  return draw;
}

EffectDraw DrawEffect(const EffectSlot& slot, const SceneData& scene) {
  if (const auto* smoke = std::get_if<SmokeParticle>(&slot.particle)) return DrawSmokeParticle(*smoke, scene);
  return DrawWaterColumn(std::get<WaterColumn>(slot.particle), scene);
}

}  // namespace scene
