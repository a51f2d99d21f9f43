// The game state machine: its states, the turn and phase ends, the verdict,
// the commands from outside and the wind-up of the rules they interrupt.
#include "game/game_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/commands.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/game_state.h"
#include "game/movement.h"
#include "game/new_game.h"
#include "game/order_of_battle.h"
#include "support/scripted_host.h"

namespace {

using namespace game;

// These numbers are indexes into data.units, so they hold only as long as the order of battle
// keeps its units in the same places.
constexpr int kAlliedCruiser = 14;
constexpr int kJapaneseCruiser = 30;
constexpr int kMusashi = 29;
constexpr int kSamoa = 35;
constexpr int kFiji = 36;
constexpr int kEspiritu = 39;
constexpr int kSolomon = 40;
constexpr int kSaipan = 45;

// Builds the exact line the scripted host logs for a message box. Logged and Position compare
// whole lines, so a different caption, text or separator counts as no match.
std::string Message(const char* caption, const char* text) { return std::string("message |") + caption + "|" + text; }

class GameTickTest : public ::testing::Test {
 protected:
  int32_t Tick() { return RunGameTick(data, host); }
  // A new game up to the start of the first turn.
  void NewGame() {
    data.gameState = STATE_NEW_GAME;
    Tick();
    ASSERT_EQ(data.gameState, STATE_TURN_START);
  }
  // A board with only the units a test places; all are ready to be placed.
  void EmptyBoard() {
    // Bases keep their map cells. The other units go to PARK_ALLIED in both coordinates, which is
    // off the board, so they neither block nor fight until Place moves them.
    BuildOrderOfBattle(data);
    for (Unit& unit : data.units)
      if (unit.kind != KIND_BASE) unit.x = unit.y = PARK_ALLIED;
  }
  // Changes the position only and returns the unit itself, so a test can go on to set its camp,
  // control or movement.
  Unit& Place(int i, int32_t x, int32_t y) {
    data.units[i].x = x;
    data.units[i].y = y;
    return data.units[i];
  }
  bool Logged(const std::string& line) const {
    return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
  }
  // A line that was not logged gives the size of the log, which is greater than any real position.
  // An EXPECT_LT whose first line is missing therefore fails.
  size_t Position(const std::string& line) const {
    return static_cast<size_t>(std::find(host.log.begin(), host.log.end(), line) - host.log.begin());
  }
  GameData data;
  testing_support::ScriptedHost host;
};

// A ratio of 5 to 3 (1.67) is a major victory, 4 to 3 (1.33) a minor one and equal points a
// defeat, while 0 to 0 still counts as major. An accepted peace overrides the points, even at 0 to
// 9; a broken one leaves the points to decide.
TEST_F(GameTickTest, TheVerdictFollowsTheRatioOfThePoints) {
  struct Case {
    int32_t japan, allied, peace;
    const char* board;
  };
  const Case cases[] = {
      {0, 0, PEACE_NONE, "board major-victory"}, {5, 3, PEACE_NONE, "board major-victory"},
      {4, 3, PEACE_NONE, "board minor-victory"}, {3, 3, PEACE_NONE, "board defeat"},
      {2, 1, PEACE_NONE, "board major-victory"}, {1, 1, PEACE_NONE, "board defeat"},
      {0, 9, PEACE_ACCEPTED, "board peace"},     {9, 0, PEACE_BROKEN, "board major-victory"},
  };
  for (const Case& c : cases) {
    data = GameData{};
    host.log.clear();
    data.gameState = STATE_VERDICT;
    data.vpJapan = c.japan;
    data.vpAllied = c.allied;
    data.campaign.peaceStatus = c.peace;
    Tick();
    Tick();  // the ending board stays
    // The list must hold exactly one entry, so this also shows that the second tick does not put
    // the board up again.
    EXPECT_EQ(host.Calls("board"), std::vector<std::string>{c.board}) << c.japan << " to " << c.allied;
    EXPECT_EQ(data.gameState, STATE_ENDED);
  }
}

// A cancel leaves the title up and calls nothing on the host. The click works although the latch
// is set, and the input code is back at 0 afterwards, so the next tick cannot take the same click
// again.
TEST_F(GameTickTest, TheTitleTakesAClickWhateverTheLatchAndConsumesIt) {
  data.inputCode = INPUT_CANCEL;
  Tick();
  EXPECT_EQ(data.gameState, STATE_TITLE);
  EXPECT_TRUE(host.log.empty());

  data.inputCode = INPUT_CLICK;
  data.inputLatch = 1;
  // A peace status left from an earlier game has to be gone when the new one begins, or it would
  // decide the new verdict.
  data.campaign.peaceStatus = PEACE_BROKEN;
  Tick();
  EXPECT_EQ(data.gameState, STATE_NEW_GAME);
  EXPECT_EQ(data.inputCode, 0);
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_NONE);
  // The whole log is compared, so the order counts and nothing else may be called. The music is
  // only initialised here; it starts with the following tick.
  EXPECT_EQ(host.log, (std::vector<std::string>{"board map", "music init", "movie 0", "rebuild"}));
  Tick();
  EXPECT_EQ(data.gameState, STATE_TURN_START);
  EXPECT_TRUE(Logged("music play"));  // the music repeats from here on
}

TEST_F(GameTickTest, ATurnStartAnnouncesItselfOrganisesTheFleetAndBringsTheArrivals) {
  NewGame();
  // The turn start turns a standing suppression into a count: suppressed 1 gives suppressTurns 1.
  // The capture of a port by gunnery depends on that count.
  data.units[kFiji].suppressed = 1;
  bool fleetSeenAfterTurnMessage = false;
  // The callback runs while the dialog is open, so the flag records what had been logged by that
  // moment and not by the end of the tick.
  host.onFleetDialog = [&] { fleetSeenAfterTurnMessage = Logged(Message("ターン開始"_sj, "第1ターンが開始されます"_sj)); };
  Tick();
  EXPECT_TRUE(fleetSeenAfterTurnMessage);
  EXPECT_EQ(data.turn, 1);
  EXPECT_EQ(data.phase, 1);
  EXPECT_EQ(data.gameState, STATE_PLAYER_STEP_START);
  EXPECT_EQ(data.units[kFiji].suppressTurns, 1);
  EXPECT_TRUE(Logged(std::string("fleet |") + "艦隊編成"_sj + "|" + "ダミー"_sj));
  EXPECT_LT(Position(std::string("fleet |") + "艦隊編成"_sj + "|" + "ダミー"_sj),
            Position(Message("フェイズ更新"_sj, "第1フェイズが開始されます"_sj)));
  // The test is for any one Allied ship with x on the board, since the arrivals' exact cells are
  // not the point here.
  const bool alliedShipOnBoard = std::any_of(data.units.begin(), data.units.end(), [](const Unit& unit) {
    return IsShipKind(unit.kind) && unit.side == SIDE_ALLIED && unit.x < BOARD_SIZE;
  });
  EXPECT_TRUE(alliedShipOnBoard);
  Tick();
  EXPECT_EQ(data.gameState, STATE_SELECT_UNIT);
}

TEST_F(GameTickTest, TheComputerActsOnEvenTicksOnly) {
  EmptyBoard();
  Place(kAlliedCruiser, 5, 5);
  data.gameState = STATE_CPU_STEP_START;
  // Fixes the parity: counting from 0, the three ticks below are the step start, an idle one and
  // the pick.
  data.tickCount = 0;
  Tick();  // the step start, on an even tick
  ASSERT_EQ(data.gameState, STATE_CPU_STEP);
  Tick();  // odd: nothing
  EXPECT_EQ(data.cpu.cpuUnit, -1);
  Tick();  // even: the pick
  EXPECT_EQ(data.cpu.cpuUnit, kAlliedCruiser);
  EXPECT_EQ(data.cpu.cpuStep, CPU_CHOOSE_TARGET);
  EXPECT_EQ(data.hideRangeMarkers, 1);
}

// Phase 9 is the last, so 8 leads to 9 but 9 to a new turn. With no ship on the board the turn
// ends at once, even from phase 1 or 3. Ending the turn leaves the phase number as it was; the
// turn start sets it back to 1.
TEST_F(GameTickTest, AComputerStepEndsThePhaseOrTheTurn) {
  struct Case {
    int32_t phase;
    bool shipOnBoard;
    int32_t nextState;
  };
  const Case cases[] = {
      {3, true, STATE_PLAYER_STEP_START}, {3, false, STATE_TURN_START}, {8, true, STATE_PLAYER_STEP_START},
      {9, true, STATE_TURN_START},        {1, false, STATE_TURN_START},
  };
  for (const Case& c : cases) {
    data = GameData{};
    host.log.clear();
    EmptyBoard();
    if (c.shipOnBoard) Place(kJapaneseCruiser, 5, 5);
    // With each unit marked as acted the computer has none to pick, so its step is over within a
    // single tick.
    for (Unit& unit : data.units) unit.control |= CONTROL_ACTED;  // nothing left to act
    data.gameState = STATE_CPU_STEP;
    data.phase = c.phase;
    data.hideRangeMarkers = 1;
    Tick();
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " ship " << c.shipOnBoard);
    EXPECT_EQ(data.gameState, c.nextState);
    const bool nextPhase = c.nextState == STATE_PLAYER_STEP_START;
    EXPECT_EQ(data.phase, nextPhase ? c.phase + 1 : c.phase);
    EXPECT_EQ(data.hideRangeMarkers, nextPhase ? 0 : 1);
    // Built for the following phase in each case, because the check below also demands that the
    // message is absent when the turn ends instead.
    const std::string announced = FormatText("第%dフェイズが開始されます"_sj, c.phase + 1);
    EXPECT_EQ(Logged(Message("フェイズ更新"_sj, announced.c_str())), nextPhase);
  }
}

// The turn start first raises the turn and then finds it past the last one. It goes to the verdict
// without a turn message or a fleet dialog, and the board itself comes one tick later.
TEST_F(GameTickTest, AfterTheLastTurnTheEventsRunAndThenTheVerdict) {
  NewGame();
  data.turn = LAST_TURN;
  data.vpJapan = 10;
  Tick();
  EXPECT_EQ(data.turn, LAST_TURN + 1);
  EXPECT_EQ(data.gameState, STATE_VERDICT);
  EXPECT_TRUE(host.Calls("fleet").empty());
  EXPECT_TRUE(host.Calls("message").empty());
  Tick();
  EXPECT_EQ(host.Calls("board"), std::vector<std::string>{"board major-victory"});
}

// The end-phase command on the ending board: the computer's step, the next
// turn start and the verdict once more.
TEST_F(GameTickTest, TheEndPhaseCommandAfterTheEndLeadsToTheVerdictAgain) {
  NewGame();
  data.turn = LAST_TURN;
  data.vpJapan = 10;
  Tick();
  Tick();
  ASSERT_EQ(data.gameState, STATE_ENDED);
  // Drops the board of the first verdict, so that the single board found at the end must come from
  // the second.
  host.log.clear();

  EndPhaseCommand(data);
  Tick();
  EXPECT_EQ(data.gameState, STATE_CPU_STEP);
  EXPECT_EQ(data.inputCode, INPUT_CANCEL);
  // The limit turns a computer step that never ends into a failed check below instead of a hanging
  // test.
  for (int i = 0; i < 2000 && data.gameState == STATE_CPU_STEP; ++i) Tick();
  EXPECT_EQ(data.gameState, STATE_TURN_START);  // no ship is on the board
  Tick();
  // The first pass left the turn at LAST_TURN + 1. The turn start counts on from there, and a turn
  // further past the last still leads to the verdict.
  EXPECT_EQ(data.turn, LAST_TURN + 2);
  EXPECT_EQ(data.gameState, STATE_VERDICT);
  Tick();
  EXPECT_EQ(data.gameState, STATE_ENDED);
  EXPECT_EQ(host.Calls("board"), std::vector<std::string>{"board major-victory"});
}

// The peace offer is made even when the turn start is already past the last turn. The answer 1
// accepts it, and the verdict on the next tick shows the peace board whatever the points.
TEST_F(GameTickTest, APeaceAcceptedAtTheFifthTurnStartGivesThePeaceBoard) {
  NewGame();
  data.turn = LAST_TURN;
  data.units[kSolomon].owner = SIDE_JAPAN;
  data.units[kEspiritu].owner = SIDE_JAPAN;
  host.answers = {1};
  Tick();
  Tick();
  EXPECT_EQ(host.Calls("board"), std::vector<std::string>{"board peace"});
}

TEST_F(GameTickTest, ASideWithNoUnitInPlayDoesNotEndTheGame) {
  EmptyBoard();
  // The control word also carries flags such as CONTROL_ACTED, so the mask is needed before it is
  // compared with a side.
  for (Unit& unit : data.units)
    if ((unit.control & CONTROL_SIDE_MASK) == CONTROL_PLAYER) unit.status = STATUS_OFF;
  Place(kAlliedCruiser, 5, 5);
  for (int32_t state : {STATE_SELECT_UNIT, STATE_CPU_STEP}) {
    data.gameState = state;
    // Four ticks include two even ones whatever the count starts at, so the computer does get its
    // chance to act.
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(data.gameState, state);
    EXPECT_EQ(data.cpu.cpuUnit, -1);  // the computer never picks a unit
  }
}

TEST_F(GameTickTest, AnAlliedKeyBaseEndsTheGameAtTheTurnStart) {
  NewGame();
  // Only the control of the base changes. That is enough for the turn start to give the Allies 100
  // points, which beat Japan's 50, and to skip the rest of the tick: hence the result -1 and the
  // unchanged tick count.
  data.units[kSaipan].control = CONTROL_CPU;
  data.vpJapan = 50;
  const int32_t ticks = data.tickCount;
  EXPECT_EQ(Tick(), -1);
  EXPECT_EQ(data.tickCount, ticks);  // the call ended early
  EXPECT_EQ(data.gameState, STATE_VERDICT);
  EXPECT_EQ(data.vpAllied, 100);
  Tick();
  EXPECT_EQ(host.Calls("board"), std::vector<std::string>{"board defeat"});
}

// Holding both bases brings the question. A refusal is kept in declinedSolomonEspiritu, the turn
// goes on with its fleet dialog, and the next turn start asks nothing although both bases are
// still held.
TEST_F(GameTickTest, ADeclinedPeaceOfferIsNotMadeAgain) {
  NewGame();
  data.units[kSolomon].owner = SIDE_JAPAN;
  data.units[kEspiritu].owner = SIDE_JAPAN;
  host.answers = {0};
  Tick();
  EXPECT_EQ(host.Calls("question").size(), 1u);
  EXPECT_EQ(data.campaign.declinedSolomonEspiritu, 2);
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_NONE);
  EXPECT_EQ(host.Calls("fleet").size(), 1u);

  host.log.clear();
  // Jumps straight to the next turn start, as the phases between do not matter here.
  data.gameState = STATE_TURN_START;
  Tick();
  EXPECT_TRUE(host.Calls("question").empty());
  EXPECT_EQ(data.turn, 2);
}

// Accepting turns Japanese units into rebels, takes the Allied ships off the board and skips the
// fleet dialog of that turn. The status then lasts until the verdict.
TEST_F(GameTickTest, AnAcceptedPeaceRunsTheRebellionGameToThePeaceBoard) {
  NewGame();
  data.units[kSolomon].owner = SIDE_JAPAN;
  data.units[kEspiritu].owner = SIDE_JAPAN;
  host.answers = {1};
  Tick();
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_ACCEPTED);
  EXPECT_EQ(data.units[kMusashi].camp, CAMP_REBEL);
  EXPECT_TRUE(host.Calls("fleet").empty());
  // The question has to come first, since the rising is the result of its answer.
  EXPECT_LT(Position(std::string("question |") + "講和交渉"_sj + "|" +
                     "ソロモン・エスピリッツサント陥落による講和交渉を進めますか？"_sj + "|yes"),
            Position(Message("叛乱軍決起"_sj, "日米講和に反対する勢力が決起いたしました。"_sj)));
  const bool alliedShipOnBoard = std::any_of(data.units.begin(), data.units.end(), [](const Unit& unit) {
    return IsShipKind(unit.kind) && unit.camp == CAMP_ALLIED && unit.x < BOARD_SIZE;
  });
  EXPECT_FALSE(alliedShipOnBoard);

  data.gameState = STATE_TURN_START;
  data.turn = LAST_TURN;
  Tick();
  Tick();
  EXPECT_EQ(host.Calls("board"), std::vector<std::string>{"board peace"});
}

// The dialog's callback calls RunGameTick while the outer tick is still running. The inner call
// must return -1 and change nothing: the count rises by one in all, and a single dialog opens. The
// state is still STATE_TURN_START inside, because the outer tick moves on only after the dialog.
TEST_F(GameTickTest, NoTickStartsInsideAnother) {
  NewGame();
  int32_t nested = 0;
  int32_t stateInside = 0;
  host.onFleetDialog = [&] {
    nested = RunGameTick(data, host);
    stateInside = data.gameState;
  };
  const int32_t ticks = data.tickCount;
  Tick();
  EXPECT_EQ(nested, -1);
  EXPECT_EQ(stateInside, STATE_TURN_START);
  EXPECT_EQ(data.tickCount, ticks + 1);
  EXPECT_EQ(host.Calls("fleet").size(), 1u);
  EXPECT_EQ(data.turn, 1);
}

TEST_F(GameTickTest, ReconnaissanceScoutsWithTheLastUnitOrGoesBackWithoutOne) {
  EmptyBoard();
  Place(kJapaneseCruiser, 5, 5);
  Place(kAlliedCruiser, 8, 6);
  data.gameState = STATE_RECONNAISSANCE;
  // Without a last unit there is nobody to scout with, so the state falls back to unit selection
  // without a message.
  data.lastSelectedUnit = -1;
  Tick();
  EXPECT_EQ(data.gameState, STATE_SELECT_UNIT);
  EXPECT_TRUE(host.Calls("message").empty());

  data.gameState = STATE_SELECT_UNIT;
  data.lastSelectedUnit = kJapaneseCruiser;
  ReconnaissanceCommand(data);
  Tick();
  EXPECT_EQ(data.gameState, STATE_SELECT_UNIT);
  EXPECT_EQ(host.Calls("message"), std::vector<std::string>{Message("索敵情報"_sj, "敵艦隊発見"_sj)});
  // Scouting uses up the unit's action for the phase.
  EXPECT_NE(data.units[kJapaneseCruiser].control & CONTROL_ACTED, 0u);
}

// The end-phase command in the middle of a rule: the next tick winds it up.
class AbandonedRuleTest : public GameTickTest {
 protected:
  // The two ships stand on neighbouring cells and are already selected and targeted, so a test can
  // enter a rule by setting the state alone.
  void SetUp() override {
    EmptyBoard();
    Place(kJapaneseCruiser, 5, 5);
    Place(kAlliedCruiser, 5, 6);
    data.selectedUnit = kJapaneseCruiser;
    data.targetUnit = kAlliedCruiser;
  }
  // The wind-up and the switch to the computer's step must both happen in this one tick, so the
  // callers can check the rule's step counter right after it.
  void EndPhaseAndTick() {
    EndPhaseCommand(data);
    Tick();
    ASSERT_EQ(data.gameState, STATE_CPU_STEP);
  }
};

TEST_F(AbandonedRuleTest, APlayersBattle) {
  data.gameState = STATE_BATTLE;
  Tick();
  ASSERT_EQ(data.gameState, STATE_BATTLE);
  // Makes sure the battle is really under way; otherwise the check for 0 after the command would
  // prove nothing.
  ASSERT_NE(data.battle.battleStep, 0);
  EndPhaseAndTick();
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.units[kJapaneseCruiser].status, STATUS_ACTIVE);
  EXPECT_EQ(data.units[kAlliedCruiser].status, STATUS_ACTIVE);
}

TEST_F(AbandonedRuleTest, APlayersTargetChoice) {
  data.gameState = STATE_SELECT_TARGET;
  Tick();
  ASSERT_EQ(data.orders.actionStep, 1);
  EndPhaseAndTick();
  EXPECT_EQ(data.orders.actionStep, 0);
}

TEST_F(AbandonedRuleTest, APlayersMove) {
  // Moves the enemy out of the column from (5, 5) to (5, 9), where it would block the path.
  Place(kAlliedCruiser, 12, 12);
  data.units[kJapaneseCruiser].movement = 6;
  data.cursorX = data.cursorY = 5;
  FillGrid(data.workGrid, 0);
  // The move follows the range in workGrid, so this has to be filled first. With movement 6 the
  // destination, four cells away, keeps a value of 2 and is in reach.
  ComputeRange(data, 5, 5, data.units[kJapaneseCruiser], 0);
  data.movement.destX = 5;
  data.movement.destY = 9;
  data.gameState = STATE_MOVING;
  // A move of four cells takes seven ticks, so after two it is still in progress.
  Tick();
  Tick();
  ASSERT_EQ(data.gameState, STATE_MOVING);
  ASSERT_NE(data.movement.moveStep, 0);
  EndPhaseAndTick();
  EXPECT_EQ(data.movement.moveStep, 0);
}

TEST_F(AbandonedRuleTest, AComputersBattle) {
  data.gameState = STATE_CPU_STEP_START;
  data.tickCount = 0;
  // Runs until the computer's battle has passed its first step. The bound of 12 allows for the
  // idle odd ticks.
  for (int i = 0; i < 12 && !(data.cpu.cpuStep == CPU_BATTLE && data.battle.battleStep != 0); ++i) Tick();
  ASSERT_EQ(data.cpu.cpuStep, CPU_BATTLE);
  ASSERT_NE(data.battle.battleStep, 0);
  EndPhaseAndTick();
  // The state is STATE_CPU_STEP before and after the command, so only the return to CPU_PICK_UNIT
  // shows that a new step has begun.
  EXPECT_EQ(data.cpu.cpuStep, CPU_PICK_UNIT);
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.units[kAlliedCruiser].status, STATUS_ACTIVE);
  EXPECT_EQ(data.units[kAlliedCruiser].control & CONTROL_ACTED, 0u);  // ready for the new step
}

TEST_F(AbandonedRuleTest, ARebelStrikeThatBreaksTheTalks) {
  // Clears the pair placed by SetUp, leaving the rebel with the neighbouring base as its target.
  EmptyBoard();
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  data.turn = 1;
  Unit& rebel = Place(kJapaneseCruiser, 5, 5);
  rebel.camp = CAMP_REBEL;
  rebel.control = CONTROL_CPU;
  Place(kSamoa, 5, 6);
  data.gameState = STATE_CPU_STEP_START;
  data.tickCount = 0;
  // The talks break only when a strike hits, which depends on the dice, so the loop waits for the
  // change of state and not for a fixed tick.
  for (int i = 0; i < 400 && data.gameState != STATE_TURN_START; ++i) Tick();
  ASSERT_EQ(data.gameState, STATE_TURN_START);
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_BROKEN);
  // The break came in the middle of the computer's battle. This turn start has to clear every step
  // counter and free the units, or the new turn would resume a battle that no longer exists.
  Tick();
  EXPECT_EQ(data.turn, 2);
  EXPECT_EQ(data.gameState, STATE_PLAYER_STEP_START);
  EXPECT_EQ(data.cpu.cpuStep, CPU_PICK_UNIT);
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.orders.actionStep, 0);
  for (const Unit& unit : data.units) EXPECT_NE(unit.status, STATUS_IN_BATTLE);
}

}  // namespace
