/*
 * Runs the support chit checks against a scripted host and compares what the host logged, which
 * chits the units still hold and which veto or skip flags were set. Each table row builds its own
 * board, puts the attacker at (5, 6) and the defender at (5, 7), loads chits and replies, calls
 * one check and then reads the results. The expected log is built from the same SUPPORT_CHITS
 * table that holds the chit texts, so rewording a chit does not break a row. An empty chit slot is
 * -1, and a spent chit leaves -1 behind.
 */
#include "game/chit_checks.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/battle_sequence.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/support_chits.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace battle_fixture;
using testing_support::ScriptedHost;

// The chit number is used directly as an index into SUPPORT_CHITS, so the -1 of an empty slot must
// not be passed here or to the two helpers below.
std::string Announcement(int32_t chit) { return Message(SUPPORT_CHITS[chit].title, SUPPORT_CHITS[chit].text); }
// The reply is part of the expected line, so a row fails if the right question got the wrong
// answer.
std::string Offer(int32_t chit, bool yes) {
  return Question(SUPPORT_CHITS[chit].title, SUPPORT_CHITS[chit].text, yes);
}
// A counter has a fixed caption and puts only the chit's title into its sentence, so a log can
// tell it from a plain offer of the same chit.
std::string CounterOffer(int32_t chit, bool yes) {
  return Question("カウンターチット"_sj,
                  FormatText("%sを使いますか？ＣＰＵ側の支援チットを無効化できます。"_sj, SUPPORT_CHITS[chit].title),
                  yes);
}

using Chits = std::array<int32_t, 2>;

// With {7, 7} the lower slot wins and gives 0, with {-1, 7} the empty slot is passed over and
// gives 1. A chit the unit lacks gives -1.
TEST(FindChitSlot, GivesTheFirstSlotThatHoldsTheChit) {
  Unit unit{};
  unit.chits = {7, 7};
  EXPECT_EQ(FindChitSlot(unit, 7), 0);
  unit.chits = {-1, 7};
  EXPECT_EQ(FindChitSlot(unit, 7), 1);
  EXPECT_EQ(FindChitSlot(unit, 8), -1);
}

// Countering is not symmetric. When the attacker's chit 5 counters the player's chit 4, both are
// spent, but when chit 4 counters an Allied chit 5, only chit 4 goes and the Allied unit keeps its
// 5. A declined offer costs nothing, while a declined counter lets the Allied chit work and be
// spent.
TEST(ChitChecks, WithdrawalChits) {
  struct Case {
    const char* what;
    int32_t attacker, defender;
    Chits attackerChits, defenderChits;
    // Replies in the order of the questions, 1 for Yes and 0 for No. Rows that expect only an
    // announcement leave it empty.
    std::vector<int32_t> answers;
    std::vector<std::string> log;
    Chits attackerAfter, defenderAfter;
    bool vetoed;
    // A withdrawal that stands leaves 3 here. Every row without a veto expects 0.
    int32_t attackerStrikeCount;
  } cases[] = {
      {"the player's chit 0 is offered before chit 4", PENSACOLA, AKAGI, {-1, -1}, {4, 0}, {1}, {Offer(0, true)},
       {-1, -1}, {4, -1}, true, 3},
      {"the player's chit declined", PENSACOLA, AKAGI, {-1, -1}, {4, -1}, {0}, {Offer(4, false)}, {-1, -1},
       {4, -1}, false, 0},
      {"the player's chit countered by the attacker's chit 5", PENSACOLA, AKAGI, {-1, 5}, {4, -1}, {1},
       {Offer(4, true), Announcement(4)}, {-1, -1}, {-1, -1}, false, 0},
      {"an Allied chit announced", FURUTAKA, PENSACOLA, {-1, -1}, {5, -1}, {}, {Announcement(5)}, {-1, -1},
       {-1, -1}, true, 3},
      {"an Allied chit countered by chit 4", FURUTAKA, PENSACOLA, {4, -1}, {5, -1}, {1},
       {Announcement(5), CounterOffer(4, true)}, {-1, -1}, {5, -1}, false, 0},
      {"the counter declined", FURUTAKA, PENSACOLA, {4, -1}, {5, -1}, {0}, {Announcement(5), CounterOffer(4, false)},
       {4, -1}, {-1, -1}, true, 3},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, c.attacker, 5, 6);
    Unit& defender = Place(data, c.defender, 5, 7);
    attacker.chits = c.attackerChits;
    defender.chits = c.defenderChits;
    host.answers.assign(c.answers.begin(), c.answers.end());
    // Starts false so that a true afterwards can only come from the check.
    bool vetoed = false;
    CheckWithdrawalChits(host, attacker, defender, vetoed);
    // The whole log is compared in order, so an extra, missing or swapped message fails the row
    // even if the chits end up right.
    EXPECT_EQ(host.log, c.log) << c.what;
    EXPECT_EQ(attacker.chits, c.attackerAfter) << c.what;
    EXPECT_EQ(defender.chits, c.defenderAfter) << c.what;
    EXPECT_EQ(vetoed, c.vetoed) << c.what;
    EXPECT_EQ(attacker.strikeCount, c.attackerStrikeCount) << c.what;
  }
}

// The chit's user makes the other side skip its air strike: a defending Akagi with chit 0 gives 4,
// an attacking Akagi gives 8. Chit 6 on the Allied defender is neither spent nor announced in
// either row that has it.
TEST(ChitChecks, CarrierChits) {
  struct Case {
    const char* what;
    int32_t attacker, defender;
    Chits attackerChits, defenderChits;
    std::vector<std::string> log;  // every question answered Yes
    Chits attackerAfter, defenderAfter;
    int32_t flags;  // skipDefenderAirStrike 8, skipAttackerAirStrike 4
  } cases[] = {
      {"the player's carrier defends", PENSACOLA, AKAGI, {-1, -1}, {0, -1}, {Offer(0, true)}, {-1, -1}, {-1, -1}, 4},
      {"the player's carrier attacks", AKAGI, LEXINGTON, {0, -1}, {-1, -1}, {Offer(0, true)}, {-1, -1}, {-1, -1}, 8},
      {"the attacker's chit 0 is chosen over the Allied carrier's chit 6", AKAGI, LEXINGTON, {0, -1}, {6, -1},
       {Offer(0, true)}, {-1, -1}, {6, -1}, 8},
      {"an Allied carrier's own chit 6 does not start the check", AKAGI, LEXINGTON, {-1, -1}, {6, -1}, {}, {-1, -1},
       {6, -1}, 0},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    // No replies are queued in this test, so each question falls back to this Yes.
    host.defaultAnswer = 1;
    Unit& attacker = Place(data, c.attacker, 5, 6);
    Unit& defender = Place(data, c.defender, 5, 7);
    attacker.chits = c.attackerChits;
    defender.chits = c.defenderChits;
    bool vetoed = false;
    CheckCarrierChits(data, host, attacker, defender, vetoed);
    EXPECT_EQ(host.log, c.log) << c.what;
    EXPECT_EQ(attacker.chits, c.attackerAfter) << c.what;
    EXPECT_EQ(defender.chits, c.defenderAfter) << c.what;
    // The veto must agree with the flags: set when an air strike is skipped, clear when none is.
    EXPECT_EQ(vetoed, c.flags != 0) << c.what;
    // Packs both flags into one number so that a row also catches a flag set by mistake. A skipped
    // defender strike alone gives 1 << 3 = 8; if both were set the result would be 12, which no
    // row expects.
    EXPECT_EQ(data.battle.skipDefenderAirStrike << 3 | data.battle.skipAttackerAirStrike << 2, c.flags) << c.what;
  }
}

// Covers both sides' chits and the order in which a unit's chits are tried: 8 before 7 for the
// Allied radar, 2 before 1 for the player's lookouts, but 1 before 2 when countering. As with
// withdrawal, a countered Allied chit stays with its unit and only the counter is spent.
TEST(ChitChecks, GunneryChits) {
  struct Case {
    const char* what;
    int32_t attacker, defender;
    Chits attackerChits, defenderChits;
    std::vector<int32_t> answers;
    std::vector<std::string> log;
    Chits attackerAfter, defenderAfter;
    int32_t flags;  // skipDefenderGunnery 2, skipAttackerGunnery 1
    // Rows that leave this out keep -1, and the loop then changes no camp.
    int32_t rebel = -1;  // the unit that joined the rebellion
  } cases[] = {
      {"Allied radar countered", ISE, NORTH_CAROLINA, {1, -1}, {7, -1}, {1},
       {Announcement(7), CounterOffer(1, true)}, {-1, -1}, {7, -1}, 0},
      {"Allied radar, counter declined", ISE, NORTH_CAROLINA, {1, -1}, {7, -1}, {0},
       {Announcement(7), CounterOffer(1, false)}, {1, -1}, {-1, -1}, 1},
      {"Allied radar without a counter; chit 8 before 7", ISE, NORTH_CAROLINA, {-1, -1}, {7, 8}, {},
       {Announcement(8)}, {-1, -1}, {7, -1}, 1},
      {"the player's lookouts, chit 2 before 1", FURUTAKA, PENSACOLA, {1, 2}, {-1, -1}, {1}, {Offer(2, true)},
       {1, -1}, {-1, -1}, 2},
      {"the player's lookouts declined", FURUTAKA, PENSACOLA, {2, -1}, {-1, -1}, {0}, {Offer(2, false)}, {2, -1},
       {-1, -1}, 0},
      {"radar of an attacking Allied battleship", NORTH_CAROLINA, ISE, {8, -1}, {-1, -1}, {}, {Announcement(8)},
       {-1, -1}, {-1, -1}, 2},
      {"radar of an attacking Allied battleship countered, chit 1 before 2", NORTH_CAROLINA, ISE, {8, -1}, {2, 1},
       {1}, {Announcement(8), CounterOffer(1, true)}, {8, -1}, {2, -1}, 0},
      {"a loyal ship's lookouts against a rebel", FURUTAKA, ISE, {2, -1}, {-1, -1}, {1}, {Offer(2, true)},
       {-1, -1}, {-1, -1}, 2, ISE},
      {"a rebel's radar chit is inert", ISE, FURUTAKA, {7, -1}, {-1, -1}, {}, {}, {7, -1}, {-1, -1}, 0, ISE},
      {"a rebel's lookouts are inert", ISE, FURUTAKA, {1, -1}, {-1, -1}, {}, {}, {1, -1}, {-1, -1}, 0, ISE},
  };
  for (const Case& c : cases) {
    GameData data = NewBoard();
    ScriptedHost host;
    Unit& attacker = Place(data, c.attacker, 5, 6);
    Unit& defender = Place(data, c.defender, 5, 7);
    // Must come before the check, which is expected to treat the same ship differently by camp:
    // Ise is offered a counter as the player's ship, but its chits do nothing once it is a rebel.
    if (c.rebel >= 0) data.units[c.rebel].camp = CAMP_REBEL;
    attacker.chits = c.attackerChits;
    defender.chits = c.defenderChits;
    host.answers.assign(c.answers.begin(), c.answers.end());
    CheckGunneryChits(data, host, attacker, defender);
    EXPECT_EQ(host.log, c.log) << c.what;
    EXPECT_EQ(attacker.chits, c.attackerAfter) << c.what;
    EXPECT_EQ(defender.chits, c.defenderAfter) << c.what;
    // Skipping the defender's gunnery gives 2 and the attacker's gives 1, so a wrong or additional
    // flag changes the sum.
    EXPECT_EQ(data.battle.skipDefenderGunnery << 1 | data.battle.skipAttackerGunnery, c.flags) << c.what;
  }
}

}  // namespace
