#include "game/battle_sequence.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/cp932_literal.h"
#include "game/game_state.h"
#include "game/strike_outcome.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace battle_fixture;
using testing_support::ScriptedHost;

// Calls the battle until it returns 1; the number of calls it took.
int RunBattle(GameData& data, Host& host, Unit& attacker, Unit& defender, int limit = 1000) {
  for (int call = 1; call <= limit; ++call)
    if (ResolveBattle(data, host, attacker, defender) == 1) return call;
  return -1;
}

struct BattleTest : ::testing::Test {
  GameData data = NewBoard();
  ScriptedHost host;
};

TEST_F(BattleTest, UnitsTurnTowardsEachOther) {
  struct Case {
    int32_t ax, ay, dx, dy;
    int32_t attackerFacing, defenderFacing;
  } cases[] = {
      {5, 7, 5, 6, 0, 2}, {5, 6, 5, 7, 2, 0}, {6, 6, 5, 6, 1, 3}, {4, 6, 5, 6, 3, 1}, {4, 7, 5, 6, 3, 1},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, FURUTAKA, c.ax, c.ay);
    Unit& defender = Place(data, PENSACOLA, c.dx, c.dy);
    EXPECT_EQ(ResolveBattle(data, host, attacker, defender), -1);
    EXPECT_EQ(attacker.facing, c.attackerFacing);
    EXPECT_EQ(defender.facing, c.defenderFacing);
    EXPECT_EQ(attacker.status, STATUS_IN_BATTLE);
    EXPECT_EQ(defender.status, STATUS_IN_BATTLE);
    EXPECT_EQ(data.battle.battleStep, 2);
  }
}

TEST_F(BattleTest, AGunneryDuelFromFirstCallToLast) {
  Unit& attacker = Place(data, FURUTAKA, 5, 7);
  Unit& defender = Place(data, PENSACOLA, 5, 6);
  // The defender's miss, then the attacker's miss (gunnery 2 of both: dice of 1).
  SeedDice(data, {1, 1});
  int calls = RunBattle(data, host, attacker, defender);
  // 0, 2, 7, then 30 in step 4, 8 in step 9, 3, 8, 8 in step 5, 8 in step 10, 6, 29 leaving, 12.
  EXPECT_EQ(calls, 1 + 1 + 1 + 30 + 8 + 1 + 1 + 8 + 8 + 1 + 29 + 1);
  EXPECT_EQ(host.Calls("movie"), (std::vector<std::string>{"movie 6", "movie 2"}));
  EXPECT_EQ(host.Calls("water"), (std::vector<std::string>{"water 30 scale 0.50", "water 14 scale 0.50"}));
  EXPECT_EQ(host.Calls("smoke"), (std::vector<std::string>{"smoke 30 frame 20 scale 3.00 pitch 200 roll 200",
                                                           "smoke 14 frame 20 scale 3.00 pitch 200 roll 200"}));
  EXPECT_EQ(host.messages.front(), Named("%sの砲撃戦が開始されます。"_sj, defender));
  // Both fired, so both withdraw for the rest of the turn.
  for (const Unit* unit : {&attacker, &defender}) {
    EXPECT_EQ(unit->status, STATUS_OFF);
    EXPECT_EQ(unit->returnTurn, 2);
    EXPECT_EQ(unit->leaveTicks, 0);
  }
  EXPECT_EQ(attacker.x, PARK_JAPAN);
  EXPECT_EQ(defender.x, PARK_ALLIED);
  EXPECT_EQ(attacker.facing, 0);
  EXPECT_EQ(defender.facing, 2);
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.battle.battleTicks, 0);
}

}  // namespace
