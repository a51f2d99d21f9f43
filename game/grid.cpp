/*
 * Fills and copies a grid's inner cells row by row, from element 18, cell (1, 1), to element 270,
 * cell (15, 15).
 */
#include "grid.h"

namespace game {

void FillGrid(Grid& grid, int32_t value) {
  for (int y = 1; y < BOARD_SIZE - 1; ++y)
    for (int x = 1; x < BOARD_SIZE - 1; ++x) grid[CellIndex(x, y)] = value;
}

void CopyGrid(const Grid& source, Grid& destination) {
  for (int y = 1; y < BOARD_SIZE - 1; ++y)
    for (int x = 1; x < BOARD_SIZE - 1; ++x) destination[CellIndex(x, y)] = source[CellIndex(x, y)];
}

}  // namespace game
