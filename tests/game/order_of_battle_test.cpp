/*
 * Checks that building the order of battle fills the units and the roster from the fixed table,
 * and that a rebuild wipes what a played or loaded game left behind. The tests of a built game
 * make their own GameData and call BuildOrderOfBattle before they read anything. Units are
 * compared with their table rows by index, while the roster leaves out the bases, so the two
 * arrays run in step only up to index 34. The rebuild test keeps a second, untouched game as its
 * reference and compares raw bytes with it.
 */
#include "game/order_of_battle.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/cp932_literal.h"

namespace {

using namespace game;

TEST(OrderOfBattle, NewGameSetsUpFiftyFiveUnitsAndFortyThreeRosterEntries) {
  GameData data;
  BuildOrderOfBattle(data);
  ASSERT_EQ(data.rosterCount, 43);
  for (int i = 0; i < UNIT_COUNT; ++i) {
    const Unit& unit = data.units[i];
    const OrderOfBattleRow& row = ORDER_OF_BATTLE[i];
    EXPECT_EQ(unit.index, i);
    EXPECT_EQ(unit.kind, row.kind);
    EXPECT_EQ(unit.status, STATUS_ACTIVE);
    EXPECT_EQ(unit.returnTurn, row.arrivalTurn);
    EXPECT_EQ(unit.chits[0], -1);
    EXPECT_EQ(unit.chits[1], -1);
    EXPECT_EQ(unit.homeX, row.x);
    EXPECT_EQ(unit.altHomeY, row.altY);
    EXPECT_EQ(unit.facing, row.side == SIDE_ALLIED ? 2 : 0);
    if (unit.kind == KIND_BASE) {
      EXPECT_EQ(unit.x, row.x);
      EXPECT_EQ(unit.y, row.y);
    } else {
      // Ships and aircraft markers wait off the board at the parking cell of their side; bases
      // stand on their row's cell from the start.
      int32_t park = row.side == SIDE_JAPAN ? PARK_JAPAN : PARK_ALLIED;
      EXPECT_EQ(unit.x, park);
      EXPECT_EQ(unit.y, park);
    }
  }
  // Units 0..34, then the aircraft types 47..54.
  for (int e = 0; e < 43; ++e) {
    // The bases 35 to 46 have no roster entry, so entry 35 belongs to unit 35 + 12 = 47 and entry
    // 42 to unit 54.
    int unitIndex = e < 35 ? e : e + 12;
    EXPECT_STREQ(data.roster[e].name.data(), data.units[unitIndex].name.data()) << e;
    EXPECT_EQ(data.roster[e].arrivalTurn, data.units[unitIndex].returnTurn);
    EXPECT_EQ(data.roster[e].kind, data.units[unitIndex].kind);
    EXPECT_EQ(data.roster[e].side, static_cast<int32_t>(data.units[unitIndex].control));
  }
  EXPECT_STREQ(data.roster[19].name.data(), "赤城・加賀"_sj);
  EXPECT_STREQ(data.roster[35].name.data(), "零式艦上戦闘機"_sj);
  for (int e = 43; e < ROSTER_CAPACITY; ++e) EXPECT_EQ(data.roster[e].arrivalTurn, 100);
}

TEST(OrderOfBattle, AircraftTypesAreAlliedMarkersParkedOffTheBoard) {
  GameData data;
  BuildOrderOfBattle(data);
  for (int kind = KIND_ZERO; kind <= KIND_B17; ++kind) {
    int i = data.aircraftUnitOfKind[kind - KIND_ZERO];
    EXPECT_EQ(i, 47 + kind - KIND_ZERO);
    const Unit& unit = data.units[i];
    EXPECT_EQ(unit.kind, kind);
    EXPECT_EQ(unit.control, 1u);
    EXPECT_EQ(unit.side, 1);
    EXPECT_EQ(unit.owner, 1);
    EXPECT_EQ(unit.camp, 1);
    EXPECT_EQ(unit.x, PARK_ALLIED);
    EXPECT_EQ(unit.facing, 2);
    EXPECT_EQ(unit.aircraft, 6);
    EXPECT_EQ(unit.aaDice, 5);
    EXPECT_EQ(unit.aaHit, 3);
    EXPECT_EQ(unit.hp, 0);
    EXPECT_EQ(unit.hpMax, 0);
    EXPECT_EQ(unit.unitClass, 12);
    EXPECT_EQ(data.roster[35 + kind - KIND_ZERO].side, 1);
  }
}

TEST(OrderOfBattle, BasesStayOnTheirCellsAndFaceTheirSide) {
  GameData data;
  BuildOrderOfBattle(data);
  const Unit& rabaul = data.units[42];
  EXPECT_EQ(rabaul.x, 11);
  EXPECT_EQ(rabaul.y, 9);
  EXPECT_EQ(rabaul.facing, 0);
  EXPECT_EQ(rabaul.hp, 30);
  const Unit& cooktown = data.units[37];
  EXPECT_EQ(cooktown.facing, 2);
  EXPECT_EQ(cooktown.hp, 50);
  EXPECT_EQ(cooktown.hpMax, 50);
}

TEST(OrderOfBattle, ASecondNewGameStartsAfresh) {
  GameData first;
  BuildOrderOfBattle(first);

  GameData data;
  BuildOrderOfBattle(data);
  // A game played and a save loaded in between.
  data.turn = 3;
  data.vpJapan = 40;
  data.vpAllied = 12;
  data.diveBombAttempts = 2;
  data.gunSurpriseUsed = 1;
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  data.campaign.declinedHawaii = 2;
  data.units[19].hp = 3;
  data.units[19].camp = CAMP_REBEL;
  std::strcpy(data.units[19].name.data(), "x");
  data.units[40].owner = 0;
  data.rosterCount = 50;
  // Slot 60 lies behind the 43 entries in use, so the rebuild has to reset the whole roster and
  // not just the part it fills.
  data.roster[60].arrivalTurn = 2;

  BuildOrderOfBattle(data);
  EXPECT_EQ(data.turn, 0);
  EXPECT_EQ(data.vpJapan, 0);
  EXPECT_EQ(data.vpAllied, 0);
  EXPECT_EQ(data.diveBombAttempts, 0);
  EXPECT_EQ(data.gunSurpriseUsed, 0);
  EXPECT_EQ(std::memcmp(&data.campaign, &first.campaign, sizeof data.campaign), 0);
  // Whole units are compared byte for byte, so what the old name left behind the terminator of "x"
  // counts too, not just the readable text.
  EXPECT_EQ(std::memcmp(data.units.data(), first.units.data(), sizeof data.units), 0);
  EXPECT_EQ(data.rosterCount, 43);
  for (int e = 0; e < 43; ++e) EXPECT_STREQ(data.roster[e].name.data(), first.roster[e].name.data());
  EXPECT_EQ(data.roster[60].arrivalTurn, 100);
}

TEST(OrderOfBattle, NamesFitTheirFields) {
  for (const OrderOfBattleRow& row : ORDER_OF_BATTLE) EXPECT_LE(std::strlen(row.name), 28u) << row.name;
}

}  // namespace
