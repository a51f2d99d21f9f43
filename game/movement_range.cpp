// The movement range: which cells a unit reaches, and the distance map of the computer's planner.
#include "board_cells.h"
#include "movement.h"

namespace game {

namespace {

// A kind outside the table is treated as unable to move rather than read past the array. The cell
// itself must be on the grid.
int32_t EntryCost(int32_t kind, int32_t x, int32_t y) {
  if (kind < 0 || kind >= static_cast<int32_t>(MOVE_COST.size())) return GRID_BLOCKED;
  return MOVE_COST[kind][TERRAIN[CellIndex(x, y)]];
}

}  // namespace

void MarkUnitsOnGrid(GameData& data, int32_t controller, int32_t value) {
  for (const Unit& unit : Units(data)) {
    if (!IsOnGrid(unit.x, unit.y)) continue;  // parked off the board
    if (static_cast<int32_t>(unit.control & CONTROL_SIDE_MASK) == controller && unit.status != STATUS_OFF)
      data.workGrid[CellIndex(unit.x, unit.y)] = value;
  }
}

// Recurses only where it improves a cell, which ends the search even for aircraft, whose moves
// cost 0. On a cleared grid a cruiser with 3 points leaves 2 on the next sea cell and 1 on the one
// after; the third would get 0, which does not beat 0, so it stays out of range.
void FloodRange(GameData& data, int32_t x, int32_t y, int32_t points, int32_t kind, Grid& grid) {
  if (!IsOnGrid(x, y)) return;
  grid[CellIndex(x, y)] = points;
  ForEachNeighbour(x, y, [&](int32_t nx, int32_t ny) {
    int32_t rest = points - EntryCost(kind, nx, ny);
    if (rest > grid[CellIndex(nx, ny)]) FloodRange(data, nx, ny, rest, kind, grid);
  });
}

void FloodCost(GameData& data, int32_t x, int32_t y, int32_t cost, int32_t kind, Grid& grid) {
  if (!IsOnGrid(x, y)) return;
  grid[CellIndex(x, y)] = cost;
  ForEachNeighbour(x, y, [&](int32_t nx, int32_t ny) {
    int32_t total = cost + EntryCost(kind, nx, ny);
    if (total < grid[CellIndex(nx, ny)]) FloodCost(data, nx, ny, total, kind, grid);
  });
}

void ComputeRange(GameData& data, int32_t x, int32_t y, const Unit& unit, int32_t forCpu) {
  if (!IsOnGrid(x, y)) return;
  data.workGrid[CellIndex(x, y)] = unit.movement;
  // The other side's units block the way and are no destination.
  int32_t opponent = forCpu == RANGE_FOR_PLAYER ? CONTROL_CPU : CONTROL_PLAYER;
  MarkUnitsOnGrid(data, opponent, GRID_BLOCKED);
  FloodRange(data, x, y, unit.movement, unit.kind, data.workGrid);
  // The blocking value must be removed after the flood, or enemy cells would read as reachable
  // with many points left.
  MarkUnitsOnGrid(data, opponent, 0);
}

}  // namespace game
