/*
 * Plays single air strikes through ResolveAirStrike and checks what each stage does: radar-guided
 * interception, combat air patrol, anti-aircraft fire, the bombing run, then the target's result
 * and the cost to the striker. The stages draw from one generator in the game data, so a dice list
 * reads in that order, and a stage that is skipped draws nothing. Cases set up the board first,
 * seed the dice next and strike last. Results are read from the host's log, the two units, the
 * battle flags and the victory points.
 */
#include "game/air_strike.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/cp932_literal.h"
#include "game/strike_outcome.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace battle_fixture;
using testing_support::ScriptedHost;

// Members are initialised in the order they are declared, so data must stay first: striker and
// target are references into its unit table. Tests that loop over cases shadow these members with
// a fresh board, so nothing carries over from one case to the next.
struct AirStrikeTest : ::testing::Test {
  GameData data = NewBoard();
  ScriptedHost host;
  // An Allied fleet carrier (6 aircraft) strikes a Japanese fleet carrier (60 hp, worth 5 points).
  Unit& striker = Place(data, LEXINGTON, 5, 6);
  Unit& target = Place(data, AKAGI, 5, 7);
};

// The striker starts with 6 points, loses 1 to the patrol and 2 to the anti-aircraft dice 1 and 2,
// and so rolls three bombing dice with the 3 that remain.
TEST_F(AirStrikeTest, CombatAirPatrolAndAntiAircraftFireThinTheStrike) {
  target.aircraft = 2;
  // patrol die 1; anti-aircraft dice 1, 2, 5, 6; three bombing dice without a hit
  SeedDice(data, {1, 1, 2, 5, 6, 4, 5, 6});
  // Set beforehand so that the 0 expected below proves that a run without enough hits clears the
  // flag.
  data.battle.heavyStrike = 1;
  ResolveAirStrike(data, host, target, striker);
  std::string patrol = Named("%s迎撃"_sj, target);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          Message(patrol, Named("%s直掩戦闘機隊による迎撃"_sj, target)),
                          Message(patrol, Named("%sは１ポイントの航空機を失いました"_sj, striker)),
                          Message(Named("%s対空射撃"_sj, target), Named("%sによる対空射撃"_sj, target)),
                          AntiAircraftLoss(striker, target, "２"_sj),
                          Message("損害"_sj, Named("%sへの損害は軽微です。"_sj, target)),
                      }));
  EXPECT_EQ(striker.aircraft, 3);
  EXPECT_EQ(target.hp, 60);
  EXPECT_EQ(data.battle.heavyStrike, 0);
  EXPECT_EQ(striker.strikeCount, 1);
}

// The patrol depends on the target's control and kind, not on its side: the computer's carrier
// gets none, and the acted bit grounds a player's carrier.
TEST_F(AirStrikeTest, CombatAirPatrolMeetsOnlyAnUnactedPlayerBaseOrCarrier) {
  struct Case {
    const char* what;
    int32_t target;
    uint32_t control;
    bool patrol;
  } cases[] = {
      {"player carrier", AKAGI, CONTROL_PLAYER, true},
      {"player base", RABAUL, CONTROL_PLAYER, true},
      {"carrier that has acted", AKAGI, CONTROL_PLAYER | CONTROL_ACTED, false},
      {"battleship", ISE, CONTROL_PLAYER, false},
      {"computer carrier", ENTERPRISE, CONTROL_CPU, false},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, LEXINGTON, 5, 6);
    Unit& target = Place(data, c.target, 5, 7);
    target.control = c.control;
    // Every target gets aircraft, the battleship too, so a missing patrol cannot be put down to an
    // empty deck.
    target.aircraft = 6;
    // At -1 no anti-aircraft die is rolled, but the fire is still announced. That announcement is
    // therefore the first log line whenever no patrol flies.
    target.aaDice = -1;
    SeedDice(data, {6});
    ResolveAirStrike(data, host, target, striker);
    EXPECT_EQ(host.log[0], c.patrol ? Message(Named("%s迎撃"_sj, target), Named("%s直掩戦闘機隊による迎撃"_sj, target))
                                    : Message(Named("%s対空射撃"_sj, target), Named("%sによる対空射撃"_sj, target)))
        << c.what;
  }
}

// The acted carrier flies no patrol, so the first four dice are anti-aircraft dice. 1, 2, 1 and 2
// all hit, 6 points become 2, and the two 4s are the bombing dice of those that are left.
TEST_F(AirStrikeTest, EveryAntiAircraftDieUpToTheHitValueDownsAPoint) {
  target.control = CONTROL_PLAYER | CONTROL_ACTED;
  SeedDice(data, {1, 2, 1, 2, 4, 4});
  ResolveAirStrike(data, host, target, striker);
  EXPECT_EQ(host.log[1], AntiAircraftLoss(striker, target, "４"_sj));
  EXPECT_EQ(striker.aircraft, 2);
}

// Two anti-aircraft hits take both points. A carrier then also misses the next turn, while a base
// keeps its return turn of 1.
TEST_F(AirStrikeTest, LosingTheLastAircraftEndsTheStrike) {
  struct Case {
    const char* what;
    int32_t striker;
    int32_t returnTurn;
  } cases[] = {{"carrier", LEXINGTON, 2}, {"base", SAMOA, 1}};
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, c.striker, 5, 6);
    Unit& target = Place(data, AKAGI, 5, 7);
    target.control = CONTROL_ACTED;
    striker.aircraft = 2;
    // The bombing run writes this flag, so finding it still 1 afterwards shows that the run never
    // began.
    data.battle.heavyStrike = 1;
    SeedDice(data, {1, 1, 6, 6});
    ResolveAirStrike(data, host, target, striker);
    EXPECT_EQ(host.log.back(), Message(Named("%s撤退"_sj, striker), Named("%sは全ての航空機を失いました。"_sj, striker)))
        << c.what;
    EXPECT_EQ(host.log.size(), 3u) << c.what;  // no bombing run
    EXPECT_EQ(striker.aircraft, 0) << c.what;
    EXPECT_EQ(striker.returnTurn, c.returnTurn) << c.what;
    EXPECT_EQ(striker.strikeCount, 0) << c.what;
    EXPECT_EQ(data.battle.heavyStrike, 1) << c.what;
    // Japan scores the striker's own value once: 4 for the carrier, 6 for the base.
    EXPECT_EQ(data.vpJapan, c.striker == SAMOA ? 6 : 4) << c.what;
  }
}

// The radar die of 4 costs 3 points, so 6 become 3 before the patrol rolls. The remaining dice are
// one for the patrol and three for the bombing, and all of them miss.
TEST_F(AirStrikeTest, RadarGuidedFightersComeBeforeThePatrol) {
  data.battle.radarIntercept = true;
  target.aircraft = 5;
  target.aaDice = -1;
  SeedDice(data, {4, 6, 6, 6, 6});
  ResolveAirStrike(data, host, target, striker);
  std::string radar = Named("%sレーダー誘導迎撃"_sj, target);
  ASSERT_GE(host.log.size(), 3u);
  EXPECT_EQ(host.log[0], Message(radar, Named("%s直掩戦闘機隊によるレーダー誘導迎撃"_sj, target)));
  EXPECT_EQ(host.log[1], Message(radar, Named("%sは３ポイントの航空機を失いました"_sj, striker)));
  EXPECT_EQ(host.log[2], Message(Named("%s迎撃"_sj, target), Named("%s直掩戦闘機隊による迎撃"_sj, target)));
  EXPECT_EQ(striker.aircraft, 3);  // the patrol die of 6 missed
}

// Dice of 1 to 3 hit, so 1, 2, 3, 3, 6 gives four hits. That takes 50 hp at once, sets heavyStrike
// and scores twice the target's value.
TEST_F(AirStrikeTest, FourHitsMakeAHeavyRunWithoutASecondaryExplosion) {
  struct Case {
    const char* what;
    int32_t target;
    const char* message;
  } cases[] = {
      {"ship", ISE, "%sへ魚雷が命中しました。"_sj},
      {"base", RABAUL, "%sに大型爆弾が命中しました。"_sj},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, LEXINGTON, 5, 6);
    Unit& target = Place(data, c.target, 5, 7);
    target.control = CONTROL_ACTED;
    target.aaDice = -1;
    // High enough that the 150 left neither damages the ship nor suppresses the base, so the
    // points below come from the hits alone.
    target.hp = 200;
    striker.aircraft = 5;
    SeedDice(data, {1, 2, 3, 3, 6});
    // A copy of the generator moved on by the five bombing dice. Equal states after the strike
    // prove that no die was drawn for a secondary explosion.
    CRandom afterBombing = data.random;
    for (int i = 0; i < 5; ++i) afterBombing.rand();
    ResolveAirStrike(data, host, target, striker);
    EXPECT_EQ(host.log[2], Message("損害"_sj, Named(c.message, target))) << c.what;
    EXPECT_EQ(target.hp, 150) << c.what;
    EXPECT_EQ(data.battle.heavyStrike, 1) << c.what;
    EXPECT_EQ(data.random.state(), afterBombing.state()) << c.what;
    int32_t value = c.target == ISE ? 4 : 6;
    EXPECT_EQ(data.vpAllied, 2 * value) << c.what;
  }
}

// Of the dice 3, 4 and 6 only the 3 hits, taking the battleship from 120 to 100. An explosion die
// of 5 takes another 20, while a 4 does nothing. 80 is below seven tenths of 120, which is 84, so
// only the explosion brings on moderate damage.
TEST_F(AirStrikeTest, OneToThreeHitsTakeTwentyAndMaySetOffAnExplosion) {
  for (int32_t explosionDie : {4, 5}) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, LEXINGTON, 5, 6);
    Unit& target = Place(data, ISE, 5, 7);
    target.aaDice = -1;
    striker.aircraft = 3;
    data.battle.heavyStrike = 1;
    SeedDice(data, {3, 4, 6, explosionDie});
    ResolveAirStrike(data, host, target, striker);
    EXPECT_EQ(host.log[2], Message("損害"_sj, Named("%sへ爆弾が命中しました。"_sj, target))) << explosionDie;
    bool exploded = explosionDie == 5;
    EXPECT_EQ(target.hp, exploded ? 80 : 100) << explosionDie;
    if (exploded) {
      EXPECT_EQ(host.log[3], Message("追加損害"_sj, Named("%sが誘爆しました。"_sj, target)));
    }
    EXPECT_EQ(data.battle.heavyStrike, 0) << explosionDie;
    EXPECT_EQ(data.vpAllied, 4 + (exploded ? 4 : 0)) << explosionDie;  // the hit, and moderate damage at 80 of 120
  }
}

// One hit takes 20 from 50, and the second die of 1 sets off no explosion. The 30 left is exactly
// half of 60, which must already count.
TEST_F(AirStrikeTest, ACarrierAtHalfItsDurabilityLosesItsAircraft) {
  for (int32_t strikerIndex : {LEXINGTON, SAMOA}) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, strikerIndex, 5, 6);
    Unit& target = Place(data, AKAGI, 5, 7);
    target.control = CONTROL_ACTED;
    target.aaDice = -1;
    target.hp = 50;
    striker.aircraft = 1;
    SeedDice(data, {1, 1});
    ResolveAirStrike(data, host, target, striker);
    EXPECT_EQ(target.hp, 30);
    EXPECT_EQ(target.aircraft, 0);
    // Only the last two lines are compared, for both strikers, so a base's end-of-action message
    // must not follow the damage state here.
    std::vector<std::string> tail(host.log.end() - 2, host.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        Message("艦載機喪失"_sj, Named("損傷により%sは全ての艦載機を失いました"_sj, target)),
                        Message("損害確定"_sj, Named("%sが中破しました。２ターン後に再登場します。"_sj, target))}))
        << strikerIndex;
    // Stripping the target costs a striking carrier its next turn but leaves a base's return turn
    // alone. The target itself stays away for two turns, from 1 to 3.
    EXPECT_EQ(striker.returnTurn, strikerIndex == LEXINGTON ? 2 : 1);
    EXPECT_EQ(target.returnTurn, 3);
  }
}

// 70 of 120 is already moderate damage. The miss takes no hp, yet the state is announced again,
// sets the return turn to 3 and scores the ship's 4 points.
TEST_F(AirStrikeTest, ADamagedShipIsGivenItsStateAgainByAMiss) {
  Unit& ship = Place(data, ISE, 5, 7);
  ship.hp = 70;
  ship.aaDice = -1;
  striker.aircraft = 1;
  SeedDice(data, {6});
  ResolveAirStrike(data, host, ship, striker);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          Message(Named("%s対空射撃"_sj, ship), Named("%sによる対空射撃"_sj, ship)),
                          AntiAircraftLoss(striker, ship, "０"_sj),
                          Message("損害"_sj, Named("%sへの損害は軽微です。"_sj, ship)),
                          Message("損害確定"_sj, Named("%sが中破しました。２ターン後に再登場します。"_sj, ship)),
                      }));
  EXPECT_EQ(ship.returnTurn, 3);
  EXPECT_EQ(data.vpAllied, 4);
}

TEST_F(AirStrikeTest, ABaseHasActedAfterItsStrike) {
  Unit& base = Place(data, SAMOA, 5, 6);
  base.aircraft = 1;
  target.control = CONTROL_ACTED;
  target.aaDice = -1;
  SeedDice(data, {6});
  ResolveAirStrike(data, host, target, base);
  EXPECT_EQ(host.log.back(),
            Message("基地行動終了"_sj, Named("%sが空襲を行ったので行動済みになります。"_sj, base)));
  // The acted bit is added to the control value, and the base stays with the computer.
  EXPECT_EQ(base.control, CONTROL_CPU | CONTROL_ACTED);
  EXPECT_EQ(base.strikeCount, 1);
}

// The carrier starts with one strike behind it, so this one makes two. Withdrawing resets the
// count to 0 and sends it away until turn 2. A sunk carrier, or one striking once peace is
// accepted, keeps the count of 2 and its return turn.
TEST_F(AirStrikeTest, ACarrierWithdrawsAfterItsSecondStrike) {
  struct Case {
    const char* what;
    int32_t hp;
    int32_t peace;
    bool withdraws;
  } cases[] = {
      {"afloat", 80, PEACE_NONE, true},
      {"sunk", 0, PEACE_NONE, false},
      {"peace talks", 80, PEACE_ACCEPTED, false},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, LEXINGTON, 5, 6);
    Unit& target = Place(data, ISE, 5, 7);
    target.aaDice = -1;
    striker.aircraft = 1;
    striker.strikeCount = 1;
    striker.hp = c.hp;
    data.campaign.peaceStatus = c.peace;
    SeedDice(data, {6});
    ResolveAirStrike(data, host, target, striker);
    std::string withdrawal = Message("損害確定"_sj, Named("%sが空襲を2回したので撤退します。"_sj, striker));
    EXPECT_EQ(host.log.back() == withdrawal, c.withdraws) << c.what;
    EXPECT_EQ(striker.strikeCount, c.withdraws ? 0 : 2) << c.what;
    EXPECT_EQ(striker.returnTurn, c.withdraws ? 2 : 1) << c.what;
  }
}

// No dice are seeded, because the strike must end before it rolls: the generator's state is
// compared before and after, and the withdrawal is the only log line.
TEST_F(AirStrikeTest, AStrikerThatStruckTwiceWithdrawsBeforeAnyDie) {
  striker.strikeCount = 3;
  uint32_t dice = data.random.state();
  ResolveAirStrike(data, host, target, striker);
  EXPECT_EQ(host.log, (std::vector<std::string>{Message("撤退"_sj, Named("%sが撤退します。"_sj, striker))}));
  EXPECT_EQ(striker.returnTurn, 2);
  EXPECT_EQ(data.random.state(), dice);
}

// Four hits bring the base down. A carrier suppresses a second-class port that has not yet been
// suppressed for a turn, and captures one that has. A base's strike does the same damage but
// changes neither owner nor suppression.
TEST_F(AirStrikeTest, ACarrierSuppressesOrCapturesABaseAndABaseDoesNeither) {
  struct Case {
    const char* what;
    int32_t striker;
    int32_t suppressTurns;
    int32_t owner;
    uint8_t suppressed;
    int32_t points;  // beyond the heavy run's
  } cases[] = {
      {"carrier, port 2 not yet suppressed", AKAGI, 0, SIDE_ALLIED, 1, 1},
      {"carrier, port 2 suppressed once", AKAGI, 1, SIDE_JAPAN, 0, 3},
      {"base", RABAUL, 1, SIDE_ALLIED, 0, 0},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, c.striker, 5, 6);
    Unit& base = data.units[SAMOA];
    base.aaDice = -1;
    base.suppressTurns = c.suppressTurns;
    striker.aircraft = 4;
    SeedDice(data, {1, 1, 1, 1});
    ResolveAirStrike(data, host, base, striker);
    EXPECT_EQ(base.owner, c.owner) << c.what;
    EXPECT_EQ(base.suppressed, c.suppressed) << c.what;
    // The heavy run scores level 2, suppression adds 1 and capture 3, each times the port's value
    // of 6: 18, 30 and 12 points.
    EXPECT_EQ(data.vpJapan, 6 * (2 + c.points)) << c.what;
  }
}

// In the first case three hits and an explosion take 40 of the target's 60 hp, which is past half
// and strips it. In the second the anti-aircraft fire downs both points. Either way the return
// turn must stay at 1 + 20 = 21 and not drop to 2.
TEST_F(AirStrikeTest, AShipSunkEarlierInTheBattleStaysSunkWhateverItsStrikeCosts) {
  // Sunk by the first strike, the carrier still strikes: stripping the
  // target of its aircraft, or losing its own, would have sent it away for a turn only.
  struct Case {
    const char* what;
    int32_t aircraft;
    std::initializer_list<int32_t> dice;
  } cases[] = {
      {"target stripped", 3, {6, 6, 6, 6, 1, 1, 1, 6}},
      {"own aircraft lost", 2, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& striker = Place(data, LEXINGTON, 5, 6);
    Unit& target = Place(data, AKAGI, 5, 7);
    target.control = CONTROL_ACTED;
    striker.hp = 0;
    striker.returnTurn = data.turn + 20;
    striker.aircraft = c.aircraft;
    SeedDice(data, c.dice);
    ResolveAirStrike(data, host, target, striker);
    EXPECT_EQ(striker.returnTurn, 21) << c.what;
  }
  // No message expected above holds a two-digit number, so the conversion of tens and ones is
  // checked here directly.
  EXPECT_EQ(FullWidthNumber(25), "２５"_sj);
  EXPECT_EQ(FullWidthNumber(31), "３１"_sj);
}

}  // namespace
