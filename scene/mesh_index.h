#pragma once
// The campaign edition's mesh indices: the value of PlacedModel::mesh. Entry
// 0 of the mesh table stays empty. Each ship and base model of the Japanese
// side is followed by the Allied model of the same kind.
#include <cstdint>

namespace scene {

enum MeshIndex : int32_t {
  MESH_NONE = 0,
  MESH_BOARD = 1,
  MESH_TITLE = 2,
  MESH_RESULT_DECISIVE = 3,
  MESH_RESULT_WIN = 4,
  MESH_RESULT_LOSS = 5,
  MESH_RESULT_PEACE = 6,
  MESH_J_LANDSHIP = 7,
  MESH_A_LANDSHIP = 8,
  MESH_J_CARRIER = 9,
  MESH_A_CARRIER = 10,
  MESH_J_BATTLESHIP = 11,
  MESH_A_BATTLESHIP = 12,
  MESH_J_BASE = 13,
  MESH_A_BASE = 14,
  MESH_ZERO = 15,
  MESH_F4F = 16,
  MESH_TYPE99 = 17,
  MESH_SBD = 18,
  MESH_TYPE97 = 19,
  MESH_TBF = 20,
  MESH_TYPE1 = 21,
  MESH_B17 = 22,
  MESH_HANI = 23,
  MESH_CURSOR = 24,
  MESH_WORLD = 25,
  MESH_MOVEEND = 26,
};
inline constexpr int32_t MESH_TABLE_SIZE = 27;

}  // namespace scene
