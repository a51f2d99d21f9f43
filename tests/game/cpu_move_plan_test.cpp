// The computer's move planner and the influence map that corrects it.
#include <gtest/gtest.h>

#include "game/cpu_player.h"
#include "movement_test_board.h"

namespace {

using namespace game;
using namespace testing_support;

// Adds hit points to placing and a one-call planner to the empty board, because the influence of a
// ship depends on its strength relative to the mover.
class CpuPlanTest : public EmptyBoardTest {
 protected:
  // Hides the three-argument Place of the base class, so tests here have to give the hit points.
  // The reference returned is the unit on the board, and later changes through it count.
  Unit& Place(int i, int32_t x, int32_t y, int32_t hp) {
    Unit& unit = EmptyBoardTest::Place(i, x, y);
    unit.hp = hp;
    return unit;
  }
  // The planned cell of a mover standing under the cursor, as RunCpuStep plans.
  std::pair<int32_t, int32_t> Plan(Unit& mover) {
    data.cursorX = mover.x;
    data.cursorY = mover.y;
    // The -7 is a marker off the board: if it comes back, the planner wrote no destination.
    int32_t x = -7, y = -7;
    PlanCpuMove(data, mover, x, y);
    return {x, y};
  }
};

int32_t At(const Grid& grid, int32_t x, int32_t y) { return grid[CellIndex(x, y)]; }

TEST_F(CpuPlanTest, APlayerShipDrawsOrRepelsByTheRatioOfHitPoints) {
  struct Case {
    int32_t moverHp, shipHp, pull;
  };
  // The rows sit on both sides of each limit. 31 against 15 is more than double and draws by 4,
  // exactly double draws by 2. In the other direction 60 against 30 repels by 2, and 61 by 4.
  const Case cases[] = {{31, 15, 4}, {30, 15, 2}, {30, 20, 2}, {30, 30, 1},
                        {30, 50, -2}, {30, 60, -2}, {30, 61, -4}, {30, 80, -4}};
  for (const Case& c : cases) {
    // The framework calls SetUp once per test, so each row asks for a clean board itself.
    SetUp();
    const Unit& mover = Place(kAlliedCruiser, 2, 2, c.moverHp);
    Place(kJapaneseCarrier, 8, 8, c.shipHp);
    Grid grid{};
    ApplyInfluence(data, mover, grid);
    SCOPED_TRACE(testing::Message() << c.moverHp << " against " << c.shipHp);
    // The grid holds costs, so a pull of 4 appears as -4 and a repelling ship raises its four side
    // neighbours. Its own cell and the diagonals stay at 0.
    for (auto [x, y] : {std::pair{8, 7}, {8, 9}, {7, 8}, {9, 8}}) EXPECT_EQ(At(grid, x, y), -c.pull);
    EXPECT_EQ(At(grid, 8, 8), 0);
    EXPECT_EQ(At(grid, 9, 9), 0);
  }
}

TEST_F(CpuPlanTest, BasesAndTheComputersOwnShipsShapeTheMapAroundThem) {
  Place(kJapaneseBase, 5, 5, 100);
  Place(kAlliedBase, 11, 5, 100);
  const Unit& mover = Place(kAlliedCruiser, 8, 11, 30);
  Grid grid{};
  ApplyInfluence(data, mover, grid);
  EXPECT_EQ(At(grid, 5, 4), -4);  // a player's base draws by 4 whatever its strength
  EXPECT_EQ(At(grid, 6, 5), -4);
  EXPECT_EQ(At(grid, 11, 6), -1);  // an own base by 1
  EXPECT_EQ(At(grid, 10, 5), -1);
  // An own ship, the mover too: upper left 1, lower left 2, lower right 1, upper right nothing.
  EXPECT_EQ(At(grid, 7, 10), -1);
  EXPECT_EQ(At(grid, 7, 12), -2);
  EXPECT_EQ(At(grid, 9, 12), -1);
  EXPECT_EQ(At(grid, 9, 10), 0);
  EXPECT_EQ(At(grid, 8, 10), 0);
}

TEST_F(CpuPlanTest, ParkedUnitsAreMarkedActedAndUnitsInBattleExertNothing) {
  const Unit& mover = Place(kAlliedCruiser, 2, 2, 30);
  // With 10 hit points against 30 this carrier would draw by 4, so the 0 beside it is due to its
  // status alone.
  Place(kJapaneseCarrier, 8, 8, 10).status = STATUS_IN_BATTLE;
  // The base is never placed and so counts as parked. Starting with only the CPU bit shows that
  // the acted bit is added and the other kept.
  data.units[kAlliedBase].control = CONTROL_CPU;
  Grid grid{};
  ApplyInfluence(data, mover, grid);
  EXPECT_EQ(At(grid, 8, 7), 0);
  EXPECT_EQ(data.units[kAlliedBase].control, CONTROL_CPU | CONTROL_ACTED);
  EXPECT_EQ(data.units[kAlliedCruiser].control & CONTROL_ACTED, 0u);
}

TEST_F(CpuPlanTest, AMoverClosesOnTheFirstJapaneseShip) {
  Place(kJapaneseCarrier, 8, 8, 80);
  Unit& mover = Place(kAlliedCruiser, 8, 12, 30);
  mover.movement = 3;
  EXPECT_EQ(Plan(mover), std::pair(8, 10));
}

TEST_F(CpuPlanTest, AmongEqualCellsTheSmallestColumnWins) {
  // The four cells around a weak ship are equally dear; (7, 8) comes first.
  Place(kJapaneseCarrier, 8, 8, 10);
  Unit& mover = Place(kAlliedCruiser, 8, 14, 30);
  // Enough movement to reach (7, 8), one column and six rows away, so that the tie decides and not
  // the range.
  mover.movement = 10;
  EXPECT_EQ(Plan(mover), std::pair(7, 8));
}

TEST_F(CpuPlanTest, WithNoJapaneseShipOnTheBoardTheMoverHeadsForAJapaneseBase) {
  Place(kJapaneseBase, 11, 9, 100);
  Unit& mover = Place(kAlliedCruiser, 11, 13, 30);
  mover.movement = 3;
  EXPECT_EQ(Plan(mover), std::pair(11, 11));
}

TEST_F(CpuPlanTest, WithNothingToHeadForTheMoverStaysOnTheBoard) {
  // Hands every base to the Allies, which leaves no Japanese base as a fallback goal.
  for (Unit& unit : data.units)
    if (unit.kind == KIND_BASE) unit.owner = SIDE_ALLIED;
  Unit& mover = Place(kAlliedCruiser, 6, 6, 30);
  mover.movement = 3;
  // The planner does write a result here, the mover's own cell, unlike for a mover off the board,
  // which leaves the marker untouched.
  EXPECT_EQ(Plan(mover), std::pair(6, 6));
}

TEST_F(CpuPlanTest, AMoverOffTheBoardPlansNothing) {
  Place(kJapaneseCarrier, 8, 8, 80);
  // Taken without placing it, so it keeps the position off the board that the fixture gives it.
  Unit& mover = data.units[kAlliedCruiser];
  EXPECT_EQ(Plan(mover), std::pair(-7, -7));
}

}  // namespace
