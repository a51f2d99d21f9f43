/*
 * Sets up a new game and provides the bookkeeping around each step: readying a side, resupplying
 * beside its home base, testing for victory and counting the units still to act. These functions
 * share the control word of each unit, whose side bits tell whose it is and whose acted flag takes
 * it out of the step. Questions that depend on the edition, such as which base is home, go through
 * data.edition.
 */
#include "new_game.h"

#include "unit_lookup.h"
#include "unit_stats.h"

namespace game {

void StartNewGame(GameData& data, Host& host) {
  data.cursorX = 8;
  data.cursorY = 8;
  data.edition->buildOrderOfBattle(data);
  host.StartLoopingMusic();
}

void ActivateSide(GameData& data, int32_t controller) {
  for (Unit& unit : Units(data)) {
    unit.attackReady = 1;
    if (static_cast<int32_t>(unit.control & CONTROL_SIDE_MASK) == controller) unit.control &= ~CONTROL_FLAGS_MASK;
    else unit.control |= CONTROL_ACTED;
    // Comes after the flags are cleared, so units parked off the board cannot act even when their
    // side is active.
    if (unit.x > PARKED_X) unit.control |= CONTROL_ACTED;
  }
}

void ResupplyAtBase(GameData& data, int32_t controller) {
  int32_t baseIndex = data.edition->homeBaseOf(data, controller);
  if (!IsUnitIndex(data, baseIndex)) return;
  Unit& base = data.units[baseIndex];
  // Checked once, before the neighbours are served, so several repairs in one call can take the
  // base to 50 or below.
  if (base.hp <= 50) return;
  const int32_t neighbours[4][2] = {{base.x - 1, base.y}, {base.x + 1, base.y}, {base.x, base.y - 1}, {base.x, base.y + 1}};
  for (const auto& cell : neighbours) {
    int32_t found = FindUnitAt(data, cell[0], cell[1]);
    if (found < 0) continue;
    Unit& unit = data.units[found];
    if (static_cast<int32_t>(unit.control & CONTROL_SIDE_MASK) != controller) continue;
    int32_t old = unit.hp;
    SetUnitStats(unit, *data.edition);
    // A repair costs the base 1 point plus 1 for each full 10 restored: from 40 to 75 costs 4. A
    // unit that gains nothing costs nothing.
    if (unit.hp > old) base.hp -= 1 + (unit.hp - old) / 10;
  }
}

VictoryCheck CheckVictory(const GameData& data) {
  int32_t allied = 0, player = 0;
  for (const Unit& unit : Units(data)) {
    if (unit.status != STATUS_ACTIVE && unit.status != STATUS_IN_BATTLE && unit.status != STATUS_LEAVING) continue;
    if ((unit.control & CONTROL_SIDE_MASK) != CONTROL_PLAYER) ++allied;
    else ++player;
  }
  // The Allied count is tested first, so if neither side has a unit in play the Allies are the
  // beaten side.
  if (allied == 0) return ALLIED_SIDE_BEATEN;
  if (player == 0) return JAPANESE_SIDE_BEATEN;
  int32_t baseIndex = data.edition->homeBaseOf(data, SIDE_ALLIED);
  if (IsUnitIndex(data, baseIndex) && data.units[baseIndex].status == STATUS_OFF) return ALLIED_SIDE_BEATEN;
  return GAME_GOES_ON;
}

int32_t CountUnitsToAct(GameData& data, int32_t controller) {
  const uint32_t key = controller == SIDE_JAPAN ? CONTROL_PLAYER : CONTROL_CPU;
  int32_t count = 0;
  for (Unit& unit : Units(data)) {
    bool parked = (unit.x == PARK_JAPAN && unit.y == PARK_JAPAN) || (unit.x == PARK_ALLIED && unit.y == PARK_ALLIED);
    // Marked before the readiness test below, which reads the same control word.
    if (parked) unit.control |= CONTROL_ACTED;
    if (IsReadyToAct(unit.control, key) && unit.status != STATUS_OFF) ++count;
  }
  return count;
}

}  // namespace game
