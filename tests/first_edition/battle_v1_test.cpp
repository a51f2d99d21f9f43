// The first edition's battle: its 34 calls, the facings, the surprises and
// the parking after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "first_edition/battle_v1.h"
#include "fixture_v1.h"
#include "game/battle_fixture.h"
#include "game/cp932_literal.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace first_edition;
using namespace fixture_v1;
using battle_fixture::Message;
using battle_fixture::Question;
using battle_fixture::SeedDice;
using testing_support::ScriptedHost;

class BattleV1Test : public ::testing::Test {
 protected:
  // Runs the battle to its end; the number of calls it took.
  int32_t Fight(Unit& attacker, Unit& defender) {
    for (int32_t call = 1; call < 100; ++call)
      if (ResolveBattleV1(data, host, attacker, defender) == FINISHED) return call;
    return -1;
  }
  bool Has(const std::string& line) const { return std::find(host.log.begin(), host.log.end(), line) != host.log.end(); }
  bool Mentions(const std::string& part) const {
    return std::any_of(host.log.begin(), host.log.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  GameData data = NewGameV1();
  ScriptedHost host;
};

// Two carriers without aircraft: no strike, no dice, only the steps.
TEST_F(BattleV1Test, ABattleTakesThirtyFourCalls) {
  Unit& attacker = Place(data, AKAGI, 5, 5);
  Unit& defender = Place(data, ENTERPRISE, 6, 5);
  attacker.aircraft = defender.aircraft = 0;
  defender.control = CONTROL_CPU;
  for (int32_t call = 1; call <= 33; ++call) {
    ASSERT_EQ(ResolveBattleV1(data, host, attacker, defender), GOING_ON) << call;
    if (call == 1) {
      EXPECT_EQ(attacker.status, STATUS_IN_BATTLE);
      EXPECT_EQ(attacker.facing, 3);
      EXPECT_EQ(defender.facing, 1);
    }
  }
  EXPECT_EQ(attacker.status, STATUS_ACTIVE);
  EXPECT_EQ(ResolveBattleV1(data, host, attacker, defender), FINISHED);
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.battle.battleTicks, 0);
  EXPECT_EQ(attacker.facing, 0);
  EXPECT_EQ(defender.facing, 2);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(attacker.returnTurn, data.turn);
  EXPECT_EQ(attacker.x, 5);  // nobody's return turn lies ahead: both stay
}

TEST_F(BattleV1Test, TheUnitsFaceEachOther) {
  struct Case {
    int32_t ax, ay, dx, dy, attackerFacing, defenderFacing;
  };
  for (const Case c : {Case{5, 6, 5, 5, 0, 2}, Case{5, 5, 5, 6, 2, 0}, Case{4, 5, 5, 5, 3, 1}, Case{6, 5, 5, 5, 1, 3}}) {
    Unit& attacker = Place(data, AKAGI, c.ax, c.ay);
    Unit& defender = Place(data, ENTERPRISE, c.dx, c.dy);
    ResolveBattleV1(data, host, attacker, defender);
    EXPECT_EQ(attacker.facing, c.attackerFacing);
    EXPECT_EQ(defender.facing, c.defenderFacing);
    AbandonBattleV1(data);
  }
}

// A ship attacking a base with aircraft rolls for a night movement: on 1 to 3
// the base does not strike, on 4 to 6 it strikes first (its box owned by the
// main window).
TEST_F(BattleV1Test, ANightMovementSparesAShipTheBasesStrike) {
  for (int32_t die : {3, 4}) {
    SCOPED_TRACE(die);
    data = NewGameV1();
    host = ScriptedHost{};
    Unit& cruiser = Place(data, FURUTAKA, 1, 8);
    Unit& base = data.units[PALMYRA];
    SeedDice(data, {die});
    Fight(cruiser, base);
    EXPECT_EQ(Has(Message("夜間移動"_sj, "古鷹級重巡洋艦が夜間移動に成功しました。"_sj)), die <= 3);
    EXPECT_EQ(Has(std::string("message owned|") + "航空攻撃"_sj + "|" + "パルミラの航空攻撃が開始されます。"_sj), die > 3);
    EXPECT_TRUE(Has(Message("砲撃"_sj, "古鷹級重巡洋艦の砲撃戦が開始されます。"_sj)));
    EXPECT_EQ(base.returnTurn, data.turn);
  }
}

// From turn 3, an Allied unit attacking a Japanese base or carrier with
// aircraft rolls for a dive-bomb surprise, twice in a game at most, counted
// whatever the die shows.
TEST_F(BattleV1Test, TheAlliesMayDiveBombTwiceAGameFromTurnThree) {
  struct Case {
    int32_t turn, attempts, die;
    bool surprise;
    int32_t attemptsAfter;
  };
  const Case cases[] = {{2, 0, 1, false, 0}, {3, 0, 1, true, 1}, {3, 1, 4, false, 2}, {3, 2, 1, false, 2},
                        {10, 1, 3, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn * 100 + c.attempts * 10 + c.die);
    data = NewGameV1();
    host = ScriptedHost{};
    data.turn = c.turn;
    data.diveBombAttempts = c.attempts;
    Unit& attacker = Place(data, ENTERPRISE, 5, 7);
    attacker.control = CONTROL_CPU;
    Unit& defender = Place(data, AKAGI, 5, 5);
    defender.control = CONTROL_ACTED;
    SeedDice(data, {c.die});
    Fight(attacker, defender);
    EXPECT_EQ(Has(Message("連合軍奇襲"_sj, "敵機直上、急降下する。"_sj)), c.surprise);
    EXPECT_EQ(Mentions("赤城・加賀の航空攻撃が開始されます。"_sj), !c.surprise);
    EXPECT_EQ(data.diveBombAttempts, c.attemptsAfter);
    if (c.surprise) {
      EXPECT_EQ(host.log[1], "movie 1");
    }
  }
}

// An Allied cruiser attacking a Japanese base from turn 3 makes both rolls,
// the dive-bomb roll first; a successful night movement shows only its own box.
TEST_F(BattleV1Test, BothRollsComeInTheirOrder) {
  struct Case {
    int32_t diveDie, nightDie;
    bool night, surprise;
  };
  for (const Case c : {Case{1, 2, true, false}, Case{1, 5, false, true}, Case{5, 5, false, false}}) {
    SCOPED_TRACE(c.diveDie * 10 + c.nightDie);
    data = NewGameV1();
    host = ScriptedHost{};
    data.turn = 3;
    Unit& attacker = Place(data, PENSACOLA, 5, 7);
    attacker.control = CONTROL_CPU;
    Unit& defender = data.units[WAKE];
    defender.control = CONTROL_ACTED;
    SeedDice(data, {c.diveDie, c.nightDie});
    Fight(attacker, defender);
    EXPECT_EQ(Has(Message("夜間移動"_sj, "ペンサコラ級が夜間移動に成功しました。"_sj)), c.night);
    EXPECT_EQ(Has(Message("連合軍奇襲"_sj, "敵機直上、急降下する。"_sj)), c.surprise);
    EXPECT_EQ(Mentions("ウェークの航空攻撃が開始されます。"_sj), !c.night && !c.surprise);
    EXPECT_EQ(data.diveBombAttempts, 1);
  }
}

// The player is asked while he has no gun surprise in hand; after a yes he is
// not asked again until an Allied surprise has cleared it.
TEST_F(BattleV1Test, ThePlayersGunSurpriseAndTheAlliesAnswer) {
  Unit& ship = Place(data, FURUTAKA, 5, 5);
  Unit& enemy = Place(data, NORTH_CAROLINA, 5, 6);
  enemy.control = CONTROL_CPU;
  host.answers = {0};
  Fight(ship, enemy);
  EXPECT_TRUE(Has(Question("砲撃"_sj, "砲戦で奇襲を行いますか？"_sj, false)));
  EXPECT_TRUE(Has(Message("砲撃"_sj, "ノースカロライナ・ワシントンの砲撃戦が開始されます。"_sj)));
  EXPECT_EQ(data.gunSurpriseUsed, 0);

  host = ScriptedHost{};
  host.answers = {1};
  Place(data, FURUTAKA, 5, 5);
  Place(data, NORTH_CAROLINA, 5, 6);
  Fight(ship, enemy);
  EXPECT_EQ(host.log[1], "movie 2");
  EXPECT_TRUE(Has(Message("日本軍奇襲"_sj, "古鷹級重巡洋艦が奇襲します。"_sj)));
  EXPECT_FALSE(Mentions("ノースカロライナ・ワシントンの砲撃戦が開始されます。"_sj));
  EXPECT_EQ(data.gunSurpriseUsed, 1);

  host = ScriptedHost{};
  Place(data, FURUTAKA, 5, 5);
  Place(data, NORTH_CAROLINA, 5, 6);
  Fight(ship, enemy);
  EXPECT_FALSE(Mentions("砲戦で奇襲を行いますか？"_sj));

  // Only while the player holds his surprise do the Allies roll for theirs.
  for (int32_t die : {4, 2}) {
    SCOPED_TRACE(die);
    host = ScriptedHost{};
    Place(data, FURUTAKA, 5, 5);
    Place(data, NORTH_CAROLINA, 5, 6);
    ship.control = CONTROL_ACTED;
    SeedDice(data, {die});
    Fight(enemy, ship);
    EXPECT_EQ(Has(Message("連合軍奇襲"_sj, "ノースカロライナ・ワシントンの奇襲を受けました。"_sj)), die <= 3);
    EXPECT_EQ(Mentions("古鷹級重巡洋艦の砲撃戦が開始されます。"_sj), die > 3);
  }
  EXPECT_EQ(data.gunSurpriseUsed, 0);
  EXPECT_EQ(host.log[0], "movie 1");
}

// Who strikes: a base or carrier without aircraft never as defender, a
// carrier without aircraft never as attacker, a base without aircraft by guns.
TEST_F(BattleV1Test, UnitsWithoutAircraft) {
  Unit& base = data.units[WAKE];
  base.aircraft = 0;
  Unit& carrier = Place(data, ENTERPRISE, 5, 7);
  carrier.control = CONTROL_CPU;
  carrier.aircraft = 0;
  Fight(base, carrier);
  EXPECT_TRUE(Has(Message("砲撃"_sj, "ウェークの砲撃戦が開始されます。"_sj)));
  EXPECT_FALSE(Mentions("エンタープライズ・サラトガの"_sj));
  // The base fired, so it withdrew off the board; it keeps the current turn.
  EXPECT_EQ(base.x, PARK_ALLIED);
  EXPECT_EQ(base.returnTurn, data.turn);
  EXPECT_EQ(carrier.returnTurn, data.turn);
}

// After a battle in the Allied step a Japanese ship sent away is parked at
// 1000: its control value carries the acted flag then.
TEST_F(BattleV1Test, ShipsSentAwayAreParkedByTheirWholeControlValue) {
  for (uint32_t control : {CONTROL_PLAYER, CONTROL_ACTED}) {
    data = NewGameV1();
    host = ScriptedHost{};
    Unit& ship = Place(data, FURUTAKA, 5, 5);
    ship.control = control;
    ship.hp = 1;
    Unit& enemy = Place(data, NORTH_CAROLINA, 5, 6);
    enemy.control = CONTROL_CPU;
    enemy.gunnery = 1;
    ship.gunnery = 7;
    host.answers = {0};
    Fight(enemy, ship);
    EXPECT_GT(ship.returnTurn, data.turn);
    EXPECT_EQ(ship.x, control == CONTROL_PLAYER ? PARK_JAPAN : PARK_ALLIED);
    EXPECT_EQ(enemy.x, PARK_ALLIED);
    EXPECT_EQ(ship.facing, 0);
  }
}

}  // namespace
