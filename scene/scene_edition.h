#pragma once
// What the placed-model builders need to know of an edition: its unit count
// and mesh numbers. The campaign edition's values are CAMPAIGN_SCENE; the
// first edition gives its own.
#include <array>
#include <cstdint>

#include "mesh_index.h"

namespace scene {

// The board presets, in the order of game::Board after the title board.
enum class BoardPreset { Title, Map, MajorVictory, MinorVictory, Defeat, Peace };
inline constexpr int BOARD_PRESET_COUNT = 6;

struct SceneEdition {
  int32_t unitCount;
  // The Japanese model of kinds 0 to 3 (base, cruiser, carrier, battleship);
  // the Allied model is the next index.
  std::array<int32_t, 4> kindMesh;
  // Kinds 4 to 11 are aircraft types (mesh = kind + 11, no has-acted marker
  // and no bobbing for kinds 4 and 5, flight positions); without them every
  // kind beyond 3 is drawn as a battleship.
  bool aircraftKinds;
  int32_t rangeMarkerMesh;
  int32_t cursorMesh;
  int32_t worldMesh;
  int32_t actedMarkerMesh;
  // The board model of each preset; 0 where the edition has no such board.
  std::array<int32_t, BOARD_PRESET_COUNT> boardMesh;
};

inline constexpr SceneEdition CAMPAIGN_SCENE{
    .unitCount = 55,
    .kindMesh = {MESH_J_BASE, MESH_J_LANDSHIP, MESH_J_CARRIER, MESH_J_BATTLESHIP},
    .aircraftKinds = true,
    .rangeMarkerMesh = MESH_HANI,
    .cursorMesh = MESH_CURSOR,
    .worldMesh = MESH_WORLD,
    .actedMarkerMesh = MESH_MOVEEND,
    .boardMesh = {MESH_TITLE, MESH_BOARD, MESH_RESULT_DECISIVE, MESH_RESULT_WIN, MESH_RESULT_LOSS,
                  MESH_RESULT_PEACE},
};

}  // namespace scene
