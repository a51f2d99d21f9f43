#pragma once
// The list builders of the placed models: the board presets, the cursor and
// the surroundings, the movement-range markers and every unit's model with
// its has-acted marker.
#include <cstdint>
#include <span>

#include "game/c_random.h"
#include "game/grid.h"
#include "game/host.h"
#include "scene_data.h"
#include "scene_edition.h"

namespace scene {

// What the unit records are built from: the fields of one unit that they read.
struct UnitPose {
  int32_t x = 0, y = 0;
  int32_t status = 0;
  int32_t kind = 0;
  int32_t facing = 0;
  uint32_t control = 0;
  int32_t camp = 0;
  int32_t leaveTicks = 0;
  bool inFlight = false;
  float flightX = 0, flightZ = 0;
};

void ClearPlacedModel(PlacedModel& model);
// Clears every placed-model record (at start-up, before the models are loaded).
void ClearPlacedModels(SceneData& scene);

// The board presets: each writes the board record's mesh, position and yaw pi.
void ShowBoardPreset(SceneData& scene, const SceneEdition& edition, BoardPreset preset);
void ShowTitleBoard(SceneData& scene, const SceneEdition& edition);
void ShowMapBoard(SceneData& scene, const SceneEdition& edition);
void ShowMajorVictoryBoard(SceneData& scene, const SceneEdition& edition);
void ShowMinorVictoryBoard(SceneData& scene, const SceneEdition& edition);
void ShowDefeatBoard(SceneData& scene, const SceneEdition& edition);
void ShowPeaceBoard(SceneData& scene, const SceneEdition& edition);
// The board that the rules ask for; one that the edition has not (mesh 0)
// leaves the board as it is.
void ShowGameBoard(SceneData& scene, const SceneEdition& edition, game::Board board);

// The cursor at (0, 15, 0) and the surroundings at the origin.
void PlaceCursorAndWorld(SceneData& scene, const SceneEdition& edition);

// A range marker at height 5 over every inner cell whose workGrid value is
// not 0, packed column by column from record 0.
void PlaceRangeMarkers(SceneData& scene, const SceneEdition& edition, const game::Grid& workGrid);

// Rebuilds the model and the has-acted marker of every unit (units.size() of
// them). A unit in battle shakes by four draws of random; the bobbing
// follows the clock (milliseconds).
void PlaceUnitModels(SceneData& scene, const SceneEdition& edition, std::span<const UnitPose> units,
                     int32_t viewMode, game::CRandom& random, uint32_t clockMs);

}  // namespace scene
