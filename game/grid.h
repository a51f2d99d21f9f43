#pragma once
// The 17 x 17 board grids: cell (x, y) is element y * 17 + x.
#include <array>
#include <cstdint>

#include "constants.h"

namespace game {

using Grid = std::array<int32_t, BOARD_SIZE * BOARD_SIZE>;

inline constexpr int CellIndex(int x, int y) { return y * BOARD_SIZE + x; }
inline constexpr bool IsOnGrid(int x, int y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; }

// 0 (edge) on rows and columns 0 and 16, 1 (sea) everywhere else.
inline constexpr Grid TERRAIN = [] {
  Grid grid{};
  for (int y = 1; y < BOARD_SIZE - 1; ++y)
    for (int x = 1; x < BOARD_SIZE - 1; ++x) grid[CellIndex(x, y)] = 1;
  return grid;
}();

// Both work on the inner 15 x 15 cells; the edge keeps its values.
void FillGrid(Grid& grid, int32_t value);
void CopyGrid(const Grid& source, Grid& destination);

}  // namespace game
