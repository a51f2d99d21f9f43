// The first edition's 48 units after a new game, its statistics and its
// home-base search.
#include <gtest/gtest.h>

#include <cstring>

#include "first_edition/constants_v1.h"
#include "first_edition/edition_v1.h"
#include "first_edition/order_of_battle_v1.h"
#include "first_edition/unit_record_v1.h"
#include "fixture_v1.h"
#include "game/cp932_literal.h"
#include "game/unit_stats.h"

namespace {

using namespace game;
using namespace first_edition;
using namespace fixture_v1;

TEST(OrderOfBattleV1Test, ShipsAreParkedBasesStandOnTheirCells) {
  GameData data;
  UseFirstEdition(data);
  // These values are dirtied first, so the zeros checked below prove that the build resets them.
  data.turn = 7;
  data.vpJapan = data.vpAllied = 12;
  data.diveBombAttempts = 2;
  data.gunSurpriseUsed = 1;
  BuildOrderOfBattleV1(data);
  EXPECT_EQ(data.turn, 0);
  EXPECT_EQ(data.vpJapan, 0);
  EXPECT_EQ(data.vpAllied, 0);
  EXPECT_EQ(data.diveBombAttempts, 0);
  EXPECT_EQ(data.gunSurpriseUsed, 0);
  for (int32_t i = 0; i < UNIT_COUNT_V1; ++i) {
    SCOPED_TRACE(i);
    const Unit& unit = data.units[i];
    const OrderOfBattleRowV1& row = ORDER_OF_BATTLE_V1[i];
    EXPECT_EQ(unit.kind, row.kind);
    // Ships fill indices 0 to 26 and bases the rest up to 47; the roster relies on the ships
    // coming first.
    EXPECT_EQ(unit.kind == KIND_BASE, i >= 27);
    EXPECT_EQ(unit.status, STATUS_ACTIVE);
    // At the start the control value is the bare side number, without the acted flag that play can
    // add to it.
    EXPECT_EQ(unit.control, static_cast<uint32_t>(row.side));
    EXPECT_EQ(unit.side, row.side);
    EXPECT_EQ(unit.facing, row.side == SIDE_ALLIED ? 2 : 0);
    EXPECT_EQ(unit.returnTurn, row.arrivalTurn);
    EXPECT_EQ(std::strcmp(unit.name.data(), row.name), 0);
    EXPECT_EQ(unit.homeX, row.x);
    EXPECT_EQ(unit.homeY, row.y);
    EXPECT_EQ(unit.hpMax, unit.hp);
    // A ship waits with both coordinates at its side's parking value, while homeX and homeY keep
    // its entry cell.
    const int32_t park = row.side == SIDE_JAPAN ? PARK_JAPAN : PARK_ALLIED;
    if (unit.kind == KIND_BASE) {
      EXPECT_EQ(unit.x, row.x);
      EXPECT_EQ(unit.y, row.y);
    } else {
      EXPECT_EQ(unit.x, park);
      EXPECT_EQ(unit.y, park);
    }
  }
  // The loop compares kinds with the table itself; these fixed indices also pin the table, at the
  // borders between ships and bases.
  EXPECT_EQ(data.units[0].kind, KIND_CARRIER);
  EXPECT_EQ(data.units[10].kind, KIND_CRUISER);
  EXPECT_EQ(data.units[26].kind, KIND_CRUISER);
  EXPECT_EQ(data.units[27].kind, KIND_BASE);
}

TEST(OrderOfBattleV1Test, TheRosterListsTheTwentySevenShipsInUnitOrder) {
  const GameData data = NewGameV1();
  EXPECT_EQ(data.rosterCount, 27);
  for (int32_t k = 0; k < 27; ++k) {
    SCOPED_TRACE(k);
    const RosterEntry& entry = data.roster[k];
    EXPECT_EQ(std::strcmp(entry.name.data(), data.units[k].name.data()), 0);
    EXPECT_EQ(entry.arrivalTurn, data.units[k].returnTurn);
    EXPECT_EQ(entry.side, static_cast<int32_t>(data.units[k].control));
    EXPECT_EQ(entry.kind, data.units[k].kind);
  }
  // Unused entries carry arrival turn 100, well past the last turn, which is 10.
  for (int32_t k = 27; k < ROSTER_CAPACITY; ++k) EXPECT_EQ(data.roster[k].arrivalTurn, 100);
}

TEST(OrderOfBattleV1Test, EveryUnitCarriesItsClassValuesWithTheFirstEditionsMovement) {
  const GameData data = NewGameV1();
  struct Case {
    int32_t unit, hp, movement, aircraft, aaDice, aaHit, gunnery;
  };
  // Movement is where the editions part: HIEI has 3 here, while the campaign's refit at the end of
  // the next test gives it 4.
  const Case cases[] = {
      {ENTERPRISE, 80, 3, 6, 4, 3, 90}, {NORTH_CAROLINA, 150, 3, 0, 4, 3, 4}, {PENSACOLA, 30, 4, 0, 2, 1, 2},
      {AKAGI, 60, 3, 5, 3, 2, 90},      {HIEI, 80, 3, 4, 2, 2, 3},            {NAGATO, 120, 2, 0, 2, 2, 4},
      {YAMATO, 200, 2, 0, 3, 2, 5},     {FURUTAKA, 30, 3, 0, 1, 1, 2},        {HAWAII, 50, 2, 8, 3, 2, 5},
      {MIDWAY, 30, 2, 8, 3, 2, 3},      {PALMYRA, 15, 2, 4, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    const Unit& unit = data.units[c.unit];
    EXPECT_EQ(unit.hp, c.hp);
    EXPECT_EQ(unit.movement, c.movement);
    EXPECT_EQ(unit.aircraft, c.aircraft);
    EXPECT_EQ(unit.aaDice, c.aaDice);
    EXPECT_EQ(unit.aaHit, c.aaHit);
    EXPECT_EQ(unit.gunnery, c.gunnery);
  }
}

TEST(OrderOfBattleV1Test, TheRefitGivesTheFirstEditionsMovement) {
  GameData data = NewGameV1();
  struct Case {
    int32_t unit, kind, unitClass, movement;
  };
  // The class decides the movement, not the unit it is put on: NAGATO gets 4 as
  // CLASS_US_ASIATIC_FLEET and 2 as CLASS_JP_BATTLESHIP.
  const Case cases[] = {
      {FURUTAKA, KIND_CRUISER, CLASS_JP_HEAVY_CRUISER, 3},    {NAGATO, KIND_BATTLESHIP, CLASS_US_ASIATIC_FLEET, 4},
      {YAMATO, KIND_BATTLESHIP, CLASS_JP_YAMATO, 2},          {NAGATO, KIND_BATTLESHIP, CLASS_JP_BATTLESHIP, 2},
      {HIEI, KIND_BATTLESHIP, CLASS_JP_FAST_BATTLESHIP, 3},   {NORTH_CAROLINA, KIND_BATTLESHIP, CLASS_US_BATTLESHIP, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitClass);
    // Works on a copy, so the cases do not affect each other or the stored units.
    Unit unit = data.units[c.unit];
    unit.kind = c.kind;
    unit.unitClass = c.unitClass;
    // Cleared so that the expected value can only come from the refit, not from the build.
    unit.movement = 0;
    RefitUnit(unit, FIRST_EDITION);
    EXPECT_EQ(unit.movement, c.movement);
  }
  // The campaign edition's own values stay as they were.
  Unit fast = data.units[HIEI];
  // Without an edition argument the refit uses the campaign's values, so the 3 that HIEI was built
  // with becomes 4.
  RefitUnit(fast);
  EXPECT_EQ(fast.movement, 4);
}

TEST(OrderOfBattleV1Test, TheJapaneseHomeBaseFollowsTheCaptures) {
  GameData data = NewGameV1();
  // The lowest index held by the side wins: HAWAII (27) and MIDWAY (28) are Allied, so WAKE (29)
  // is the first.
  EXPECT_EQ(FindFirstBaseOfSideV1(data, SIDE_JAPAN), WAKE);
  data.units[WAKE].control = CONTROL_CPU;
  EXPECT_EQ(FindFirstBaseOfSideV1(data, SIDE_JAPAN), RABAUL);
  // HAWAII at 27 comes before RABAUL at 38, so a capture can move the home base forward. The
  // search must look past the acted flag, or this base would be missed.
  data.units[HAWAII].control = CONTROL_PLAYER | CONTROL_ACTED;  // taken by a unit that had acted
  EXPECT_EQ(FindFirstBaseOfSideV1(data, SIDE_JAPAN), HAWAII);
  for (Unit& unit : Units(data))
    if (unit.kind == KIND_BASE) unit.control = CONTROL_CPU;
  // With every base in Allied hands the search returns -1, which callers must not use as a unit
  // index.
  EXPECT_EQ(FindFirstBaseOfSideV1(data, SIDE_JAPAN), -1);
}

// The search for side 1 looks only at the Allied ships, so the Allies have no
// home base: no resupply, no distance, no victory by the base clause.
TEST(OrderOfBattleV1Test, TheAlliesHaveNoHomeBase) {
  GameData data = NewGameV1();
  EXPECT_EQ(FindFirstBaseOfSideV1(data, SIDE_ALLIED), -1);
  // Handing the Allies one more base changes nothing, just as HAWAII and MIDWAY did not count
  // above.
  data.units[WAKE].control = CONTROL_CPU;
  EXPECT_EQ(FindFirstBaseOfSideV1(data, SIDE_ALLIED), -1);
}

// Converts a unit to a record, back, and to a record again. Comparing the two records catches
// anything lost on the way back; the checks on the unit itself catch what the first conversion
// dropped.
TEST(OrderOfBattleV1Test, TheRecordKeepsEveryFieldOfTheFirstEdition) {
  const GameData data = NewGameV1();
  Unit unit = data.units[AKAGI];
  // Values other than zero, so that a field left out of the conversion cannot pass as a default.
  unit.actionCount = 3;
  unit.defensive = 1;
  unit.suppressTurns = 2;
  unit.suppressed = 1;
  unit.owner = 1;  // not in the first edition's record
  unit.participating = 1;
  const UnitRecordV1 record = ToRecordV1(unit);
  // The reserved bytes must be zero, since the memcmp below covers the whole record and stray
  // bytes would make equal units differ.
  EXPECT_EQ(record.reserved, (std::array<uint8_t, 3>{}));
  const Unit back = FromRecordV1(record);
  const UnitRecordV1 again = ToRecordV1(back);
  EXPECT_EQ(std::memcmp(&again, &record, sizeof record), 0);
  // Both were set to 1 above and come back as 0, because the record has no place for them.
  EXPECT_EQ(back.owner, 0);
  EXPECT_EQ(back.participating, 0);
  EXPECT_EQ(back.actionCount, 3);
  EXPECT_EQ(std::strcmp(back.name.data(), "赤城・加賀"_sj), 0);
}

}  // namespace
