// Movement ranges, the path search and the move along the path.
#include "game/movement.h"

#include <gtest/gtest.h>

#include <vector>

#include "movement_test_board.h"

namespace {

using namespace game;
using namespace testing_support;

class MovementTest : public EmptyBoardTest {
 protected:
  Unit& Place(int i, int32_t x, int32_t y, int32_t movement = 3) {
    Unit& unit = EmptyBoardTest::Place(i, x, y);
    unit.movement = movement;
    return unit;
  }
  // The whole move of unit to (x, y), as the player's orders start it; the number of ticks.
  int Move(Unit& unit, int32_t x, int32_t y, std::vector<int32_t>* facings = nullptr) {
    StartMove(unit, x, y);
    int ticks = 1;
    for (; MoveUnit(data, unit) != FINISHED; ++ticks) {
      if (facings) facings->push_back(unit.facing);
      if (ticks > 100) break;
    }
    return ticks;
  }
  std::vector<PathStep> BestPath() const {
    return {data.movement.bestPath.begin(), data.movement.bestPath.begin() + data.movement.bestPathLength};
  }
};

TEST_F(MovementTest, RangeReachesCellsUpToOneLessThanTheMovement) {
  Unit& carrier = Place(kJapaneseCarrier, 8, 8, 3);
  Range(carrier);
  EXPECT_EQ(Work(8, 8), 3);
  EXPECT_EQ(Work(8, 7), 2);
  EXPECT_EQ(Work(9, 8), 2);
  EXPECT_EQ(Work(8, 6), 1);
  EXPECT_EQ(Work(9, 9), 1);
  EXPECT_EQ(Work(8, 5), 0);
  EXPECT_EQ(Work(10, 9), 0);
  int reached = 0;
  for (int32_t value : data.workGrid) reached += value != 0;
  EXPECT_EQ(reached, 1 + 4 + 8);
}

TEST_F(MovementTest, OpposingUnitsBlockOwnUnitsArePassed) {
  struct Case {
    const char* what;
    int mover, enemy, friendUnit;
    int32_t forCpu;
  } cases[] = {
      {"the player's carrier", kJapaneseCarrier, kAlliedCarrier, kJapaneseCarrier2, 0},
      {"the computer's cruiser", kAlliedCruiser, kJapaneseCarrier, kAlliedCarrier, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Unit& mover = Place(c.mover, 8, 8, 3);
    Place(c.enemy, 8, 7);
    Place(c.friendUnit, 8, 9);
    Range(mover, c.forCpu);
    EXPECT_EQ(Work(8, 7), 0);   // the enemy's cell is not in the range
    EXPECT_EQ(Work(8, 6), 0);   // nor passed through: two cells round it cost three
    EXPECT_EQ(Work(7, 7), 1);
    EXPECT_EQ(Work(8, 9), 2);   // the own unit's cell shows its value
    EXPECT_EQ(Work(8, 10), 1);  // and is passed through
  }
}

TEST_F(MovementTest, ABaseReachesOnlyItsOwnCell) {
  Unit& base = Place(kAlliedBase, 5, 5, 2);
  Range(base, 1);
  for (int y = 0; y < BOARD_SIZE; ++y)
    for (int x = 0; x < BOARD_SIZE; ++x) EXPECT_EQ(Work(x, y), x == 5 && y == 5 ? 2 : 0) << x << "," << y;
}

TEST_F(MovementTest, FloodsStayOnTheGrid) {
  // A ship in the corner never enters the edge ring.
  Unit& cruiser = Place(kJapaneseCruiser, 1, 1, 4);
  Range(cruiser);
  for (int i = 0; i < BOARD_SIZE; ++i) {
    EXPECT_EQ(Work(i, 0), 0);
    EXPECT_EQ(Work(0, i), 0);
  }
  EXPECT_EQ(Work(1, 4), 1);

  // Cost 0 (an aircraft type) runs over the edge ring and stops at the grid's end.
  Grid grid{};
  FloodRange(data, 0, 16, 5, KIND_ZERO, grid);
  for (int32_t value : grid) EXPECT_EQ(value, 5);

  // A start off the grid writes nothing.
  Grid untouched{};
  FloodRange(data, -2, 3, 5, KIND_CRUISER, untouched);
  FloodCost(data, 17, 3, 0, KIND_CRUISER, untouched);
  ComputeRange(data, 16, -2, cruiser, 0);
  EXPECT_EQ(untouched, Grid{});
}

TEST_F(MovementTest, FloodCostGivesTheLeastEntryCost) {
  Grid distance{};
  FillGrid(distance, GRID_BLOCKED);
  FloodCost(data, 8, 8, 0, KIND_CARRIER, distance);
  EXPECT_EQ(distance[CellIndex(8, 8)], 0);
  EXPECT_EQ(distance[CellIndex(8, 7)], 1);
  EXPECT_EQ(distance[CellIndex(10, 5)], 5);
  EXPECT_EQ(distance[CellIndex(1, 1)], 14);
  EXPECT_EQ(distance[CellIndex(15, 15)], 14);
  EXPECT_EQ(distance[CellIndex(0, 8)], 0);  // the edge ring is never entered
}

TEST_F(MovementTest, EqualPathsPreferUpThenDownThenLeftThenRight) {
  struct Case {
    int32_t destX, destY;
    std::vector<PathStep> path;
  } cases[] = {
      {6, 6, {{5, 5}, {5, 6}, {6, 6}}},  // down before right
      {4, 4, {{5, 5}, {5, 4}, {4, 4}}},  // up before left
      {6, 4, {{5, 5}, {5, 4}, {6, 4}}},  // up before right
      {3, 5, {{5, 5}, {4, 5}, {3, 5}}},
      {5, 5, {{5, 5}}},  // the start cell itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.destX << "," << c.destY);
    SetUp();
    Unit& cruiser = Place(kJapaneseCruiser, 5, 5, 4);
    StartMove(cruiser, c.destX, c.destY);
    BuildPath(data);
    EXPECT_EQ(BestPath(), c.path);
    for (size_t i = 0; i < c.path.size(); ++i)
      EXPECT_EQ(data.markGrid[CellIndex(c.path[i].x, c.path[i].y)], static_cast<int32_t>(i + 1));
  }
}

TEST_F(MovementTest, SearchBacksOutOfABlockedBranch) {
  Unit& cruiser = Place(kJapaneseCruiser, 5, 5, 4);
  Place(kAlliedCarrier, 5, 4);  // the up-first way to (6, 4) is blocked
  StartMove(cruiser, 6, 4);
  BuildPath(data);
  EXPECT_EQ(BestPath(), (std::vector<PathStep>{{5, 5}, {6, 5}, {6, 4}}));
}

TEST_F(MovementTest, AMoveOfNCellsTakesNPlusThreeTicksAndEndsFacingBySide) {
  struct Case {
    const char* what;
    int unit;
    int32_t destX, destY;
    int ticks;
    int32_t facingWhileMoving, finalFacing;
  } cases[] = {
      {"player, two cells toward larger y", kJapaneseCruiser, 5, 7, 5, 2, 0},
      {"computer, two cells toward larger y", kAlliedCruiser, 5, 7, 5, 2, 2},
      {"player, toward smaller y", kJapaneseCruiser, 5, 3, 5, 0, 0},
      {"player, toward larger x", kJapaneseCruiser, 8, 5, 6, 3, 0},
      {"computer, toward smaller x", kAlliedCruiser, 3, 5, 5, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Unit& unit = Place(c.unit, 5, 5, 4);
    std::vector<int32_t> facings;
    EXPECT_EQ(Move(unit, c.destX, c.destY, &facings), c.ticks);
    EXPECT_EQ(unit.x, c.destX);
    EXPECT_EQ(unit.y, c.destY);
    EXPECT_EQ(data.cursorX, c.destX);
    EXPECT_EQ(unit.facing, c.finalFacing);
    EXPECT_EQ(facings.back(), c.facingWhileMoving);
    EXPECT_EQ(data.movement.moveStep, MOVE_BUILD_PATH);
    EXPECT_EQ(data.movement.pathStepIndex, 0);
  }
}

TEST_F(MovementTest, TheFirstTickShowsThePathInPlaceOfTheRange) {
  Unit& cruiser = Place(kJapaneseCruiser, 5, 5, 4);
  StartMove(cruiser, 5, 7);
  EXPECT_EQ(MoveUnit(data, cruiser), GOING_ON);
  EXPECT_EQ(Work(5, 5), 1);
  EXPECT_EQ(Work(5, 6), 2);
  EXPECT_EQ(Work(5, 7), 3);
  EXPECT_EQ(Work(6, 5), 0);  // the rest of the range is gone
  EXPECT_EQ(cruiser.y, 5);
  EXPECT_EQ(MoveUnit(data, cruiser), GOING_ON);  // the first step is onto the start cell
  EXPECT_EQ(cruiser.y, 5);
}

TEST_F(MovementTest, AMoveInPlaceTakesThreeTicksAndOnlyResetsTheFacing) {
  Unit& carrier = Place(kJapaneseCarrier, 5, 5, 3);
  carrier.facing = 3;
  EXPECT_EQ(Move(carrier, 5, 5), 3);
  EXPECT_EQ(carrier.x, 5);
  EXPECT_EQ(carrier.y, 5);
  EXPECT_EQ(carrier.facing, 0);
}

TEST_F(MovementTest, ADestinationWithoutAPathKeepsTheUnitWhereItStands) {
  struct Case {
    int32_t destX, destY;
  } cases[] = {{12, 12}, {-1, -1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.destX << "," << c.destY);
    SetUp();
    Unit& cruiser = Place(kAlliedCruiser, 5, 5, 4);
    EXPECT_EQ(Move(cruiser, c.destX, c.destY), 3);
    EXPECT_EQ(cruiser.x, 5);
    EXPECT_EQ(cruiser.y, 5);
    EXPECT_EQ(cruiser.facing, 2);
  }
}

}  // namespace
