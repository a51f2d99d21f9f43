/*
 * Checks how one round of gunfire changes the target, the firer, the points and the message log.
 * Each test places its units, seeds the dice in the order they are rolled, first the die to hit
 * and then the one for fire, and calls ResolveGunnery with the target before the firer. The dice
 * are seeded anew before a call that rolls them. The board starts at turn 1, so a return turn of 2
 * means one turn away and 21 means sunk.
 */
#include "game/gunnery.h"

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

// firer and target are references into data, so data has to stay declared above them: members are
// initialised in the order of their declaration.
struct GunneryTest : ::testing::Test {
  GameData data = NewBoard();
  ScriptedHost host;
  // An Allied battleship (gunnery 4) fires on a Japanese battleship (120 hp, worth 4 points).
  Unit& firer = Place(data, NORTH_CAROLINA, 5, 6);
  Unit& target = Place(data, ISE, 5, 7);

  // The text for a unit that leaves because it has fired. A unit leaving after two strikes gets a
  // different, shorter one.
  std::string Withdrawal() { return Message("撤退"_sj, Named("%sが砲撃を行ったので撤退します。"_sj, firer)); }
};

TEST_F(GunneryTest, ADieBelowTheFirersGunneryMisses) {
  // The firer's gunnery is 4, so 3 is the highest die that misses; the next test hits with a 4. A
  // miss costs no hit points and scores nothing, but the firer still withdraws until turn 2.
  for (int32_t die : {1, 3}) {
    host.log.clear();
    SeedDice(data, {die});
    target.hp = 120;
    ResolveGunnery(data, host, target, firer);
    EXPECT_EQ(target.hp, 120);
    EXPECT_EQ(host.log, (std::vector<std::string>{
                            Message(Named("%s砲撃失敗"_sj, firer), Named("%sの砲撃ははずれました"_sj, firer)),
                            Withdrawal()}))
        << die;
    EXPECT_EQ(firer.returnTurn, 2);
    EXPECT_EQ(data.vpAllied, 0);
  }
}

// The die of 4 equals the gunnery and hits; the 5 starts a fire. 120 - 50 - 20 leaves 50, which is
// moderate damage: back at turn 1 + 2 = 3. The hit and the damage each score the ship's 4 points.
TEST_F(GunneryTest, AHitTakesFiftyAndAFireTwentyMore) {
  SeedDice(data, {4, 5});
  ResolveGunnery(data, host, target, firer);
  EXPECT_EQ(target.hp, 50);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          Message(Named("%s砲撃命中"_sj, firer), Named("%sの砲撃は命中しました"_sj, firer)),
                          Message("追加損害"_sj, Named("%sで大火災。"_sj, target)),
                          Message("損害確定"_sj, Named("%sが中破しました。２ターン後に再登場します。"_sj, target)),
                          Withdrawal()}));
  EXPECT_EQ(target.returnTurn, 3);
  EXPECT_EQ(data.vpAllied, 4 + 4);  // the hit and the moderate damage
  EXPECT_EQ(firer.strikeCount, 0);
}

// The limits themselves belong to the worse state. With hpMax 100, 120 - 50 = 70 is moderate
// damage, but 121 - 50 = 71 is none; 80 - 50 = 30 is heavy. The points beyond the hit are the
// ship's value once, twice or three times: 4, 8 or 12.
TEST_F(GunneryTest, DamageStatesCountEquality) {
  struct Case {
    const char* what;
    int32_t hpMax, hp, fireDie;
    const char* message;  // nullptr: no damage state
    int32_t returnTurn, points;
  } cases[] = {
      {"70 of 120", 120, 120, 1, "%sが中破しました。２ターン後に再登場します。"_sj, 3, 4 + 4},
      {"exactly 70 of 100", 100, 120, 1, "%sが中破しました。２ターン後に再登場します。"_sj, 3, 4 + 4},
      {"71 of 100", 100, 121, 1, nullptr, 1, 4},
      {"exactly 30 of 100", 100, 80, 1, "%sが大破しました。4ターン後に再登場します。"_sj, 5, 4 + 8},
      {"30 of 100 by the fire", 100, 100, 6, "%sが大破しました。4ターン後に再登場します。"_sj, 5, 4 + 8},
      {"0 without the fire", 120, 50, 1, "%sを撃沈されました。今後ゲームには登場しません。"_sj, 21, 4 + 12},
  };
  for (const Case& c : cases) {
    // These locals hide the fixture's members of the same names, so each case starts from an
    // untouched board, turn and score.
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& firer = Place(data, NORTH_CAROLINA, 5, 6);
    Unit& target = Place(data, ISE, 5, 7);
    target.hpMax = c.hpMax;
    // May lie above hpMax: it is chosen so that the fixed loss of 50 ends exactly on or next to a
    // limit.
    target.hp = c.hp;
    SeedDice(data, {6, c.fireDie});
    ResolveGunnery(data, host, target, firer);
    std::vector<std::string> damage = host.Calls(Message("損害確定"_sj, ""));
    std::vector<std::string> expected;
    // A null message expects an empty list, so that case fails if any damage state is announced.
    if (c.message) expected.push_back(Message("損害確定"_sj, Named(c.message, target)));
    EXPECT_EQ(damage, expected) << c.what;
    EXPECT_EQ(target.returnTurn, c.returnTurn) << c.what;
    EXPECT_EQ(data.vpAllied, c.points) << c.what;
    // The firer's withdrawal is the last line whatever happened to the target, even when it sank.
    EXPECT_EQ(host.log.back(), Message("撤退"_sj, Named("%sが砲撃を行ったので撤退します。"_sj, firer))) << c.what;
  }
}

// Two strikes on either side stop the gunfire before it starts. Only the unit with the strikes
// leaves, with a return turn of 1 + 1 = 2, and its count stays at 2.
TEST_F(GunneryTest, AUnitThatStruckTwiceOnlyWithdrawsAndNoDieIsRolled) {
  struct Case {
    const char* what;
    bool firerStruckTwice;
  } cases[] = {{"firer", true}, {"target", false}};
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& firer = Place(data, NORTH_CAROLINA, 5, 6);
    Unit& target = Place(data, ISE, 5, 7);
    Unit& leaving = c.firerStruckTwice ? firer : target;
    leaving.strikeCount = 2;
    // The state of the generator changes with each roll, so comparing it before and after proves
    // that no die was used.
    uint32_t dice = data.random.state();
    ResolveGunnery(data, host, target, firer);
    EXPECT_EQ(host.log, (std::vector<std::string>{Message("撤退"_sj, Named("%sが撤退します。"_sj, leaving))}))
        << c.what;
    EXPECT_EQ(leaving.returnTurn, 2) << c.what;
    EXPECT_EQ(leaving.strikeCount, 2) << c.what;
    EXPECT_EQ(data.random.state(), dice) << c.what;
  }
}

// The shot is refused before the die to hit. The log holds the refusal alone, so the carrier does
// not withdraw as a ship that has fired would.
TEST_F(GunneryTest, ACarrierNeverFires) {
  Unit& carrier = Place(data, LEXINGTON, 5, 6);
  uint32_t dice = data.random.state();
  ResolveGunnery(data, host, target, carrier);
  EXPECT_EQ(host.log, (std::vector<std::string>{Message("連合軍砲撃失敗"_sj,
                                                        Named("%sの砲撃は敵が機動部隊なので無効です。"_sj, carrier))}));
  EXPECT_EQ(data.random.state(), dice);
  EXPECT_EQ(target.hp, 120);
}

// A port 1 must have been suppressed at two turn starts before it can be taken, a port 2 at one.
// Until then the hit only leaves it suppressed at 0. A capture restores the full hit points,
// clears the suppression and passes owner and control to the firer, while camp and side stay as
// they were.
TEST_F(GunneryTest, ABaseAtZeroIsCapturedOrSuppressedByItsClass) {
  struct Case {
    const char* what;
    int32_t base, suppressTurns;
    bool captured;
  } cases[] = {
      {"port 1 suppressed once", COOKTOWN, 1, false},
      {"port 1 suppressed twice", COOKTOWN, 2, true},
      {"port 2 never suppressed", SAMOA, 0, false},
      {"port 2 suppressed once", SAMOA, 1, true},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& firer = Place(data, ISE, 5, 6);
    Unit& base = data.units[c.base];
    // The hit of 50 brings the base to exactly 0, and the fire die of 1 adds nothing.
    base.hp = 50;
    base.suppressTurns = c.suppressTurns;
    SeedDice(data, {6, 1});
    ResolveGunnery(data, host, base, firer);
    EXPECT_EQ(base.suppressed, c.captured ? 0 : 1) << c.what;
    EXPECT_EQ(base.owner, c.captured ? SIDE_JAPAN : SIDE_ALLIED) << c.what;
    EXPECT_EQ(base.control, c.captured ? CONTROL_PLAYER : CONTROL_CPU) << c.what;
    EXPECT_EQ(base.camp, CAMP_ALLIED) << c.what;
    EXPECT_EQ(base.side, SIDE_ALLIED) << c.what;
    EXPECT_EQ(base.hp, c.captured ? base.hpMax : 0) << c.what;
    EXPECT_EQ(base.suppressTurns, c.captured ? 0 : c.suppressTurns) << c.what;
    std::string expected = c.captured ? Message("占領"_sj, Named("%sを占領しました。"_sj, base))
                                      : Message("制圧"_sj, Named("%sを制圧状態にしました。"_sj, base));
    // Entry 0 is the message of the hit, so the fate of the base comes second.
    EXPECT_EQ(host.log[1], expected) << c.what;
    int32_t value = c.base == COOKTOWN ? 10 : 6;
    EXPECT_EQ(data.vpJapan, value) << c.what;  // the hit alone; a capture by gunnery scores nothing more
  }
}

TEST_F(GunneryTest, AStrongpointFallsAtOnceAndAHitBaseAboveZeroIsNoLongerSuppressed) {
  Unit& strongpoint = data.units[BIAK];
  // A strongpoint needs no earlier suppression, unlike the ports, so a count of 0 must not save
  // it.
  strongpoint.suppressTurns = 0;
  SeedDice(data, {6, 1});
  ResolveGunnery(data, host, strongpoint, firer);
  EXPECT_EQ(strongpoint.hp, 15);
  EXPECT_EQ(strongpoint.owner, SIDE_ALLIED);
  EXPECT_EQ(strongpoint.control, CONTROL_CPU);
  EXPECT_EQ(strongpoint.camp, CAMP_JAPAN);

  Unit& port = data.units[RABAUL];
  port.suppressed = 1;
  SeedDice(data, {6, 1});
  ResolveGunnery(data, host, port, firer);
  // The hit points of a base are not held at 0: 30 - 50 gives -20.
  EXPECT_EQ(port.hp, -20);
  EXPECT_EQ(port.suppressed, 1);  // a port 2 never suppressed at a turn start holds out
  // From 80 the same hit leaves 30. A base above zero loses its suppression even though it has
  // just been hit.
  port.hp = 80;
  SeedDice(data, {6, 1});
  ResolveGunnery(data, host, port, firer);
  EXPECT_EQ(port.hp, 30);
  EXPECT_EQ(port.suppressed, 0);
}

// The 70 hit points left would be moderate damage in wartime. During the talks it brings no
// message, no absence and no points beyond the 4 for the hit.
TEST_F(GunneryTest, DuringPeaceTalksModerateDamageAndTheWithdrawalDoNotCount) {
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  SeedDice(data, {6, 1});
  ResolveGunnery(data, host, target, firer);
  EXPECT_EQ(target.hp, 70);
  EXPECT_EQ(host.log.size(), 1u);  // the hit alone
  EXPECT_EQ(target.returnTurn, 1);
  EXPECT_EQ(firer.returnTurn, 1);
  EXPECT_EQ(data.vpAllied, 4);

  target.hp = 50;  // a sinking still counts
  SeedDice(data, {6, 1});
  ResolveGunnery(data, host, target, firer);
  // The second call adds the hit and the sinking. The firer's withdrawal is still missing, so its
  // return turn stays at 1.
  EXPECT_EQ(host.log.size(), 1u + 2u);
  EXPECT_EQ(target.returnTurn, 21);
  EXPECT_EQ(firer.returnTurn, 1);
}

// A withdrawal would set the return turn to 2 and bring the sunk ship back. The later turn, 1 + 20
// = 21, has to survive, whether the sunk ship is the firer or the target.
TEST_F(GunneryTest, AShipSunkEarlierInTheBattleStaysSunkWhenItWithdraws) {
  // Sunk by the first strike, the firer then fires with two strikes behind it.
  firer.hp = 0;
  firer.returnTurn = data.turn + 20;
  firer.strikeCount = 2;
  ResolveGunnery(data, host, target, firer);
  EXPECT_EQ(firer.returnTurn, 21);

  target.hp = 0;
  target.returnTurn = data.turn + 20;
  target.strikeCount = 2;
  // With the firer's own strikes gone, the target's count alone ends the second call.
  firer.strikeCount = 0;
  ResolveGunnery(data, host, target, firer);
  EXPECT_EQ(target.returnTurn, 21);
}

TEST_F(GunneryTest, ARebelHitOnAnAlliedShipBreaksThePeaceTalks) {
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  // Set so that the change to STATE_TURN_START below can be seen: breaking the talks cuts the
  // computer's step short.
  data.gameState = STATE_CPU_STEP;
  Unit& rebel = Place(data, ISE, 5, 7);
  rebel.camp = CAMP_REBEL;
  rebel.control = CONTROL_CPU;
  // This rebel takes no part in the shot. It shows that the whole camp is removed, not just the
  // unit that fired.
  Unit& otherRebel = data.units[FURUTAKA];
  otherRebel.camp = CAMP_REBEL;
  Unit& allied = firer;  // control 1: computer-controlled, not yet acted
  SeedDice(data, {6, 1});
  ResolveGunnery(data, host, allied, rebel);
  ASSERT_GE(host.log.size(), 3u);
  EXPECT_EQ(host.log[1], Message("交渉決裂"_sj, "叛乱軍の攻撃は成功し、日本軍の非道な行為に連合国は激怒しました。"_sj));
  EXPECT_EQ(host.log[2], Message("交渉決裂"_sj,
                                 "交渉は決裂、以後一切の交渉に応じないとのことです。叛乱軍艦隊は全艦沈没しました。"_sj));
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_BROKEN);
  EXPECT_EQ(data.gameState, STATE_TURN_START);
  for (const Unit* unit : {&rebel, &otherRebel}) {
    EXPECT_EQ(unit->x, PARK_ALLIED);
    EXPECT_EQ(unit->y, PARK_ALLIED);
  }
  // Turn 1 + 500, far beyond the last turn.
  EXPECT_EQ(otherRebel.returnTurn, 501);
  EXPECT_EQ(rebel.returnTurn, 501);  // the rebel's own withdrawal does not bring it back
}

TEST_F(GunneryTest, ARebelHitOnAnActedOrJapaneseUnitLeavesTheTalksAlone) {
  // The talks break only over a computer-controlled unit that has not acted yet. An acted one or
  // one of the player's can be hit without that effect, and the hit is then the only message.
  for (uint32_t control : {CONTROL_CPU | CONTROL_ACTED, CONTROL_PLAYER}) {
    GameData data = NewBoard();
    ScriptedHost host;
    data.campaign.peaceStatus = PEACE_ACCEPTED;
    Unit& rebel = Place(data, ISE, 5, 7);
    rebel.camp = CAMP_REBEL;
    Unit& target = Place(data, NORTH_CAROLINA, 5, 6);
    target.control = control;
    SeedDice(data, {6, 1});
    ResolveGunnery(data, host, target, rebel);
    EXPECT_EQ(data.campaign.peaceStatus, PEACE_ACCEPTED) << control;
    EXPECT_EQ(host.log.size(), 1u) << control;
  }
}

}  // namespace
