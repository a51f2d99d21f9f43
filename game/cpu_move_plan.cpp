// The computer's move planner: a distance map from its target, corrected by
// the influence of the units around it.
#include "cpu_player.h"
#include "movement.h"
#include "unit_lookup.h"

namespace game {

namespace {

void Subtract(Grid& grid, int32_t x, int32_t y, int32_t amount) {
  if (IsOnGrid(x, y)) grid[CellIndex(x, y)] -= amount;
}

void SubtractAtNeighbours(Grid& grid, const Unit& unit, int32_t amount) {
  Subtract(grid, unit.x, unit.y - 1, amount);
  Subtract(grid, unit.x, unit.y + 1, amount);
  Subtract(grid, unit.x - 1, unit.y, amount);
  Subtract(grid, unit.x + 1, unit.y, amount);
}

// How much a player's ship of hp k draws a mover of hp h (negative: repels).
int32_t PlayerShipPull(int32_t h, int32_t k) {
  if (h > 2 * k) return 4;
  if (h > k) return 2;
  if (h == k) return 1;
  if (k <= 2 * h) return -2;
  return -4;
}

// The unit the planner heads for; -1 when there is none at all.
int32_t PlanTarget(const GameData& data, const Unit& unit) {
  const bool talks = data.campaign.peaceStatus == PEACE_ACCEPTED;
  const int32_t key = unit.defensive != 0 ? SIDE_ALLIED : (talks ? SIDE_JAPAN : SIDE_ALLIED);
  const int32_t ship = FindFirstShipNotOwnedBy(data, key);
  return ship >= 0 ? ship : FindFirstBaseNotOwnedBy(data, SIDE_ALLIED);
}

// The influence map's own test of a unit parked off the board.
constexpr int32_t PARKED_FROM = 100;
// Cells next to a base draw a mover: one of the player's strongly, one of
// its own side's a little.
constexpr int32_t PLAYER_BASE_PULL = 4;
constexpr int32_t OWN_BASE_PULL = 1;
// The distance of a cell that no route reaches, and the bound of the choice.
constexpr int32_t UNREACHED = 99;
// markGrid during the choice: a free cell, and one that another unit holds.
constexpr int32_t CELL_FREE = 99;
constexpr int32_t CELL_TAKEN = 0;

}  // namespace

void ApplyInfluence(GameData& data, const Unit& mover, Grid& grid) {
  for (Unit& unit : Units(data)) {
    if (unit.x >= PARKED_FROM || unit.y >= PARKED_FROM) {
      unit.control |= CONTROL_ACTED;
      continue;
    }
    if (unit.status != STATUS_ACTIVE) continue;
    if ((unit.control & CONTROL_SIDE_MASK) == CONTROL_PLAYER) {
      SubtractAtNeighbours(grid, unit, unit.kind == KIND_BASE ? PLAYER_BASE_PULL : PlayerShipPull(mover.hp, unit.hp));
    } else if (unit.kind == KIND_BASE) {
      SubtractAtNeighbours(grid, unit, OWN_BASE_PULL);
    } else {
      Subtract(grid, unit.x - 1, unit.y - 1, 1);
      Subtract(grid, unit.x - 1, unit.y + 1, 2);
      Subtract(grid, unit.x + 1, unit.y + 1, 1);
    }
  }
}

void PlanCpuMove(GameData& data, Unit& unit, int32_t& destX, int32_t& destY) {
  if (unit.x > BOARD_SIZE || unit.x < 0) return;
  PlanMoveTowards(data, unit, PlanTarget(data, unit), 0, destX, destY);
}

void PlanMoveTowards(GameData& data, Unit& unit, int32_t target, int32_t targetCost, int32_t& destX,
                     int32_t& destY) {
  // With nothing to head for, and when no cell can be chosen, the unit stays
  // where it is.
  destX = unit.x;
  destY = unit.y;
  if (!IsUnitIndex(data, target)) return;
  const Unit& goal = data.units[target];

  FillGrid(data.markGrid, CELL_FREE);
  FillGrid(data.workGrid, 0);
  Grid distance{};
  FillGrid(distance, UNREACHED);
  FloodCost(data, goal.x, goal.y, targetCost, unit.kind, distance);
  ApplyInfluence(data, unit, distance);
  for (int i = 0; i < BOARD_SIZE; ++i) {
    distance[CellIndex(i, 0)] = distance[CellIndex(i, BOARD_SIZE - 1)] = UNREACHED;
    distance[CellIndex(0, i)] = distance[CellIndex(BOARD_SIZE - 1, i)] = UNREACHED;
  }
  ComputeRange(data, data.cursorX, data.cursorY, unit, RANGE_FOR_CPU);

  for (const Unit& other : Units(data))
    if (IsOnGrid(other.x, other.y) && other.status != STATUS_OFF)
      data.markGrid[CellIndex(other.x, other.y)] = CELL_TAKEN;
  if (IsOnGrid(unit.x, unit.y)) data.markGrid[CellIndex(unit.x, unit.y)] = CELL_FREE;

  int32_t best = UNREACHED;
  for (int x = 1; x < BOARD_SIZE - 1; ++x) {
    for (int y = 1; y < BOARD_SIZE - 1; ++y) {
      const int cell = CellIndex(x, y);
      if (data.markGrid[cell] == CELL_TAKEN || data.workGrid[cell] == 0 || distance[cell] >= best) continue;
      best = distance[cell];
      destX = x;
      destY = y;
    }
  }
}

}  // namespace game
