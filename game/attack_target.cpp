// The attack target: the enemies in reach are marked, then taken by the
// player's click or by the computer's choice of the weakest.
#include <array>

#include "board_cells.h"
#include "player_orders.h"
#include "unit_lookup.h"

namespace game {

namespace {

// The cells around a unit that its attack reaches, in the order the automatic choice looks at them.
constexpr std::array<CellOffset, 4> STRAIGHT_TWO{{{0, -2}, {0, 2}, {-2, 0}, {2, 0}}};
constexpr std::array<CellOffset, 4> DIAGONALS{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};

// Carriers and bases strike by air, two cells round; the other ships fight by gunnery, next to them.
bool StrikesByAir(const Unit& unit) { return unit.kind == KIND_CARRIER || unit.kind == KIND_BASE; }

// Calls visit(x, y) for each cell in reach of the mover's attack that lies on
// the grid: the neighbours, then for carriers and bases the cells two steps away
// in a line, then, when withDiagonals, the diagonal neighbours.
template <typename Visit>
void ForEachCellInReach(const Unit& mover, bool withDiagonals, Visit visit) {
  auto visitAll = [&](const auto& offsets) {
    for (CellOffset step : offsets) {
      int32_t x = mover.x + step.dx, y = mover.y + step.dy;
      if (IsOnGrid(x, y)) visit(x, y);
    }
  };
  visitAll(NEIGHBOURS);
  if (StrikesByAir(mover)) visitAll(STRAIGHT_TWO);
  if (withDiagonals) visitAll(DIAGONALS);
}

bool IsPossibleTarget(const GameData& data, const Unit& unit, int32_t isPlayer) {
  if (data.campaign.peaceStatus != PEACE_ACCEPTED) return true;
  // During peace talks the player fights only the rebels, and the rebels only the others.
  return isPlayer == CHOSEN_BY_PLAYER ? unit.camp == CAMP_REBEL : unit.camp != CAMP_REBEL;
}

void MarkTargetsOnBoard(GameData& data, int32_t side, int32_t isPlayer) {
  for (int32_t i = 0; i < data.edition->unitCount; ++i) {
    const Unit& unit = data.units[i];
    if (!IsOnGrid(unit.x, unit.y) || unit.status == STATUS_OFF) continue;
    if (static_cast<int32_t>(unit.control & CONTROL_SIDE_MASK) == side) continue;
    if (IsPossibleTarget(data, unit, isPlayer)) data.markGrid[CellIndex(unit.x, unit.y)] = i + 1;
  }
}

bool ChoiceIsPlayersClick(int32_t side, int32_t isPlayer) { return side == SIDE_JAPAN && isPlayer == CHOSEN_BY_PLAYER; }

TargetChoice MarkAttackableCells(GameData& data, const Unit& mover, int32_t side, int32_t isPlayer) {
  // The edge ring too: units stand on it, and a mark left there by an earlier
  // marking or by a move's path (whose step 1 reads as unit 0) would be taken
  // for a unit in reach now.
  data.markGrid.fill(0);
  FillGrid(data.workGrid, 0);
  if (!IsOnGrid(mover.x, mover.y)) return TARGET_NONE;
  MarkTargetsOnBoard(data, side, isPlayer);

  // Gunnery spares carriers from battleships; a strike by air reaches every mark.
  auto isAttackable = [&](int32_t x, int32_t y) {
    return StrikesByAir(mover) || CanTargetCell(data, mover, x, y);
  };
  bool marked = false, attackable = false;
  ForEachCellInReach(mover, StrikesByAir(mover), [&](int32_t x, int32_t y) {
    if (data.markGrid[CellIndex(x, y)] == 0) return;
    marked = true;
    attackable = attackable || isAttackable(x, y);
  });
  if (!marked) return TARGET_NONE;
  // A battleship whose only enemies in reach are carriers would leave the
  // player no cell to click: the order ends as when nothing is in reach.
  if (!attackable && ChoiceIsPlayersClick(side, isPlayer)) return TARGET_NONE;

  data.workGrid[CellIndex(mover.x, mover.y)] = 1;
  ForEachCellInReach(mover, StrikesByAir(mover), [&](int32_t x, int32_t y) {
    int32_t mark = data.markGrid[CellIndex(x, y)];
    if (mark != 0 && isAttackable(x, y)) data.workGrid[CellIndex(x, y)] = mark;
  });
  data.orders.actionStep = ACTION_CHOOSE;
  return TARGET_WAITING;
}

TargetChoice TakePlayersClick(GameData& data, const Unit& mover, int32_t& target) {
  int32_t event = ReadMapCursor(data);
  bool onGrid = IsOnGrid(data.cursorX, data.cursorY);
  target = onGrid ? FindUnitAt(data, data.cursorX, data.cursorY) : -1;  // the overlay follows the cursor
  if (CellValue(data.workGrid, data.cursorX, data.cursorY) <= 0) return TARGET_WAITING;
  bool onMover = data.cursorX == mover.x && data.cursorY == mover.y;
  if ((event & INPUT_SELECT_MASK) != 0 && !onMover) {
    data.orders.actionStep = ACTION_MARK;
    return TARGET_CHOSEN;
  }
  if ((event & INPUT_CANCEL) != 0) {
    data.orders.actionStep = ACTION_MARK;
    return TARGET_NONE;
  }
  return TARGET_WAITING;
}

TargetChoice ChooseWeakestTarget(GameData& data, const Unit& mover, int32_t& target) {
  data.orders.actionStep = ACTION_MARK;
  int32_t best = -1, bestHp = 999, bestX = 0, bestY = 0;
  ForEachCellInReach(mover, true, [&](int32_t x, int32_t y) {
    int32_t mark = data.markGrid[CellIndex(x, y)];
    if (mark == 0 || data.units[mark - 1].hp >= bestHp) return;
    best = mark - 1;
    bestHp = data.units[best].hp;
    bestX = x;
    bestY = y;
  });
  if (best == -1) return TARGET_NONE;  // no mark left to choose from
  data.cursorX = bestX;
  data.cursorY = bestY;
  target = best;
  return TARGET_CHOSEN;
}

}  // namespace

TargetChoice SelectAttackTarget(GameData& data, Unit& unit, int32_t& target, int32_t side, int32_t isPlayer) {
  if (data.orders.actionStep == ACTION_MARK) return MarkAttackableCells(data, unit, side, isPlayer);
  if (ChoiceIsPlayersClick(side, isPlayer)) return TakePlayersClick(data, unit, target);
  return ChooseWeakestTarget(data, unit, target);
}

bool CanTargetCell(const GameData& data, const Unit& mover, int32_t x, int32_t y) {
  if (mover.kind != KIND_BATTLESHIP) return true;
  for (const Unit& unit : Units(data)) {
    bool enemyCarrier = unit.kind == KIND_CARRIER && unit.control != mover.control;
    if (unit.x == x && unit.y == y && enemyCarrier) return false;
  }
  return true;
}

}  // namespace game
