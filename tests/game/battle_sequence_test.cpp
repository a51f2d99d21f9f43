/*
 * Drives the battle one ResolveBattle call at a time and checks the step, the units and the host's
 * log after the calls that matter. Each test places two units on a new board, fixes the dice or
 * chits it depends on, and calls until a given step or the end. The defender's strike is resolved
 * in the call made at step 2 and the attacker's in the one made at step 3; the steps between them
 * only show the result. So dice for a strike must be seeded before its step is called, and the
 * call counts pin the length of the show.
 */
#include "game/battle_sequence.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/cp932_literal.h"
#include "game/game_state.h"
#include "game/strike_outcome.h"
#include "game/support_chits.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace battle_fixture;
using testing_support::ScriptedHost;

// Calls the battle until it returns 1; the number of calls it took.
int RunBattle(GameData& data, Host& host, Unit& attacker, Unit& defender, int limit = 1000) {
  // The limit turns a battle that never finishes into a -1, which fails the caller's check instead
  // of hanging the test run.
  for (int call = 1; call <= limit; ++call)
    if (ResolveBattle(data, host, attacker, defender) == FINISHED) return call;
  return -1;
}

// Calls the battle while it is in step; the number of calls spent there.
int CallsInStep(GameData& data, Host& host, Unit& attacker, Unit& defender, int32_t step) {
  // The step is read before each call, so the call that leaves the step is counted too. A battle
  // that is not in the step gives 0, and one stuck in it gives 1000, which no expected count
  // matches.
  int calls = 0;
  while (data.battle.battleStep == step && calls < 1000) {
    ResolveBattle(data, host, attacker, defender);
    ++calls;
  }
  return calls;
}

// Calls the battle until it reaches step; the number of calls that took.
int CallsUntilStep(GameData& data, Host& host, Unit& attacker, Unit& defender, int32_t step) {
  // Stops as soon as the step is entered, before any of its own work is done. That is the moment
  // to seed dice for it, and it lets the counts of successive stretches be added up without a gap
  // or an overlap.
  int calls = 0;
  while (data.battle.battleStep != step && calls < 1000) {
    ResolveBattle(data, host, attacker, defender);
    ++calls;
  }
  return calls;
}

// The tests that loop over cases declare their own data and host, which hide these two, so no
// parked unit, used die or log line passes from one case to the next.
struct BattleTest : ::testing::Test {
  GameData data = NewBoard();
  ScriptedHost host;
};

// Facing 0 looks towards smaller y, 2 towards larger y, 1 towards smaller x and 3 towards larger
// x, and the two units differ by 2. On a diagonal x decides: from (4,7) to (5,6) the attacker gets
// 3, not 0. One call does all of this and moves the battle on to step 2.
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
    EXPECT_EQ(ResolveBattle(data, host, attacker, defender), GOING_ON);
    EXPECT_EQ(attacker.facing, c.attackerFacing);
    EXPECT_EQ(defender.facing, c.defenderFacing);
    EXPECT_EQ(attacker.status, STATUS_IN_BATTLE);
    EXPECT_EQ(defender.status, STATUS_IN_BATTLE);
    EXPECT_EQ(data.battle.battleStep, 2);
  }
}

// The whole course of a duel in 90 calls. A miss still plays its movie, water and smoke, so
// neither the show nor the withdrawal depends on a hit.
TEST_F(BattleTest, AGunneryDuelFromFirstCallToLast) {
  Unit& attacker = Place(data, FURUTAKA, 5, 7);
  Unit& defender = Place(data, PENSACOLA, 5, 6);
  // The defender's miss, then the attacker's miss (gunnery 2 of both: dice of 1).
  SeedDice(data, {1, 1});
  int calls = RunBattle(data, host, attacker, defender);
  // 0, 2, 7, then 30 in step 4, 8 in step 9, 3, 8, 8 in step 5, 8 in step 10, 6, 29 leaving, 12.
  EXPECT_EQ(calls, 1 + 1 + 1 + 30 + 8 + 1 + 1 + 8 + 8 + 1 + 29 + 1);
  EXPECT_EQ(host.Calls("movie"), (std::vector<std::string>{"movie 6", "movie 2"}));
  // The effects belong to the target: unit 30, the attacker, comes first because the defender
  // fires first.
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
  // Both must be back at 0, since the next battle reads its starting point from them.
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.battle.battleTicks, 0);
}

// The length of a flight follows the straight distance, not the direction: 32 calls to a
// neighbour, 44 on a diagonal (about 1.4 squares) and 73 over two squares.
TEST_F(BattleTest, AFlightTakesItsCallsByDistance) {
  struct Case {
    int32_t dx, dy;
    int calls;
  } cases[] = {{1, 0, 32}, {-1, 0, 32}, {0, 1, 32}, {0, -1, 32}, {1, 1, 44}, {-1, 1, 44}, {2, 0, 73}, {0, -2, 73}};
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, PENSACOLA, 7 + c.dx, 7 + c.dy);
    Unit& defender = Place(data, AKAGI, 7, 7);  // a carrier with aircraft strikes first
    CallsUntilStep(data, host, attacker, defender, 4);
    Unit& flier = data.units[data.battle.strikeAircraftUnit];
    EXPECT_EQ(flier.inFlight, 1);
    // A square is 20 units wide in flight coordinates, so the striker's x of 7 gives 140.
    EXPECT_EQ(flier.flightX, 140.0f);
    EXPECT_EQ(flier.x, 7);
    EXPECT_EQ(CallsInStep(data, host, attacker, defender, 4), c.calls) << c.dx << "," << c.dy;
    EXPECT_EQ(flier.x, PARK_AIRCRAFT);
    EXPECT_EQ(flier.y, PARK_AIRCRAFT);
    EXPECT_EQ(flier.flightZ, 2000.0f);
    // The parked aircraft keeps its flag, so inFlight alone does not tell whether a flight is
    // under way; its position does.
    EXPECT_EQ(flier.inFlight, 1);
    EXPECT_EQ(host.Calls("smoke"), (std::vector<std::string>{"smoke 14 frame 20 scale 3.00 pitch 200 roll 200"}));
  }
}

// Both strikes of a carrier battle, a light one and a heavy one, in 116 calls: each flight takes
// 32 calls where the gunnery duel has 30 and 8.
TEST_F(BattleTest, AnAirBattleFromFirstCallToLast) {
  Unit& attacker = Place(data, AKAGI, 5, 7);
  Unit& defender = Place(data, LEXINGTON, 5, 6);
  defender.aircraft = 2;
  // A value of 0 still rolls one anti-aircraft die; the tests that want none set -1.
  defender.aaDice = 0;
  attacker.aircraft = 4;
  attacker.aaDice = 0;
  int calls = CallsUntilStep(data, host, attacker, defender, 2);
  // The defender's strike: patrol die, one anti-aircraft die, two bombing dice; no loss, no hit.
  SeedDice(data, {6, 6, 6, 6});
  calls += CallsUntilStep(data, host, attacker, defender, 4);
  EXPECT_EQ(data.battle.strikeAircraftUnit, 50);  // SBD
  // The striking aircraft takes its ship's facing and the opposing one looks back at it.
  EXPECT_EQ(data.units[50].facing, 2);
  EXPECT_EQ(data.units[49].facing, 0);
  calls += CallsUntilStep(data, host, attacker, defender, 3);
  // The attacker's strike: one anti-aircraft die and four hits.
  SeedDice(data, {6, 1, 1, 1, 1});
  calls += CallsUntilStep(data, host, attacker, defender, 5);
  EXPECT_EQ(data.battle.strikeAircraftUnit, 51);  // a heavy run flies the torpedo bombers
  EXPECT_EQ(data.units[51].facing, 0);
  EXPECT_EQ(data.units[52].facing, 2);
  calls += RunBattle(data, host, attacker, defender);
  EXPECT_EQ(calls, 1 + 1 + 1 + 32 + 8 + 1 + 1 + 32 + 8 + 1 + 29 + 1);

  // The whole log is compared, so an additional, missing or reordered message, movie or smoke
  // fails here. The smoke over a target follows all the messages of the strike, as the result is
  // settled before it is shown.
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "message owned|"_sj + std::string("航空攻撃"_sj) + "|" +
                              Named("%sの航空攻撃が開始されます。"_sj, defender),
                          "movie 5",
                          Message(Named("%s迎撃"_sj, attacker), Named("%s直掩戦闘機隊による迎撃"_sj, attacker)),
                          Message(Named("%s対空射撃"_sj, attacker), Named("%sによる対空射撃"_sj, attacker)),
                          AntiAircraftLoss(defender, attacker, "０"_sj),
                          Message("損害"_sj, Named("%sへの損害は軽微です。"_sj, attacker)),
                          "smoke 19 frame 20 scale 3.00 pitch 200 roll 200",
                          Message("航空攻撃"_sj, Named("%sの航空攻撃が開始されます。"_sj, attacker)),
                          "movie 1",
                          Message(Named("%s対空射撃"_sj, defender), Named("%sによる対空射撃"_sj, defender)),
                          AntiAircraftLoss(attacker, defender, "０"_sj),
                          Message("損害"_sj, Named("%sへ魚雷が命中しました。"_sj, defender)),
                          Message("艦載機喪失"_sj, Named("損傷により%sは全ての艦載機を失いました"_sj, defender)),
                          Message("損害確定"_sj, Named("%sが中破しました。２ターン後に再登場します。"_sj, defender)),
                          "smoke 0 frame 20 scale 3.00 pitch 200 roll 200",
                      }));
  EXPECT_EQ(data.movieIndex, 1);
  EXPECT_EQ(data.vpJapan, 8 + 4);
  // Both leave: the damaged carrier, and the striker that stripped it of its aircraft.
  EXPECT_EQ(attacker.returnTurn, 2);
  // The board is at turn 1: moderate damage keeps a ship away for two turns (1 + 2 = 3), while the
  // attacker's withdrawal costs it one (1 + 1 = 2).
  EXPECT_EQ(defender.returnTurn, 3);
  for (const Unit* unit : {&attacker, &defender}) EXPECT_EQ(unit->status, STATUS_OFF);
  EXPECT_EQ(attacker.x, PARK_JAPAN);
  EXPECT_EQ(defender.x, PARK_ALLIED);
}

// Movies stand for strikes here, in the order in which they are made, so a list with one entry
// means that one side did not strike, and an empty one that neither did.
TEST_F(BattleTest, WhoStrikesWhom) {
  struct Case {
    const char* what;
    int32_t attacker, defender;
    int32_t attackerAircraft;
    std::vector<std::string> movies;
  } cases[] = {
      {"cruisers", FURUTAKA, PENSACOLA, 0, {"movie 6", "movie 2"}},
      {"a cruiser attacks a carrier: nobody fires guns at a carrier", FURUTAKA, LEXINGTON, 0, {"movie 5"}},
      {"a carrier attacks a cruiser, which does not fire first", AKAGI, PENSACOLA, 4, {"movie 1"}},
      {"a carrier without aircraft attacks a cruiser", AKAGI, PENSACOLA, 0, {}},
      {"a battleship with aircraft makes no first air strike", PENSACOLA, 23, 0, {"movie 2", "movie 6"}},
      {"a cruiser attacks a base without aircraft", FURUTAKA, SAMOA, 0, {"movie 2"}},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, c.attacker, 5, 7);
    Unit& defender = Place(data, c.defender, 5, 6);
    attacker.aircraft = c.attackerAircraft;
    // Without anti-aircraft dice, a generator state that has not moved proves that no strike was
    // resolved at all.
    attacker.aaDice = defender.aaDice = -1;
    if (defender.kind == KIND_BASE) defender.aircraft = 0;
    uint32_t noDice = data.random.state();
    EXPECT_GT(RunBattle(data, host, attacker, defender), 0) << c.what;
    EXPECT_EQ(host.Calls("movie"), c.movies) << c.what;
    if (c.movies.empty()) {
      EXPECT_TRUE(host.Calls("smoke").empty()) << c.what;
      EXPECT_TRUE(host.Calls("water").empty()) << c.what;
      EXPECT_EQ(data.random.state(), noDice) << c.what;
    }
  }
}

// The defender makes the first strike in each case, so its camp decides. Movie and aircraft go by
// camp and by carrier or base; a heavy run of a carrier changes the aircraft but not the movie. A
// rebel carrier flies as a Japanese one.
TEST_F(BattleTest, TheStrikersCampChoosesTheMovieAndTheFlier) {
  struct Case {
    const char* what;
    int32_t attacker, defender;
    int32_t defenderCamp;
    std::initializer_list<int32_t> dice;  // a night-move die against a base, then four bombing dice
    int32_t movie, flier, opposing;
  } cases[] = {
      {"Japanese carrier", PENSACOLA, AKAGI, CAMP_JAPAN, {6, 6, 6, 6}, 1, 49, 50},
      {"Japanese carrier, heavy run", PENSACOLA, AKAGI, CAMP_JAPAN, {1, 1, 1, 1}, 1, 51, 52},
      {"rebel carrier", PENSACOLA, AKAGI, CAMP_REBEL, {6, 6, 6, 6}, 1, 49, 50},
      {"Japanese base", PENSACOLA, RABAUL, CAMP_JAPAN, {6, 6, 6, 6, 6}, 3, 53, 54},
      {"Allied carrier", FURUTAKA, LEXINGTON, CAMP_ALLIED, {6, 6, 6, 6}, 5, 50, 49},
      {"Allied carrier, heavy run", FURUTAKA, LEXINGTON, CAMP_ALLIED, {1, 1, 1, 1}, 5, 52, 51},
      {"Allied base", FURUTAKA, SAMOA, CAMP_ALLIED, {6, 6, 6, 6, 6}, 4, 54, 53},
      {"Allied base held by the Japanese", PENSACOLA, COOKTOWN, CAMP_ALLIED, {6, 6, 6, 6, 6}, 4, 54, 53},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, c.attacker, 4, 6);
    Unit& defender = Place(data, c.defender, 5, 6);
    defender.camp = c.defenderCamp;
    if (c.defender == COOKTOWN) {
      // Owner and control say Japan while the camp stays Allied: movie 4 and aircraft 54 show that
      // the camp is what counts.
      defender.owner = SIDE_JAPAN;
      defender.control = CONTROL_PLAYER;
    }
    defender.aircraft = 4;
    attacker.aaDice = -1;
    SeedDice(data, c.dice);
    CallsUntilStep(data, host, attacker, defender, 4);
    EXPECT_EQ(host.Calls("movie"), (std::vector<std::string>{"movie " + std::to_string(c.movie)})) << c.what;
    EXPECT_EQ(data.movieIndex, c.movie) << c.what;
    EXPECT_EQ(data.battle.strikeAircraftUnit, c.flier) << c.what;
    EXPECT_EQ(data.battle.counterAircraftUnit, c.opposing) << c.what;
    EXPECT_EQ(data.units[c.flier].facing, 1) << c.what;  // the defender's facing
    EXPECT_EQ(data.units[c.opposing].facing, 3) << c.what;
    EXPECT_EQ(data.units[c.flier].flightX, 100.0f) << c.what;
    EXPECT_EQ(data.units[c.flier].flightZ, 120.0f) << c.what;
  }
}

// The cruiser slips past on a 3 and fails on a 4, and only then does the base fly its strike. In
// both cases the base keeps its square and its turn, as it does not withdraw like a ship.
TEST_F(BattleTest, ACruiserMayGetPastABaseByNight) {
  for (int32_t die : {3, 4}) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, FURUTAKA, 5, 7);
    Unit& base = data.units[SAMOA];
    attacker.aaDice = -1;
    SeedDice(data, {die});
    CallsUntilStep(data, host, attacker, base, 7);
    bool night = die == 3;
    EXPECT_EQ(host.log[0] == Message("夜間移動"_sj, Named("%sが夜間移動に成功しました。"_sj, attacker)), night) << die;
    EXPECT_EQ(host.Calls("movie"), night ? std::vector<std::string>{} : std::vector<std::string>{"movie 4"}) << die;
    RunBattle(data, host, attacker, base);
    EXPECT_EQ(base.status, STATUS_ACTIVE);
    EXPECT_EQ(base.returnTurn, 1);
    EXPECT_EQ(base.x, 1);
  }
}

// With no strike to show, the battle runs through in 14 calls instead of 90, and since neither
// unit fired, neither withdraws.
TEST_F(BattleTest, DuringPeaceTalksALoyalUnitAndAnAlliedOneOnlyTurn) {
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  Unit& attacker = Place(data, FURUTAKA, 5, 7);
  Unit& defender = Place(data, PENSACOLA, 5, 6);
  uint32_t noDice = data.random.state();
  // 0, 2, 7, 4, then the pause of step 9 until the fresh wait counter reaches 8, 3, 8, 5, 10, 6, 12.
  EXPECT_EQ(RunBattle(data, host, attacker, defender), 1 + 1 + 1 + 1 + 4 + 1 + 1 + 1 + 1 + 1 + 1);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(data.random.state(), noDice);
  EXPECT_EQ(attacker.x, 5);
  EXPECT_EQ(defender.x, 5);
}

TEST_F(BattleTest, ARebelStrikeThatBreaksTheTalksWindsTheBattleUp) {
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  data.gameState = STATE_CPU_STEP;
  Unit& rebel = Place(data, ISE, 5, 7);
  rebel.camp = CAMP_REBEL;
  rebel.control = CONTROL_CPU;
  Unit& allied = Place(data, NORTH_CAROLINA, 5, 6);
  CallsUntilStep(data, host, rebel, allied, 3);
  EXPECT_TRUE(host.Calls("movie").empty());  // the Allied ship makes no first strike
  SeedDice(data, {6, 1});
  // The battle is already wound up inside this call, yet it returns GOING_ON. A caller has to
  // notice the changed game state, as another call with the same units would start from step 0.
  EXPECT_EQ(ResolveBattle(data, host, rebel, allied), GOING_ON);
  EXPECT_EQ(host.Calls("movie"), (std::vector<std::string>{"movie 2"}));
  EXPECT_EQ(data.gameState, STATE_TURN_START);
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_BROKEN);
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.battle.battleTicks, 0);
  EXPECT_EQ(rebel.status, STATUS_OFF);
  // The rebel is parked with the Allied value, unlike the Japanese ships of the other tests, and
  // its return lies 500 turns after turn 1.
  EXPECT_EQ(rebel.x, PARK_ALLIED);
  EXPECT_EQ(rebel.returnTurn, 501);
  EXPECT_EQ(allied.status, STATUS_OFF);  // moderately damaged
  EXPECT_EQ(allied.facing, 2);

  // The next battle starts afresh with its own units.
  ScriptedHost next;
  Unit& attacker = Place(data, FURUTAKA, 8, 7);
  Unit& defender = Place(data, PENSACOLA, 8, 6);
  ResolveBattle(data, next, attacker, defender);
  EXPECT_EQ(data.battle.battleStep, 2);
  EXPECT_EQ(data.battle.battleAttacker, FURUTAKA);
  EXPECT_EQ(data.battle.battleDefender, PENSACOLA);
}

TEST_F(BattleTest, ABattleAbandonedInFlightIsWoundUp) {
  Unit& attacker = Place(data, PENSACOLA, 5, 7);
  Unit& defender = Place(data, AKAGI, 5, 6);
  attacker.aaDice = -1;
  // No night move against a carrier; four hits sink the cruiser.
  SeedDice(data, {1, 1, 1, 1, 6});
  CallsUntilStep(data, host, attacker, defender, 4);
  for (int call = 0; call < 5; ++call) ResolveBattle(data, host, attacker, defender);
  // The damage was dealt before the flight began, so abandoning the flight cannot take it back.
  ASSERT_EQ(attacker.hp, -20);
  Unit& flier = data.units[data.battle.strikeAircraftUnit];
  // Raised by hand, so that the check below shows the wind-up lowering it; left standing it would
  // reach into the next battle.
  data.battle.skipAttackerGunnery = true;
  AbandonBattle(data);
  EXPECT_EQ(flier.x, PARK_AIRCRAFT);
  EXPECT_EQ(flier.flightX, 2000.0f);
  EXPECT_EQ(attacker.status, STATUS_OFF);  // sunk: it leaves at once
  EXPECT_EQ(attacker.x, PARK_ALLIED);
  EXPECT_EQ(defender.status, STATUS_ACTIVE);
  EXPECT_EQ(defender.x, 5);
  EXPECT_EQ(defender.facing, 0);
  EXPECT_FALSE(data.battle.skipAttackerGunnery);
  EXPECT_EQ(data.battle.battleStep, 0);
  AbandonBattle(data);  // nothing left to wind up
  EXPECT_EQ(defender.status, STATUS_ACTIVE);
}

// A call with other units than those of the running battle first releases the old pair, then
// begins at step 0. The 90 calls, the same as for a fresh duel, show that no step was skipped.
TEST_F(BattleTest, ABattleLeftHalfDoneDoesNotCarryIntoTheNext) {
  Unit& first = Place(data, FURUTAKA, 5, 7);
  Unit& second = Place(data, PENSACOLA, 5, 6);
  CallsUntilStep(data, host, first, second, 2);
  EXPECT_EQ(first.status, STATUS_IN_BATTLE);
  // Without a wind-up, another battle starts: it begins at its first step.
  Unit& attacker = Place(data, ISE, 9, 7);
  Unit& defender = Place(data, NORTH_CAROLINA, 9, 6);
  ScriptedHost next;
  SeedDice(data, {1, 1, 1, 1});
  EXPECT_EQ(RunBattle(data, next, attacker, defender), 1 + 1 + 1 + 30 + 8 + 1 + 1 + 8 + 8 + 1 + 29 + 1);
  EXPECT_EQ(first.status, STATUS_ACTIVE);
  EXPECT_EQ(first.facing, 0);
  EXPECT_EQ(second.facing, 2);
  EXPECT_TRUE(host.log.empty());
}

// One yes settles the whole battle: no second question, no dice, and the carrier itself does not
// strike either. The used slot becomes -1 and the chit in the other slot stays.
TEST_F(BattleTest, TheOutrangeChitVetoesEveryStrikeOfACruiserAgainstACarrier) {
  Unit& cruiser = Place(data, PENSACOLA, 5, 7);
  Unit& carrier = Place(data, AKAGI, 5, 6);
  carrier.chits = {0, 4};
  host.answers = {1};
  uint32_t noDice = data.random.state();
  EXPECT_GT(RunBattle(data, host, cruiser, carrier), 0);
  EXPECT_EQ(host.log, (std::vector<std::string>{Question(SUPPORT_CHITS[0].title, SUPPORT_CHITS[0].text, true)}));
  EXPECT_EQ(carrier.chits, (std::array<int32_t, 2>{-1, 4}));
  EXPECT_EQ(cruiser.strikeCount, 3);
  EXPECT_EQ(data.random.state(), noDice);
}

// Both offers come before step 7. A refusal leaves the chit in its slot, which is why it can be
// offered again.
TEST_F(BattleTest, TheOutrangeChitDeclinedIsOfferedASecondTime) {
  Unit& cruiser = Place(data, PENSACOLA, 5, 7);
  Unit& carrier = Place(data, AKAGI, 5, 6);
  carrier.chits = {0, -1};
  host.answers = {0, 1};
  CallsUntilStep(data, host, cruiser, carrier, 7);
  std::string title = SUPPORT_CHITS[0].title, text = SUPPORT_CHITS[0].text;
  EXPECT_EQ(host.log, (std::vector<std::string>{Question(title, text, false), Question(title, text, true)}));
  EXPECT_TRUE(data.battle.skipAttackerAirStrike);
  EXPECT_EQ(data.battle.strikeAnimStep, STRIKE_NONE);
  EXPECT_EQ(cruiser.strikeCount, 0);
}

// The chit works on both strikes: each is announced, then replaced by the attacker's withdrawal.
// As the defender never gets to fire, it stays active on the board.
TEST_F(BattleTest, AnAlliedWithdrawalChitMakesTheAttackerWithdrawTwice) {
  Unit& attacker = Place(data, FURUTAKA, 5, 7);
  Unit& defender = Place(data, PENSACOLA, 5, 6);
  defender.chits = {5, -1};
  RunBattle(data, host, attacker, defender);
  std::string withdrawal = Message("撤退"_sj, Named("%sが撤退します。"_sj, attacker));
  EXPECT_EQ(host.Calls("message"),
            (std::vector<std::string>{Message(SUPPORT_CHITS[5].title, SUPPORT_CHITS[5].text),
                                      Message("砲撃"_sj, Named("%sの砲撃戦が開始されます。"_sj, defender)), withdrawal,
                                      Message("砲撃"_sj, Named("%sの砲撃戦が開始されます。"_sj, attacker)),
                                      withdrawal}));
  EXPECT_EQ(attacker.status, STATUS_OFF);
  EXPECT_EQ(defender.status, STATUS_ACTIVE);
  EXPECT_EQ(defender.chits[0], -1);
}

// Chit 7 stops the attacker's fire unless the attacker answers with chit 1. Only one of the two is
// spent: on a yes the attacker's goes and both sides fire, on a no the defender's goes and only
// movie 6 plays.
TEST_F(BattleTest, RadarAgainstLookouts) {
  for (int32_t answer : {1, 0}) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, ISE, 5, 7);
    Unit& defender = Place(data, NORTH_CAROLINA, 5, 6);
    attacker.chits = {1, -1};
    defender.chits = {7, -1};
    host.answers = {answer};
    RunBattle(data, host, attacker, defender);
    bool countered = answer == 1;
    EXPECT_EQ(host.Calls("movie"),
              countered ? (std::vector<std::string>{"movie 6", "movie 2"}) : (std::vector<std::string>{"movie 6"}))
        << answer;
    EXPECT_EQ(attacker.chits[0], countered ? -1 : 1) << answer;
    EXPECT_EQ(defender.chits[0], countered ? 7 : -1) << answer;
  }
}

}  // namespace
