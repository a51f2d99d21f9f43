#pragma once
// The campaign edition's scene over its game data: what the rules ask of the
// scene (the board presets, the rebuild of the placed models at the end of a
// tick, smoke and water columns at a unit's placed model) and the frame.
#include <cstdint>

#include "frame.h"
#include "game/game_data.h"
#include "game/host.h"
#include "placed_models.h"
#include "scene_data.h"

namespace scene {

UnitPose PoseOf(const game::Unit& unit);

// Whether a unit's records are drawn: on the board, and Japanese, a base, an
// aircraft type or reported by reconnaissance.
bool IsUnitVisible(const game::Unit& unit);

// The start-up: every record cleared, the title board, the cursor and the surroundings.
void PlaceStartUpModels(SceneData& scene);

void ShowBoard(SceneData& scene, game::Board board);

// The range markers from workGrid, then the units' records (drawing the
// shaking of the units in battle from the game's generator).
void RebuildPlacedModels(SceneData& scene, game::GameData& data, uint32_t clockMs);

// The battle's effects at the position of a unit's placed model.
void AddSmokeAtUnit(SceneData& scene, game::GameData& data, int32_t unitIndex, int32_t frame, float scale,
                    int32_t pitchRange, int32_t rollRange, bool drift);
void AddWaterColumnAtUnit(SceneData& scene, game::GameData& data, int32_t unitIndex, float scale);

// The frame of the current game state: the cursor record follows the board
// cursor; the overlay is left out when the last tick began on the title or
// the ending board.
Frame BuildCampaignFrame(SceneData& scene, game::GameData& data, uint32_t clockMs);

}  // namespace scene
