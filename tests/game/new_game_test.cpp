// The new game and the operations that frame each step of a phase.
#include "game/new_game.h"

#include <gtest/gtest.h>

#include "game/unit_lookup.h"
#include "support/scripted_host.h"

namespace {

using namespace game;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { StartNewGame(data, host); }
  // Places unit i on the board at (x, y).
  Unit& Place(int i, int32_t x, int32_t y) {
    data.units[i].x = x;
    data.units[i].y = y;
    return data.units[i];
  }
  GameData data;
  testing_support::ScriptedHost host;
};

TEST_F(FrameTest, NewGamePlacesTheCursorAndStartsTheLoopingMusic) {
  EXPECT_EQ(data.cursorX, 8);
  EXPECT_EQ(data.cursorY, 8);
  EXPECT_EQ(host.log, (std::vector<std::string>{"music loop"}));
}

TEST_F(FrameTest, ActivateSideReadiesOnlyThatSidesUnitsOnTheBoard) {
  Place(19, 5, 5).control = CONTROL_ACTED;  // a Japanese carrier that acted last step
  Place(0, 9, 9);
  ActivateSide(data, 0);
  EXPECT_EQ(data.units[19].control, 0u);
  EXPECT_EQ(data.units[20].control, CONTROL_ACTED);  // parked at 400
  EXPECT_EQ(data.units[0].control, CONTROL_CPU | CONTROL_ACTED);
  EXPECT_EQ(data.units[42].control, 0u);  // a Japanese base
  for (const Unit& unit : data.units) EXPECT_EQ(unit.attackReady, 1);

  ActivateSide(data, 1);
  EXPECT_EQ(data.units[0].control, CONTROL_CPU);
  EXPECT_EQ(data.units[19].control, CONTROL_ACTED);
  EXPECT_EQ(data.units[47].control, CONTROL_CPU | CONTROL_ACTED);  // aircraft markers stay parked
}

TEST_F(FrameTest, CountUnitsToActCountsReadyUnitsInPlay) {
  ActivateSide(data, 0);
  // With every Japanese ship parked only the five Japanese bases are left.
  EXPECT_EQ(CountUnitsToAct(data, 0), 5);

  Place(19, 5, 5).control = 0;
  Place(20, 6, 5).control = CONTROL_ACTED;
  Place(21, 7, 5).control = 0;
  data.units[21].status = STATUS_OFF;
  data.units[23].control = 0;  // still parked at (400, 400): marked as acted
  EXPECT_EQ(CountUnitsToAct(data, 0), 6);
  EXPECT_EQ(data.units[23].control, CONTROL_ACTED);

  ActivateSide(data, 1);
  EXPECT_EQ(CountUnitsToAct(data, 1), 7);  // the seven Allied bases; ships and markers are parked
}

TEST(CheckVictory, DecidesBySideCountsAndBaseStatus) {
  struct Case {
    const char* what;
    bool alliedInPlay, japaneseInPlay, firstJapaneseBaseOff, everyBaseAllied;
    VictoryCheck expected;
  } cases[] = {
      {"both in play", true, true, false, false, GAME_GOES_ON},
      {"no Japanese unit in play", true, false, false, false, JAPANESE_SIDE_BEATEN},
      {"neither side in play", false, false, false, false, ALLIED_SIDE_BEATEN},
      {"no Allied unit in play", false, true, false, false, ALLIED_SIDE_BEATEN},
      {"the first Japanese-owned base is out of play", true, true, true, false, ALLIED_SIDE_BEATEN},
      {"every base Allied-owned: no base to test", true, true, false, true, GAME_GOES_ON},
  };
  for (const Case& c : cases) {
    GameData data;
    testing_support::ScriptedHost host;
    StartNewGame(data, host);
    for (Unit& unit : data.units) {
      bool allied = (unit.control & CONTROL_SIDE_MASK) != 0;
      if (allied && !c.alliedInPlay) unit.status = STATUS_OFF;
      if (!allied && !c.japaneseInPlay) unit.status = STATUS_OFF;
      if (c.everyBaseAllied && unit.kind == KIND_BASE) unit.owner = SIDE_ALLIED;
    }
    if (c.firstJapaneseBaseOff) data.units[42].status = STATUS_OFF;
    EXPECT_EQ(CheckVictory(data), c.expected) << c.what;
  }
}

TEST_F(FrameTest, ResupplyRestoresNeighboursOfAStrongBase) {
  // The player's units are resupplied at the first base that is not the player's: Samoa (1, 11).
  Unit& base = data.units[FindFirstBaseNotOwnedBy(data, 0)];
  ASSERT_EQ(base.index, 35);
  base.hp = 60;  // stronger than any class allows
  Unit& cruiser = Place(30, base.x - 1, base.y);
  cruiser.hp = 5;
  Unit& battleship = Place(25, base.x, base.y + 1);
  battleship.hp = 119;
  Place(14, base.x, base.y - 1).hp = 1;  // an Allied cruiser next to it: not the controller's
  ResupplyAtBase(data, 0);
  EXPECT_EQ(cruiser.hp, 30);
  EXPECT_EQ(battleship.hp, 120);
  EXPECT_EQ(data.units[14].hp, 1);
  EXPECT_EQ(base.hp, 60 - (1 + 25 / 10) - (1 + 1 / 10));
}

TEST_F(FrameTest, ResupplyDoesNothingAtAnOrdinaryBaseOrWithoutOne) {
  Unit& cruiser = Place(30, 2, 11);
  cruiser.hp = 5;
  ResupplyAtBase(data, 0);  // Samoa has 30 points
  EXPECT_EQ(cruiser.hp, 5);

  for (Unit& unit : data.units)
    if (unit.kind == KIND_BASE) unit.owner = SIDE_JAPAN;
  ResupplyAtBase(data, 0);  // no base not owned by 0
  EXPECT_EQ(cruiser.hp, 5);
  EXPECT_EQ(FindFirstBaseNotOwnedBy(data, 0), -1);
}

TEST_F(FrameTest, LookupsSkipMarkersParkedShipsAndUnitsOutOfPlay) {
  Place(30, 4, 4);
  Place(31, 4, 4);
  EXPECT_EQ(FindUnitAt(data, 4, 4), 30);
  data.units[30].status = STATUS_OFF;
  EXPECT_EQ(FindUnitAt(data, 4, 4), 31);
  EXPECT_EQ(FindUnitAt(data, 1, 1), -1);

  EXPECT_EQ(FindFirstShipNotOwnedBy(data, 1), 30);  // status is not looked at
  data.units[30].x = PARK_JAPAN;                    // Japanese ships parked at 400 are skipped
  EXPECT_EQ(FindFirstShipNotOwnedBy(data, 1), 31);
  data.units[31].x = PARK_JAPAN;
  EXPECT_EQ(FindFirstShipNotOwnedBy(data, 1), -1);

  Place(47, 3, 3).owner = SIDE_JAPAN;  // an aircraft marker is never found
  EXPECT_EQ(FindFirstShipNotOwnedBy(data, 1), -1);
  EXPECT_EQ(FindFirstBaseNotOwnedBy(data, 0), 35);
}

}  // namespace
