#pragma once
// The first edition's scene over its game data: its 17 models under their
// own numbers, its 48 units drawn by their status, range markers in every
// frame, and no effects.
#include <cstdint>

#include "effects.h"
#include "frame.h"
#include "game/game_data.h"
#include "game/host.h"
#include "overlay_text.h"
#include "platform/render/device.h"
#include "scene_data.h"
#include "scene_edition.h"

namespace scene {

// The first edition's mesh indices (the value of PlacedModel::mesh).
enum MeshIndexV1 : int32_t {
  MESH_V1_BOARD = 1,
  MESH_V1_TITLE = 2,
  MESH_V1_RESULT_DECISIVE = 3,
  MESH_V1_RESULT_WIN = 4,
  MESH_V1_RESULT_LOSS = 5,
  MESH_V1_J_LANDSHIP = 6,
  MESH_V1_J_CARRIER = 8,
  MESH_V1_J_BATTLESHIP = 10,
  MESH_V1_J_BASE = 12,
  MESH_V1_HANI = 14,
  MESH_V1_CURSOR = 15,
  MESH_V1_WORLD = 16,
  MESH_V1_MOVEEND = 17,
};
inline constexpr int32_t MESH_TABLE_SIZE_V1 = 18;

inline constexpr SceneEdition FIRST_EDITION_SCENE{
    .unitCount = 48,
    .kindMesh = {MESH_V1_J_BASE, MESH_V1_J_LANDSHIP, MESH_V1_J_CARRIER, MESH_V1_J_BATTLESHIP},
    .aircraftKinds = false,
    .rangeMarkerMesh = MESH_V1_HANI,
    .cursorMesh = MESH_V1_CURSOR,
    .worldMesh = MESH_V1_WORLD,
    .actedMarkerMesh = MESH_V1_MOVEEND,
    .boardMesh = {MESH_V1_TITLE, MESH_V1_BOARD, MESH_V1_RESULT_DECISIVE, MESH_V1_RESULT_WIN, MESH_V1_RESULT_LOSS, 0},
};

// The first edition's prompts, which name keys, by its own state numbers.
extern const PromptTable FIRST_EDITION_PROMPTS;

// The start-up: every record cleared, the title board, the cursor and the surroundings.
void PlaceStartUpModelsV1(SceneData& scene);
// The first edition has no peace board.
void ShowBoardV1(SceneData& scene, game::Board board);
// The range markers from workGrid, then the records of the 48 units (drawing
// the shaking of the units in battle from the game's generator).
void RebuildPlacedModelsV1(SceneData& scene, game::GameData& data, uint32_t clockMs);

// The flash over a placed model (unit 0's): a 16 x 16 square whose lower
// edge is centred on the record's position, turned toward the camera and
// added to what lies behind it.
EffectDraw FlashBillboardV1(const PlacedModel& record, const SceneData& scene);

// The frame of the current game state: the range markers in every frame,
// every unit whose status is not 0, no effects except the flash over unit 0,
// and no overlay when the last tick began on the title or the ending board.
Frame BuildFirstEditionFrame(SceneData& scene, game::GameData& data, uint32_t clockMs);

}  // namespace scene
