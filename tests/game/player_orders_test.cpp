// The player's orders: the cursor and its click, the unit, the destination and the attack target.
#include "game/player_orders.h"

#include <gtest/gtest.h>

#include "game/movement.h"
#include "game/unit_lookup.h"
#include "movement_test_board.h"

namespace {

using namespace game;
using namespace testing_support;

// The mouse position that puts the cursor on cell (x, y).
int32_t MouseX(int32_t x) { return (16 - x) * 50 + 25; }
// Both helpers aim at the middle of a cell that is 50 mouse units wide and 37 high. Mouse x runs
// against board x, and rows start two cells down: cell (8, 6) gives (8 * 50 + 25, 8 * 37 + 18) =
// (425, 314).
int32_t MouseY(int32_t y) { return (y + 2) * 37 + 18; }

// Drives the orders the way the window does: a mouse position, an event code and a latch. The
// calls under test turn the position into the cursor cell themselves, so these helpers leave
// cursorX and cursorY alone.
class OrdersTest : public EmptyBoardTest {
 protected:
  // Moves the mouse only. An event code set earlier stays in place and is still held back by its
  // latch if it has been read.
  void PointAt(int32_t x, int32_t y) {
    data.mouseX = MouseX(x);
    data.mouseY = MouseY(y);
  }
  // A left-button press, as the window delivers it.
  void ClickAt(int32_t x, int32_t y) {
    PointAt(x, y);
    data.inputCode = INPUT_CLICK;
    // An open latch is what makes the code count as a new press; a second click with the latch
    // still closed would read as no event.
    data.inputLatch = 0;
  }
  // The end-phase command's event.
  void Cancel() {
    // The mouse stays where it was, so a test that cares about the cell under the cursor points at
    // it first.
    data.inputCode = INPUT_CANCEL;
    data.inputLatch = 0;
  }
  // An order keeps its place in data.orders.actionStep between calls: one call marks the enemies
  // in reach, and a later one chooses among them. A computer unit therefore needs two calls to get
  // a target. The defaults are the player's; tests of the computer pass isPlayer 0 and the side.
  TargetChoice Select(Unit& unit, int32_t& target, int32_t side = SIDE_JAPAN, int32_t isPlayer = 1) {
    return SelectAttackTarget(data, unit, target, side, isPlayer);
  }
};

// The cell is (16 - mouseX / 50, mouseY / 37 - 2) in whole numbers: (420, 300) gives 16 - 8 = 8
// and 8 - 2 = 6. The result is not clamped to the board, as the top left corner gives (16, -2).
TEST(ReadMapCursor, MapsTheMouseToTheBoardCell) {
  struct Case {
    int32_t mouseX, mouseY, cursorX, cursorY;
  } cases[] = {
      {420, 300, 8, 6}, {0, 0, 16, -2}, {849, 649, 0, 15}, {50, 74, 15, 0}, {799, 73, 1, -1},
  };
  for (const Case& c : cases) {
    GameData data;
    data.mouseX = c.mouseX;
    data.mouseY = c.mouseY;
    ReadMapCursor(data);
    EXPECT_EQ(data.cursorX, c.cursorX) << c.mouseX;
    EXPECT_EQ(data.cursorY, c.cursorY) << c.mouseY;
    // The cursor model stands 20 units apart per cell, so cell (8, 6) puts it at 160 and 120.
    EXPECT_EQ(data.orders.cursorModelX, 20.0f * c.cursorX);
    EXPECT_EQ(data.orders.cursorModelZ, 20.0f * c.cursorY);
  }
}

TEST(ReadMapCursor, OnePressGivesOneEvent) {
  GameData data;
  data.inputCode = INPUT_CLICK;
  EXPECT_EQ(ReadMapCursor(data), INPUT_CLICK);
  // The code is still INPUT_CLICK here; the first read closed the latch, and that alone hides the
  // event.
  EXPECT_EQ(ReadMapCursor(data), 0);
  EXPECT_EQ(ReadMapCursor(data), 0);
  data.inputLatch = 0;  // the next press
  EXPECT_EQ(ReadMapCursor(data), INPUT_CLICK);
  EXPECT_EQ(data.inputLatch, 1);

  // With no event the latch opens again by itself.
  data.inputCode = 0;
  EXPECT_EQ(ReadMapCursor(data), 0);
  EXPECT_EQ(data.inputLatch, 0);
  // The latch needs no reset this time, because the read without an event has just opened it.
  data.inputCode = INPUT_CANCEL;
  EXPECT_EQ(ReadMapCursor(data), INPUT_CANCEL);
  EXPECT_EQ(ReadMapCursor(data), 0);
}

TEST(ReadMapCursor, TheViewEventCyclesTheViewOncePerEvent) {
  GameData data;
  // The fourth entry checks that the cycle wraps from the overview to the first view again.
  const int32_t expected[] = {VIEW_FOLLOW_HIGH, VIEW_FOLLOW_LOW, VIEW_OVERVIEW, VIEW_FOLLOW_HIGH};
  for (int32_t view : expected) {
    data.inputCode = INPUT_VIEW;
    data.inputLatch = 0;
    EXPECT_EQ(ReadMapCursor(data), INPUT_VIEW);
    // A second read of the same event must not move the view on by another step.
    ReadMapCursor(data);
    EXPECT_EQ(data.viewMode, view);
  }
}

TEST_F(OrdersTest, PickShowsTheRangeOnHoverAndSelectsOnClick) {
  Unit& carrier = Place(kJapaneseCarrier, 8, 8);
  carrier.movement = 3;
  // No unit has the index -7, so finding it afterwards proves the call did not write the index. It
  // also differs from -1, which stands for no unit.
  int32_t index = -7;
  PointAt(8, 8);
  EXPECT_EQ(PickUnitAtCursor(data, index), PICK_HOVERED);
  EXPECT_EQ(index, kJapaneseCarrier);
  EXPECT_EQ(Work(8, 6), 1);  // the range shows before any click

  ClickAt(8, 8);
  EXPECT_EQ(PickUnitAtCursor(data, index), PICK_CLICKED);
  EXPECT_EQ(Work(8, 8), 3);
  // The click is used up: the destination choice of the next tick sees no event.
  EXPECT_EQ(ChooseMoveDestination(data, carrier), DESTINATION_WAITING);
  EXPECT_EQ(PickUnitAtCursor(data, index), PICK_HOVERED);
}

// When several units share the cell, one that can be ordered wins even if it has a higher index.
// Otherwise the last unit found is reported: of the cruisers 14 and 15 it is 15. An empty cell
// leaves the index as it was.
TEST_F(OrdersTest, PickReportsUnitsThatCannotBeOrdered) {
  struct Case {
    const char* what;
    int first, second;  // units on the cell (8, 8); -1 none
    bool firstActed;
    UnitPick result;
    int32_t index;
  } cases[] = {
      {"empty cell", -1, -1, false, PICK_NONE, -7},
      {"an enemy", kAlliedCruiser, -1, false, PICK_NOT_ORDERABLE, kAlliedCruiser},
      {"an own unit that acted", kJapaneseCruiser, -1, true, PICK_NOT_ORDERABLE, kJapaneseCruiser},
      {"an enemy before an own ready unit", kAlliedCruiser, kJapaneseCruiser, false, PICK_CLICKED, kJapaneseCruiser},
      {"an acted unit before a ready one", kJapaneseCruiser, kJapaneseCruiser2, true, PICK_CLICKED,
       kJapaneseCruiser2},
      {"two enemies: the last one", kAlliedCruiser, kAlliedCruiser2, false, PICK_NOT_ORDERABLE, kAlliedCruiser2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The flag is added to the control word, not assigned, so the unit keeps its side.
    if (c.first >= 0) Place(c.first, 8, 8).control |= c.firstActed ? CONTROL_ACTED : 0;
    if (c.second >= 0) Place(c.second, 8, 8);
    int32_t index = -7;
    ClickAt(8, 8);
    EXPECT_EQ(PickUnitAtCursor(data, index), c.result);
    EXPECT_EQ(index, c.index);
  }
}

TEST_F(OrdersTest, DestinationChoice) {
  struct Case {
    const char* what;
    bool cancel;
    int32_t x, y;  // the cursor
    DestinationChoice result;
    // True where the call puts the cursor back on the ship at (8, 8), whatever cell the mouse
    // points at. A move has to start like that, with the cursor on the unit.
    bool cursorBack;
  } cases[] = {
      {"a free cell of the range", false, 8, 6, DESTINATION_MOVE, true},
      {"the ship's own cell", false, 8, 8, DESTINATION_IN_PLACE, false},
      {"outside the range", false, 8, 5, DESTINATION_CANCELLED, false},
      {"a range cell holding an own unit", false, 9, 8, DESTINATION_WAITING, false},
      {"cancel on the ship's cell", true, 8, 8, DESTINATION_CANCELLED, false},
      {"cancel elsewhere", true, 8, 6, DESTINATION_WAITING, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Unit& carrier = Place(kJapaneseCarrier, 8, 8);
    carrier.movement = 3;
    Place(kJapaneseCruiser, 9, 8);
    // With movement 3 the range holds 1 at (8, 6) and 0 at (8, 5), which separates the move from
    // the cancelled click. The cell (9, 8) is in range too, but the cruiser on it keeps the choice
    // waiting.
    Range(carrier);
    PointAt(c.x, c.y);
    if (c.cancel)
      Cancel();
    else
      ClickAt(c.x, c.y);
    EXPECT_EQ(ChooseMoveDestination(data, carrier), c.result);
    if (c.result == DESTINATION_MOVE) {
      EXPECT_EQ(data.movement.destX, c.x);
      EXPECT_EQ(data.movement.destY, c.y);
    }
    EXPECT_EQ(data.cursorX, c.cursorBack ? 8 : c.x);
    EXPECT_EQ(data.cursorY, c.cursorBack ? 8 : c.y);
  }
  // No event: still waiting.
  SetUp();
  Unit& carrier = Place(kJapaneseCarrier, 8, 8);
  PointAt(8, 6);
  // The click is set up as already read, so pointing at another cell decides nothing.
  data.inputLatch = 1;
  data.inputCode = INPUT_CLICK;
  EXPECT_EQ(ChooseMoveDestination(data, carrier), DESTINATION_WAITING);
}

TEST_F(OrdersTest, ABattleshipMarksTheCruiserButNotTheCarrier) {
  Unit& battleship = Place(kJapaneseBattleship, 8, 8);
  Place(kAlliedCarrier, 8, 7);
  Place(kAlliedCruiser, 8, 9);
  int32_t target = -7;
  EXPECT_EQ(Select(battleship, target), TARGET_WAITING);
  // A mark is the unit's index plus one, because 0 means no mark and this carrier has index 0. The
  // marks hold both enemies, while the work grid shows only those the player may attack, plus a 1
  // on the mover's own cell.
  EXPECT_EQ(Mark(8, 7), kAlliedCarrier + 1);
  EXPECT_EQ(Mark(8, 9), kAlliedCruiser + 1);
  EXPECT_EQ(Work(8, 8), 1);
  EXPECT_EQ(Work(8, 7), 0);
  EXPECT_EQ(Work(8, 9), kAlliedCruiser + 1);
  EXPECT_EQ(data.orders.actionStep, ACTION_CHOOSE);

  // A click on the carrier does nothing; one on the cruiser attacks it.
  ClickAt(8, 7);
  // This click is now used up, so attacking the cruiser takes a fresh one.
  EXPECT_EQ(Select(battleship, target), TARGET_WAITING);
  EXPECT_EQ(target, kAlliedCarrier);  // the overlay follows the cursor
  ClickAt(8, 9);
  EXPECT_EQ(Select(battleship, target), TARGET_CHOSEN);
  EXPECT_EQ(target, kAlliedCruiser);
  EXPECT_EQ(data.orders.actionStep, ACTION_MARK);
}

TEST_F(OrdersTest, APlayerBattleshipWithOnlyCarriersNextToItEndsItsOrderAtOnce) {
  Unit& battleship = Place(kJapaneseBattleship, 8, 8);
  Place(kAlliedCarrier, 8, 7);
  Place(kAlliedCarrier2, 7, 8);
  int32_t target = -7;
  EXPECT_EQ(Select(battleship, target), TARGET_NONE);
  // The step must be back at marking, or the next unit's order would begin by choosing from old
  // marks.
  EXPECT_EQ(data.orders.actionStep, ACTION_MARK);
  EXPECT_EQ(Work(8, 8), 0);  // no markers left on the board
  EXPECT_EQ(target, -7);

  // The computer's battleship still takes the carrier: its choice reads the marks.
  SetUp();
  Unit& allied = Place(kAlliedBattleship, 8, 8);
  Place(kJapaneseCarrier, 8, 7);
  EXPECT_EQ(Select(allied, target, 1, 0), TARGET_WAITING);
  EXPECT_EQ(Select(allied, target, 1, 0), TARGET_CHOSEN);
  EXPECT_EQ(target, kJapaneseCarrier);
}

// The cases fit a reach counted in steps along rows and columns: one for a cruiser, two for a
// carrier or a base. A diagonal is two steps, so it is within a carrier's reach but not a
// cruiser's; a knight's move is three and beyond both.
TEST_F(OrdersTest, AttackReachByKind) {
  struct Case {
    const char* what;
    int mover;
    int32_t enemyX, enemyY;
    TargetChoice result;
  } cases[] = {
      {"cruiser, neighbour", kJapaneseCruiser, 8, 7, TARGET_WAITING},
      {"cruiser, diagonal", kJapaneseCruiser, 9, 9, TARGET_NONE},
      {"cruiser, two in a line", kJapaneseCruiser, 8, 10, TARGET_NONE},
      {"carrier, two in a line", kJapaneseCarrier, 10, 8, TARGET_WAITING},
      {"carrier, diagonal", kJapaneseCarrier, 7, 9, TARGET_WAITING},
      {"carrier, knight's move", kJapaneseCarrier, 9, 10, TARGET_NONE},
      {"carrier, three in a line", kJapaneseCarrier, 8, 5, TARGET_NONE},
      {"base, two in a line", kJapaneseBase, 8, 6, TARGET_WAITING},
      {"base, diagonal", kJapaneseBase, 9, 7, TARGET_WAITING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Unit& mover = Place(c.mover, 8, 8);
    Place(kAlliedBase, c.enemyX, c.enemyY);
    int32_t target = -7;
    EXPECT_EQ(Select(mover, target), c.result);
    EXPECT_EQ(Work(c.enemyX, c.enemyY), c.result == TARGET_WAITING ? kAlliedBase + 1 : 0);
    EXPECT_EQ(Work(8, 8), c.result == TARGET_WAITING ? 1 : 0);
  }
}

TEST_F(OrdersTest, AttackReachNearTheEdgeLooksOnlyAtTheGrid) {
  // Two cells to the left of x = 1 is x = -1, which is off the grid.
  Unit& carrier = Place(kJapaneseCarrier, 1, 1);
  int32_t target = -7;
  EXPECT_EQ(Select(carrier, target, 0, 0), TARGET_NONE);
  Place(kAlliedCruiser, 1, 3);
  // The call before ended with no target and so went back to marking; that is why the cruiser
  // placed since then is seen.
  EXPECT_EQ(Select(carrier, target, 0, 0), TARGET_WAITING);
  EXPECT_EQ(Select(carrier, target, 0, 0), TARGET_CHOSEN);
  EXPECT_EQ(target, kAlliedCruiser);
}

TEST_F(OrdersTest, ThePlayersChoiceEndsOnlyWithAnAttackOrACancel) {
  Unit& cruiser = Place(kJapaneseCruiser, 8, 8);
  Place(kAlliedCruiser, 9, 8);
  int32_t target = -7;
  ASSERT_EQ(Select(cruiser, target), TARGET_WAITING);
  ClickAt(8, 8);  // the mover's own cell
  EXPECT_EQ(Select(cruiser, target), TARGET_WAITING);
  // While the choice is waiting, target follows the unit under the cursor, here the mover itself,
  // and is -1 on an empty cell. It names a unit to attack only when the result is TARGET_CHOSEN.
  EXPECT_EQ(target, kJapaneseCruiser);
  ClickAt(3, 3);  // an unmarked cell
  EXPECT_EQ(Select(cruiser, target), TARGET_WAITING);
  EXPECT_EQ(target, -1);
  PointAt(9, 8);
  Cancel();
  // The cancel counts even with the cursor on a marked enemy, unlike in the destination choice,
  // where it works only on the ship's own cell.
  EXPECT_EQ(Select(cruiser, target), TARGET_NONE);
  EXPECT_EQ(data.orders.actionStep, ACTION_MARK);
}

// Only a lower hp replaces the candidate found so far, so the order of the search settles ties:
// above comes before below, and neighbours before diagonals. With 50 above and 40 below, the one
// below is taken.
TEST_F(OrdersTest, TheComputerTakesTheWeakestEnemyInReach) {
  struct Case {
    const char* what;
    int mover;
    int32_t upHp, downHp, diagonalHp;  // 0: no unit there
    int32_t x, y;                      // the chosen cell
  } cases[] = {
      {"equal hp: the one above", kAlliedCruiser, 50, 50, 0, 8, 7},
      {"the lower hp", kAlliedCruiser, 50, 40, 0, 8, 9},
      {"a ship takes a weaker diagonal once a neighbour is marked", kAlliedCruiser, 50, 0, 10, 7, 7},
      {"a carrier: equal hp, neighbour before diagonal", kAlliedCarrier, 0, 30, 30, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Unit& mover = Place(c.mover, 8, 8);
    if (c.upHp) Place(kJapaneseCruiser, 8, 7).hp = c.upHp;
    if (c.downHp) Place(kJapaneseCruiser2, 8, 9).hp = c.downHp;
    if (c.diagonalHp) Place(kJapaneseCarrier, 7, 7).hp = c.diagonalHp;
    int32_t target = -7;
    // A diagonal enemy alone would give a cruiser no target at all; the neighbour with 50 hp opens
    // the choice, which then takes the diagonal with 10.
    ASSERT_EQ(Select(mover, target, 1, 0), TARGET_WAITING);
    EXPECT_EQ(Select(mover, target, 1, 0), TARGET_CHOSEN);
    EXPECT_EQ(target, FindUnitAt(data, c.x, c.y));
    // The computer's choice moves the cursor to the target itself, without any mouse position.
    EXPECT_EQ(data.cursorX, c.x);
    EXPECT_EQ(data.cursorY, c.y);
    EXPECT_EQ(data.orders.actionStep, ACTION_MARK);
  }
}

TEST_F(OrdersTest, DuringPeaceTalksOnlyRebelsAndTheirEnemiesAreTargets) {
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  Unit& loyal = Place(kJapaneseCruiser, 8, 8);
  Unit& rebel = Place(kJapaneseCruiser2, 8, 9);
  rebel.camp = CAMP_REBEL;
  // The rebel is set apart by its camp and control word; the test leaves its owner unchanged.
  rebel.control = CONTROL_CPU;
  Place(kAlliedCruiser, 8, 7);
  Place(kJapaneseCarrier, 9, 9);  // a loyal ship next to the rebel

  int32_t target = -7;
  EXPECT_EQ(Select(loyal, target), TARGET_WAITING);
  EXPECT_EQ(Mark(8, 9), kJapaneseCruiser2 + 1);
  EXPECT_EQ(Mark(8, 7), 0);  // no fighting the Allied side

  // The rebel (the computer, side 0) fights the Allied side only.
  AbandonOrders(data);
  // Both ships in contact with the rebel, at (8, 8) and (9, 9), are loyal Japanese ones, so it
  // finds nothing until an Allied cruiser arrives.
  EXPECT_EQ(Select(rebel, target, 0, 0), TARGET_NONE);
  Place(kAlliedCruiser2, 7, 9);
  EXPECT_EQ(Select(rebel, target, 0, 0), TARGET_WAITING);
  EXPECT_EQ(Mark(7, 9), kAlliedCruiser2 + 1);
  EXPECT_EQ(Mark(8, 8), 0);
  EXPECT_EQ(Mark(9, 9), 0);
  EXPECT_EQ(Select(rebel, target, 0, 0), TARGET_CHOSEN);
  EXPECT_EQ(target, kAlliedCruiser2);
}

TEST_F(OrdersTest, AnAbandonedOrderLeavesTheNextOneAtItsFirstStep) {
  // The player's target choice is left open by the end-phase command.
  Unit& cruiser = Place(kJapaneseCruiser, 8, 8);
  Place(kAlliedCruiser2, 9, 8);
  int32_t target = -7;
  ASSERT_EQ(Select(cruiser, target), TARGET_WAITING);
  AbandonOrders(data);

  // The computer's first attack check marks afresh: its own enemies, not the
  // player's marks (one of which, its own side's, stands next to it).
  Unit& allied = Place(kAlliedCruiser, 10, 8);
  EXPECT_EQ(Select(allied, target, 1, 0), TARGET_NONE);
  EXPECT_EQ(target, -7);

  // A move left half-way: the next move, of another unit, starts with its path.
  Unit& carrier = Place(kJapaneseCarrier, 5, 12);
  carrier.movement = 3;
  StartMove(carrier, 5, 10);
  MoveUnit(data, carrier);
  MoveUnit(data, carrier);
  MoveUnit(data, carrier);
  // The three calls built the path, stepped onto the start cell and moved one cell, from y = 12 to
  // 11. StartMove does not reset the step of a move, so abandoning the order has to.
  ASSERT_EQ(carrier.y, 11);
  AbandonOrders(data);

  allied.movement = 4;
  StartMove(allied, 10, 10);
  int ticks = 1;
  while (MoveUnit(data, allied) != FINISHED && ticks < 100) ++ticks;
  // Two cells take two ticks, and building the path, stepping onto the start cell and finishing
  // take one each.
  EXPECT_EQ(ticks, 2 + 3);
  EXPECT_EQ(allied.x, 10);
  EXPECT_EQ(allied.y, 10);
  // Abandoning a move neither completes it nor takes it back: the carrier stays on the cell it had
  // reached.
  EXPECT_EQ(carrier.y, 11);
}

TEST_F(OrdersTest, AChoiceLeftOverWithoutMarksChoosesNothing) {
  Unit& allied = Place(kAlliedCruiser, 3, 3);
  // Forces the choosing step on a board where nothing was marked. The order must end and return to
  // marking, or the computer would wait on it forever.
  data.orders.actionStep = ACTION_CHOOSE;
  int32_t target = -7;
  EXPECT_EQ(Select(allied, target, 1, 0), TARGET_NONE);
  EXPECT_EQ(target, -7);
  EXPECT_EQ(data.orders.actionStep, ACTION_MARK);
}

// The answer is no only for a battleship facing a carrier with a different control word. A yes
// does not mean that the cell holds an enemy, as the battleship's own carrier at (7, 8) passes
// too.
TEST_F(OrdersTest, CanTargetCellBarsOnlyBattleshipsFromCarriers) {
  Unit& battleship = Place(kJapaneseBattleship, 8, 8);
  Unit& cruiser = Place(kJapaneseCruiser, 8, 10);
  Place(kAlliedCarrier, 8, 9).status = STATUS_OFF;  // status is not looked at
  Place(kAlliedCruiser, 9, 8);
  Place(kJapaneseCarrier2, 7, 8);
  EXPECT_FALSE(CanTargetCell(data, battleship, 8, 9));
  EXPECT_TRUE(CanTargetCell(data, battleship, 9, 8));
  EXPECT_TRUE(CanTargetCell(data, battleship, 7, 8));  // same control word
  EXPECT_TRUE(CanTargetCell(data, cruiser, 8, 9));
}

}  // namespace
