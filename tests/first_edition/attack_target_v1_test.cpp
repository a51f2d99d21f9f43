// The target choice over the first edition's order of battle: a mark left on
// the board's edge ring by an earlier marking or by a move's path is never
// taken for a unit in reach.
#include <gtest/gtest.h>

#include <functional>

#include "fixture_v1.h"
#include "game/movement.h"
#include "game/player_orders.h"

namespace {

using namespace game;
using namespace fixture_v1;

// Every ship parked off the board; the bases stay where they stand.
GameData ParkedBoard() {
  GameData data = NewGameV1();
  for (Unit& unit : Units(data))
    if (unit.kind != KIND_BASE) unit.x = unit.y = PARK_ALLIED;
  return data;
}

// The computer's ship moves along its path, as its step does.
void MoveAlong(GameData& data, Unit& unit, int32_t x, int32_t y) {
  data.cursorX = unit.x;
  data.cursorY = unit.y;
  FillGrid(data.workGrid, 0);
  ComputeRange(data, unit.x, unit.y, unit, RANGE_FOR_CPU);
  data.movement.destX = x;
  data.movement.destY = y;
  for (int ticks = 0; MoveUnit(data, unit) != FINISHED; ++ticks) ASSERT_LT(ticks, 20);
  ASSERT_EQ(unit.x, x);
  ASSERT_EQ(unit.y, y);
}

TEST(AttackTargetV1, AMarkLeftOnTheEdgeIsNoTarget) {
  struct Case {
    const char* what;
    std::function<void(GameData&)> before;
    int32_t mover, side, isPlayer;
  } cases[] = {
      // Unit 4 enters on (2, 16): its path writes step 1 there, which reads as unit 0.
      {"a path from the edge, the computer's choice",
       [](GameData& data) { MoveAlong(data, Place(data, SOUTH_DAKOTA, 2, 16), 2, 13); }, HORNET, SIDE_ALLIED, CHOSEN_BY_CPU},
      {"a path from the edge, the player's marking",
       [](GameData& data) {
         MoveAlong(data, Place(data, SOUTH_DAKOTA, 2, 16), 2, 13);
         data.units[SOUTH_DAKOTA].x = data.units[SOUTH_DAKOTA].y = PARK_ALLIED;
       },
       AKAGI, SIDE_JAPAN, CHOSEN_BY_PLAYER},
      // The player's marking of an Allied ship on the edge, abandoned; the ship has gone since.
      {"an earlier marking on the edge, the computer's choice",
       [](GameData& data) {
         Unit& cruiser = Place(data, FURUTAKA, 2, 15);
         Unit& battleship = Place(data, SOUTH_DAKOTA, 2, 16);
         int32_t target = -7;
         ASSERT_EQ(SelectAttackTarget(data, cruiser, target, SIDE_JAPAN, CHOSEN_BY_PLAYER), TARGET_WAITING);
         AbandonOrders(data);
         cruiser.x = cruiser.y = battleship.x = battleship.y = PARK_ALLIED;
       },
       HORNET, SIDE_ALLIED, CHOSEN_BY_CPU},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData data = ParkedBoard();
    c.before(data);
    Unit& mover = Place(data, c.mover, 2, 14);
    int32_t target = -7;
    EXPECT_EQ(SelectAttackTarget(data, mover, target, c.side, c.isPlayer), TARGET_NONE);
    EXPECT_EQ(target, -7);
    EXPECT_EQ(data.orders.actionStep, ACTION_MARK);
  }
}

// A unit that stands on the edge ring is marked there and chosen.
TEST(AttackTargetV1, AnEnemyOnTheEdgeIsStillATarget) {
  GameData data = ParkedBoard();
  Unit& carrier = Place(data, HORNET, 2, 14);
  Place(data, FURUTAKA, 2, 16);
  int32_t target = -7;
  ASSERT_EQ(SelectAttackTarget(data, carrier, target, SIDE_ALLIED, CHOSEN_BY_CPU), TARGET_WAITING);
  EXPECT_EQ(SelectAttackTarget(data, carrier, target, SIDE_ALLIED, CHOSEN_BY_CPU), TARGET_CHOSEN);
  EXPECT_EQ(target, FURUTAKA);
}

}  // namespace
