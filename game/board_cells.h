#pragma once
// Reading cells of the board grids by offset from a unit's cell, never outside the 17 x 17 grid.
#include <array>
#include <cstdint>

#include "grid.h"

namespace game {

struct CellOffset {
  int32_t dx;
  int32_t dy;
};

// The four neighbours in the order every search visits them: up, down, left, right.
inline constexpr std::array<CellOffset, 4> NEIGHBOURS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// Calls visit(x, y) for each neighbour of (x, y) on the grid, in search order.
template <typename Visit>
void ForEachNeighbour(int32_t x, int32_t y, Visit visit) {
  for (CellOffset step : NEIGHBOURS) {
    int32_t nx = x + step.dx, ny = y + step.dy;
    if (IsOnGrid(nx, ny)) visit(nx, ny);
  }
}

// A grid cell's value; a cell outside the grid counts as 0.
inline int32_t CellValue(const Grid& grid, int32_t x, int32_t y) {
  return IsOnGrid(x, y) ? grid[CellIndex(x, y)] : 0;
}

}  // namespace game
