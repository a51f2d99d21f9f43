/*
 * Checks the tables that give a unit its fighting values, the refit between turns of play, and the
 * points paid for a unit. Most tests build a bare unit with MakeUnit, whose few non-zero values
 * show which fields a call wrote, then compare it through Of and ExpectStats. SetUnitStats writes
 * the values together with their maxima, while RefitUnit restores the values and leaves hpMax
 * alone, so several tests call one after the other to tell them apart. The last test runs on the
 * real order of battle instead of a made unit.
 */
#include "game/unit_stats.h"

#include <gtest/gtest.h>

#include "game/order_of_battle.h"

namespace {

using namespace game;

// Fields not set here, among them hp, hpMax and aircraftMax, stay zero from Unit{}. The aircraft,
// AA and strike values are non-zero so that a branch which leaves them alone can be told from one
// that clears them. The side bits of control go into both side and owner, as for a unit that has
// not changed hands.
Unit MakeUnit(int32_t kind, int32_t unitClass, uint32_t control = 0) {
  Unit unit{};
  unit.kind = kind;
  unit.unitClass = unitClass;
  unit.control = control;
  unit.side = unit.owner = static_cast<int32_t>(control & CONTROL_SIDE_MASK);
  unit.aircraft = 6;
  unit.aaDice = 3;
  unit.aaHit = 2;
  unit.strikeCount = 2;
  return unit;
}

// Of and the case tables fill this by position, and the fields share one type, so a changed order
// would still compile and compare the wrong values.
struct Stats {
  int32_t hp, movement, aircraft, aaDice, aaHit, gunnery, auxValue, strikeCount;
};

Stats Of(const Unit& u) { return {u.hp, u.movement, u.aircraft, u.aaDice, u.aaHit, u.gunnery, u.auxValue, u.strikeCount}; }

// EXPECT is used throughout, so one wrong row reports all its differing fields, and the loop over
// the cases goes on.
void ExpectStats(const Unit& unit, const Stats& e, const char* what) {
  Stats s = Of(unit);
  EXPECT_EQ(s.hp, e.hp) << what;
  EXPECT_EQ(s.movement, e.movement) << what;
  EXPECT_EQ(s.aircraft, e.aircraft) << what;
  EXPECT_EQ(s.aaDice, e.aaDice) << what;
  EXPECT_EQ(s.aaHit, e.aaHit) << what;
  EXPECT_EQ(s.gunnery, e.gunnery) << what;
  EXPECT_EQ(s.auxValue, e.auxValue) << what;
  EXPECT_EQ(s.strikeCount, e.strikeCount) << what;
}

TEST(SetUnitStats, GivesTheValuesOfKindAndClass) {
  // Units start with 6 aircraft, AA 3/2 and two strikes; a dash keeps those.
  struct Case {
    const char* what;
    int32_t kind, unitClass;
    Stats expected;
  } cases[] = {
      {"port 1", KIND_BASE, 0, {50, 2, 8, 3, 2, 5, 30, 0}},
      {"port 2", KIND_BASE, 1, {30, 2, 8, 3, 2, 3, 30, 0}},
      {"strongpoint", KIND_BASE, 2, {15, 2, 4, 2, 2, 2, 30, 0}},
      {"base of another class", KIND_BASE, 7, {0, 0, 6, 3, 2, 0, 0, 2}},
      {"US heavy cruiser", KIND_CRUISER, 7, {30, 4, 0, 2, 1, 2, 30, 0}},
      {"JP heavy cruiser", KIND_CRUISER, 12, {30, 4, 0, 1, 1, 2, 30, 0}},
      {"battleship of class 12", KIND_BATTLESHIP, 12, {30, 4, 0, 1, 1, 2, 30, 0}},
      {"cruiser of another class", KIND_CRUISER, 9, {80, 2, 0, 3, 2, 50, 40, 0}},
      {"US fleet carrier", KIND_CARRIER, 3, {80, 3, 6, 4, 3, 90, 30, 0}},
      {"JP fleet carrier", KIND_CARRIER, 4, {60, 3, 5, 3, 2, 90, 30, 0}},
      {"JP light carrier", KIND_CARRIER, 5, {30, 3, 4, 2, 2, 90, 30, 0}},
      {"carrier of class 2 plays as a US fleet carrier", KIND_CARRIER, 2, {80, 3, 6, 4, 3, 90, 30, 0}},
      {"US battleship", KIND_BATTLESHIP, 6, {150, 3, 0, 4, 3, 4, 30, 0}},
      {"US Asiatic fleet", KIND_BATTLESHIP, 8, {80, 4, 0, 2, 1, 2, 30, 0}},
      {"Yamato", KIND_BATTLESHIP, 9, {200, 3, 0, 3, 2, 5, 30, 0}},
      {"JP battleship", KIND_BATTLESHIP, 10, {120, 3, 0, 2, 2, 4, 30, 0}},
      {"JP fast battleship", KIND_BATTLESHIP, 11, {80, 3, 4, 2, 2, 3, 30, 0}},
      {"battleship of another class", KIND_BATTLESHIP, 3, {100, 2, 0, 3, 2, 65, 50, 0}},
      {"aircraft type", KIND_TBF, 12, {0, 0, 6, 3, 2, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    Unit unit = MakeUnit(c.kind, c.unitClass);
    SetUnitStats(unit);
    ExpectStats(unit, c.expected, c.what);
    // Holds for untouched kinds too, where both are still zero.
    EXPECT_EQ(unit.hpMax, unit.hp) << c.what;
    // Units whose aircraft are left alone get no cap either: a base of class 7 keeps its 6
    // aircraft from MakeUnit while aircraftMax stays 0. Elsewhere the cap equals the new count,
    // such as 8 for port 1. The test relies on the aircraft types being numbered from KIND_ZERO
    // upwards, above the ships and bases.
    bool aircraftKept = c.kind >= KIND_ZERO || (c.kind == KIND_BASE && c.unitClass > CLASS_STRONGPOINT);
    EXPECT_EQ(unit.aircraftMax, aircraftKept ? 0 : c.expected.aircraft) << c.what;
  }
}

TEST(RefitUnit, RestoresValuesButNotTheMaximum) {
  Unit cruiser = MakeUnit(KIND_CRUISER, CLASS_JP_HEAVY_CRUISER);
  SetUnitStats(cruiser);
  Unit before = cruiser;
  RefitUnit(cruiser);
  ExpectStats(cruiser, Of(before), "a fresh class 12 cruiser is unchanged by the refit");

  Unit battleship = MakeUnit(KIND_BATTLESHIP, CLASS_JP_BATTLESHIP);
  // 77 is neither the class's 120 nor the current 10, so any write to hpMax by the refit would
  // show. The refit thus lifts hp to 120, past the stored maximum.
  battleship.hp = 10;
  battleship.hpMax = 77;
  RefitUnit(battleship);
  EXPECT_EQ(battleship.hp, 120);
  EXPECT_EQ(battleship.hpMax, 77);
  SetUnitStats(battleship);
  EXPECT_EQ(battleship.hpMax, 120);

  // The two classes whose movement differs between the refit and the full statistics.
  Unit asiatic = MakeUnit(KIND_BATTLESHIP, CLASS_US_ASIATIC_FLEET, 1);
  // The refit gives 3 here, where SetUnitStats gives 4; for the fast battleship below it is the
  // other way round, 4 against 3.
  RefitUnit(asiatic);
  EXPECT_EQ(asiatic.movement, 3);
  Unit fast = MakeUnit(KIND_BATTLESHIP, CLASS_JP_FAST_BATTLESHIP);
  RefitUnit(fast);
  EXPECT_EQ(fast.movement, 4);
  EXPECT_EQ(fast.aircraft, 4);
  EXPECT_EQ(fast.aircraftMax, 4);

  Unit marker = MakeUnit(KIND_ZERO, 12, 1);
  Unit markerBefore = marker;
  // Only the eight fields of Stats are compared, so this says nothing of hpMax or aircraftMax.
  RefitUnit(marker);
  ExpectStats(marker, Of(markerBefore), "aircraft types are left alone");
}

TEST(RefitUnit, TopsUpAircraftByController) {
  struct Case {
    uint32_t control;
    int32_t aircraftAfter, capAfter, secondAircraft, secondCap;
  } cases[] = {
      {0x00, 5, 5, 5, 5},  // the player's unacted carrier: + 3, and the cap follows
      {0x10, 6, 6, 6, 6},  // acted: + 5, stops at the cap
      {0x01, 6, 6, 6, 6},  // the computer's
  };
  for (const Case& c : cases) {
    Unit carrier = MakeUnit(KIND_CARRIER, CLASS_US_FLEET_CARRIER, c.control);
    carrier.aircraft = 2;
    // Set by hand, because MakeUnit leaves the cap at zero and SetUnitStats is not called here.
    carrier.aircraftMax = 6;
    RefitUnit(carrier);
    EXPECT_EQ(carrier.aircraft, c.aircraftAfter) << c.control;
    EXPECT_EQ(carrier.aircraftMax, c.capAfter) << c.control;
    // The second refit shows that a lowered cap lasts: in the first case 2 + 3 gives 5 and the cap
    // drops from 6 to 5, so another + 3 is held at 5. In the acted case 2 + 5 would be 7 and stops
    // at 6.
    RefitUnit(carrier);
    EXPECT_EQ(carrier.aircraft, c.secondAircraft) << c.control;
    EXPECT_EQ(carrier.aircraftMax, c.secondCap) << c.control;
  }

  Unit port = MakeUnit(KIND_BASE, CLASS_PORT_1);
  SetUnitStats(port);
  // One short of the cap of 8, so the top-up reaches the cap and must not lower it, while hp
  // returns from 3 to 50 in one refit.
  port.aircraft = 7;
  port.hp = 3;
  RefitUnit(port);
  EXPECT_EQ(port.aircraft, 8);
  EXPECT_EQ(port.aircraftMax, 8);
  EXPECT_EQ(port.hp, 50);
}

// Points grow in step with level: port 1 is worth 10 a level, so 30 at level 3. Losses of side 0
// credit vpAllied and those of side 1 vpJapan. The zero rows are classes paired with the opposite
// side, and an aircraft type, which pay nobody.
TEST(AwardVictoryPoints, CreditsTheSideOpposingTheOrderOfBattleSide) {
  struct Case {
    int32_t side, kind, unitClass, level, japan, allied;
  } cases[] = {
      {0, KIND_BASE, 0, 3, 0, 30},        {0, KIND_BASE, 1, 1, 0, 6},         {0, KIND_BASE, 2, 2, 0, 6},
      {0, KIND_CRUISER, 12, 1, 0, 1},     {0, KIND_CARRIER, 4, 2, 0, 10},     {0, KIND_CARRIER, 5, 1, 0, 3},
      {0, KIND_BATTLESHIP, 9, 1, 0, 6},   {0, KIND_BATTLESHIP, 10, 1, 0, 4}, {0, KIND_BATTLESHIP, 11, 3, 0, 9},
      {1, KIND_BASE, 0, 1, 10, 0},        {1, KIND_CRUISER, 7, 2, 2, 0},      {1, KIND_CARRIER, 3, 3, 12, 0},
      {1, KIND_CARRIER, 2, 1, 4, 0},      {1, KIND_BATTLESHIP, 6, 1, 3, 0},  {1, KIND_CRUISER, 12, 3, 0, 0},
      {0, KIND_CRUISER, 7, 3, 0, 0},      {1, KIND_ZERO, 12, 3, 0, 0},
  };
  for (const Case& c : cases) {
    // Fresh for each case, since the points would otherwise add up from row to row.
    GameData data;
    Unit unit = MakeUnit(c.kind, c.unitClass, static_cast<uint32_t>(c.side));
    unit.owner = 1 - c.side;  // a base that has changed hands still counts for its own side
    AwardVictoryPoints(data, unit, c.level);
    EXPECT_EQ(data.vpJapan, c.japan) << c.side << " " << c.kind << " " << c.unitClass;
    EXPECT_EQ(data.vpAllied, c.allied) << c.side << " " << c.kind << " " << c.unitClass;
  }
}

TEST(SetUnitStats, LateAlliedCarriersComeIntoPlayAsCarriers) {
  GameData data;
  BuildOrderOfBattle(data);
  for (int i = 3; i <= 10; ++i) {
    Unit& carrier = data.units[i];
    // Class numbers are shared between kinds: the number that means a strongpoint on a base gives
    // a carrier the US fleet carrier's values.
    EXPECT_EQ(carrier.unitClass, CLASS_STRONGPOINT);
    EXPECT_EQ(carrier.hp, 80) << i;
    EXPECT_EQ(carrier.movement, 3) << i;
    EXPECT_EQ(carrier.aircraftMax, 6) << i;
    RefitUnit(carrier);
    EXPECT_EQ(carrier.aircraft, 6) << i;
  }
}

}  // namespace
