/*
 * Translates the campaign's game data into the plain inputs of the shared scene code. The rules
 * call the placing functions to fill the scene's model records, and the effect functions read
 * positions back from those records, so a unit's model must be placed before smoke or water is
 * added at it. BuildCampaignFrame then gathers view, cursor, visibility and overlay for one frame.
 */
#include "campaign_scene.h"

#include <array>

#include "game/game_state.h"

namespace scene {

namespace {

platform::render::Vec3 PositionOf(const PlacedModel& model) { return {model.x, model.y, model.z}; }

}  // namespace

UnitPose PoseOf(const game::Unit& unit) {
  return {.x = unit.x,
          .y = unit.y,
          .status = unit.status,
          .kind = unit.kind,
          .facing = unit.facing,
          .control = unit.control,
          .camp = unit.camp,
          .leaveTicks = unit.leaveTicks,
          .inFlight = unit.inFlight != 0,
          .flightX = unit.flightX,
          .flightZ = unit.flightZ};
}

// The kind test relies on the order of the kinds: any kind numbered from KIND_ZERO up is drawn
// without having been spotted.
bool IsUnitVisible(const game::Unit& unit) {
  if (unit.x >= game::BOARD_SIZE) return false;
  return unit.spotCount > 0 || unit.camp == game::CAMP_JAPAN || unit.kind == game::KIND_BASE ||
         unit.kind >= game::KIND_ZERO;
}

void PlaceStartUpModels(SceneData& scene) {
  // Clearing must come first, or it would wipe the records placed below.
  ClearPlacedModels(scene);
  ShowTitleBoard(scene, CAMPAIGN_SCENE);
  PlaceCursorAndWorld(scene, CAMPAIGN_SCENE);
}

void ShowBoard(SceneData& scene, game::Board board) { ShowGameBoard(scene, CAMPAIGN_SCENE, board); }

void RebuildPlacedModels(SceneData& scene, game::GameData& data, uint32_t clockMs) {
  PlaceRangeMarkers(scene, CAMPAIGN_SCENE, data.workGrid);
  std::array<UnitPose, game::UNIT_COUNT> poses;
  // Poses keep the unit's index, which the visibility list and unitModels use too.
  for (int32_t i = 0; i < game::UNIT_COUNT; ++i) poses[i] = PoseOf(data.units[i]);
  // Draws from the game's own generator, so an extra or missing call changes later random results.
  PlaceUnitModels(scene, CAMPAIGN_SCENE, poses, data.viewMode, data.random, clockMs);
}

void AddSmokeAtUnit(SceneData& scene, game::GameData& data, int32_t unitIndex, int32_t frame, float scale,
                    int32_t pitchRange, int32_t rollRange, bool drift) {
  const PlacedModel& model = scene.unitModels[unitIndex];
  AddSmoke(scene, data.random, model.x, model.y, model.z, frame, scale, pitchRange, rollRange, drift);
}

void AddWaterColumnAtUnit(SceneData& scene, game::GameData& data, int32_t unitIndex, float scale) {
  // The column takes x and z from the model; its height is not used, as the foot starts at 0.
  AddWaterColumn(scene, data.random, PositionOf(scene.unitModels[unitIndex]), scale);
}

Frame BuildCampaignFrame(SceneData& scene, game::GameData& data, uint32_t clockMs) {
  // Only x and z follow the cursor; the record's y is left as placed.
  scene.cursorModels[0].x = data.orders.cursorModelX;
  scene.cursorModels[0].z = data.orders.cursorModelZ;

  std::array<bool, game::UNIT_COUNT> visible;
  for (int32_t i = 0; i < game::UNIT_COUNT; ++i) visible[i] = IsUnitVisible(data.units[i]);

  FrameInputs inputs{.viewMode = data.viewMode,
                     .cursorX = data.cursorX,
                     .cursorY = data.cursorY,
                     .showRangeMarkers = data.hideRangeMarkers == 0,
                     .unitVisible = visible,
                     .clockMs = clockMs,
                     .overlay = {}};
  // Tests the state the last tick began in, not the present one, so the overlay appears a tick
  // after the title is left.
  if (data.stateAtTick != game::STATE_TITLE && data.stateAtTick != game::STATE_ENDED) {
    inputs.overlay = GameOverlay(data, CAMPAIGN_PROMPTS, UnitPanels);
  }
  return BuildFrame(scene, std::move(inputs));
}

}  // namespace scene
