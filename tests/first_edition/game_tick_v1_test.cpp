// The first edition's state machine and computer player, tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "first_edition/commands_v1.h"
#include "first_edition/constants_v1.h"
#include "first_edition/cpu_player_v1.h"
#include "first_edition/edition_v1.h"
#include "first_edition/game_tick_v1.h"
#include "fixture_v1.h"
#include "game/cp932_literal.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace first_edition;
using namespace fixture_v1;
using testing_support::ScriptedHost;
using namespace std::string_literals;

int32_t Count(const ScriptedHost& host, const std::string& prefix) {
  return static_cast<int32_t>(std::count_if(host.log.begin(), host.log.end(),
                                            [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

class GameTickV1Test : public ::testing::Test {
 protected:
  GameData data = [] {
    GameData fresh;
    UseFirstEdition(fresh);
    return fresh;
  }();
  ScriptedHost host;
};

TEST_F(GameTickV1Test, TheTitleBoardTakesOnlyAPlainClick) {
  for (int32_t code : {0, INPUT_CLICK | INPUT_CANCEL, INPUT_CANCEL, INPUT_SELECT_B}) {
    data.inputCode = code;
    RunGameTickV1(data, host);
    EXPECT_EQ(data.gameState, STATE_TITLE);
  }
  EndPhaseCommandV1(data);
  EXPECT_EQ(data.gameState, STATE_TITLE);  // no game to end a phase of yet
  data.inputCode = INPUT_CLICK;
  RunGameTickV1(data, host);
  EXPECT_EQ(data.gameState, STATE_NEW_GAME);
  EXPECT_EQ(host.log, (std::vector<std::string>{"board map", "music init", "movie 0", "rebuild"}));
  EXPECT_EQ(data.inputCode, 0);
}

// The new game, the first turn start with its sorties, and the first phase.
TEST_F(GameTickV1Test, TheFirstTurnStartsWithItsSorties) {
  data.inputCode = INPUT_CLICK;
  for (int i = 0; i < 4; ++i) RunGameTickV1(data, host);
  EXPECT_EQ(data.gameState, STATE_SELECT_UNIT);
  EXPECT_EQ(data.turn, 1);
  EXPECT_EQ(data.phase, 1);
  EXPECT_EQ(data.units[0].actionCount, data.units[0].movement);
  EXPECT_EQ(Count(host, "message |"s + "ターン開始"_sj + "|" + "第1ターンが開始されます"_sj), 1);
  EXPECT_EQ(Count(host, "message |"s + "フェイズ更新"_sj + "|" + "第1フェイズが開始されます"_sj), 1);
  EXPECT_EQ(Count(host, "message |"s + "日本軍増援"_sj), 3);  // a carrier and two cruisers
  EXPECT_EQ(Count(host, "message |"s + "米軍増援"_sj), 3);
  int32_t japanese = 0, allied = 0;
  for (const Unit& unit : Units(data)) {
    if (unit.kind == KIND_BASE || unit.x >= BOARD_SIZE) continue;
    EXPECT_EQ(unit.x, unit.homeX);
    (unit.side == SIDE_JAPAN ? japanese : allied) += 1;
  }
  EXPECT_EQ(japanese, 3);
  EXPECT_EQ(allied, 3);
}

// Every turn start parks every ship first; only a control value of exactly 0
// parks at 400. Turn 11 is never played.
TEST_F(GameTickV1Test, TurnStartsParkTheShipsAndTheEleventhGoesToTheVerdict) {
  data = NewGameV1();
  data.gameState = STATE_TURN_START;
  data.turn = 9;
  Place(data, FURUTAKA, 5, 5).control = CONTROL_ACTED;
  Place(data, 23, 6, 5).control = CONTROL_PLAYER;
  data.units[24].returnTurn = 99;  // stays away
  data.units[WAKE].suppressed = 1;
  RunGameTickV1(data, host);
  EXPECT_EQ(data.units[23].x, 9);  // brought back by the sorties onto its entry cell
  EXPECT_EQ(data.units[24].x, PARK_JAPAN);
  EXPECT_EQ(data.units[WAKE].suppressTurns, 1);
  EXPECT_EQ(data.turn, 10);

  data.gameState = STATE_TURN_START;
  host = ScriptedHost{};
  RunGameTickV1(data, host);
  EXPECT_EQ(data.turn, 11);
  EXPECT_EQ(data.gameState, STATE_VERDICT);
  EXPECT_TRUE(host.messages.empty());
  for (const Unit& unit : Units(data))
    if (unit.kind != KIND_BASE) {
      EXPECT_EQ(unit.x, unit.control == CONTROL_PLAYER ? PARK_JAPAN : PARK_ALLIED);
    }
}

TEST_F(GameTickV1Test, TheVerdictGoesByTheRatioOfThePoints) {
  struct Case {
    int32_t japan, allied;
    const char* board;
  };
  for (const Case c : {Case{0, 0, "board major-victory"}, Case{5, 3, "board major-victory"},
                       Case{4, 3, "board minor-victory"}, Case{7, 7, "board defeat"}, Case{2, 9, "board defeat"}}) {
    SCOPED_TRACE(c.board);
    host = ScriptedHost{};
    host.musicPlaying = true;
    data.gameState = STATE_VERDICT;
    data.vpJapan = c.japan;
    data.vpAllied = c.allied;
    RunGameTickV1(data, host);
    EXPECT_EQ(host.log, std::vector<std::string>{c.board});
    EXPECT_EQ(data.gameState, STATE_ENDED);
  }
  // After the end the end-phase command resumes play with the Allied step.
  EndPhaseCommandV1(data);
  EXPECT_EQ(data.gameState, STATE_CPU_STEP_START);
}

// The Allied step acts on even ticks only; a unit that moves does not attack
// in the same step; with no ship left on the board the turn ends.
TEST_F(GameTickV1Test, TheAlliedStepActsEverySecondTick) {
  data = NewGameV1();
  Place(data, PENSACOLA, 3, 12);
  data.gameState = STATE_CPU_STEP_START;
  data.phase = 1;
  RunGameTickV1(data, host);
  ASSERT_EQ(data.gameState, STATE_CPU_STEP);
  data.tickCount = 3;
  RunGameTickV1(data, host);
  EXPECT_EQ(data.cpu.cpuUnit, -1);  // odd: nothing
  RunGameTickV1(data, host);        // even: the pick
  EXPECT_EQ(data.cpu.cpuUnit, PENSACOLA);
  EXPECT_EQ(data.units[PENSACOLA].defensive, 0);
  for (int i = 0; i < 10000 && data.gameState == STATE_CPU_STEP; ++i) RunGameTickV1(data, host);
  // It moved towards the first Japanese base, and did not attack.
  EXPECT_LT(data.units[PENSACOLA].y, 12);
  EXPECT_TRUE(std::none_of(host.messages.begin(), host.messages.end(), [](const std::string& text) {
    return text.find("ペンサコラ級"_sj) != std::string::npos;
  }));
  // The other Allied units were bases with nothing in reach; a ship still on
  // the board: the next phase.
  EXPECT_EQ(data.gameState, STATE_PLAYER_STEP_START);
  EXPECT_EQ(data.phase, 2);
}

// An Allied ship heads for the first base that Japan holds (a defensive base
// for the Allied home base, which there is none of: it stays).
TEST_F(GameTickV1Test, TheComputersMoveHeadsForTheFirstJapaneseBase) {
  data = NewGameV1();
  Unit& ship = Place(data, PENSACOLA, 2, 6);
  data.cursorX = ship.x;
  data.cursorY = ship.y;
  int32_t x = 0, y = 0;
  PlanCpuMoveV1(data, ship, x, y);
  EXPECT_EQ(std::abs(x - 5) + std::abs(y - 6), 1);  // next to Wake, four cells away
  Unit& base = data.units[MIDWAY];
  base.defensive = 1;
  data.cursorX = base.x;
  data.cursorY = base.y;
  PlanCpuMoveV1(data, base, x, y);
  EXPECT_EQ(x, base.x);
  EXPECT_EQ(y, base.y);
}

// No tick starts inside another: a message box that lets the main window be
// activated cannot run the machine from within the tick that waits for it.
TEST_F(GameTickV1Test, NoTickRunsInsideAnother) {
  struct NestingHost : ScriptedHost {
    GameData* game = nullptr;
    int32_t ShowMessage(const char* text, const char* caption, MessageButtons buttons, MessageOwner owner) override {
      const int32_t ticks = game->tickCount;
      RunGameTickV1(*game, *this);
      EXPECT_EQ(game->tickCount, ticks);
      return ScriptedHost::ShowMessage(text, caption, buttons, owner);
    }
  } nesting;
  nesting.game = &data;
  data = NewGameV1();
  data.gameState = STATE_TURN_START;
  RunGameTickV1(data, nesting);
  EXPECT_EQ(data.turn, 2);
  EXPECT_EQ(data.gameState, STATE_PLAYER_STEP_START);
  EXPECT_EQ(data.tickCount, 1);
}

// The end-phase command in the middle of a battle: the battle is wound up
// and the next one starts at its first step.
TEST_F(GameTickV1Test, TheEndPhaseCommandWindsUpABattle) {
  data = NewGameV1();
  Unit& ship = Place(data, FURUTAKA, 5, 5);
  Unit& enemy = Place(data, NORTH_CAROLINA, 5, 6);
  enemy.control = CONTROL_CPU;
  data.selectedUnit = FURUTAKA;
  data.targetUnit = NORTH_CAROLINA;
  data.gameState = STATE_BATTLE;
  for (int i = 0; i < 5; ++i) RunGameTickV1(data, host);
  ASSERT_EQ(ship.status, STATUS_IN_BATTLE);
  EndPhaseCommandV1(data);
  RunGameTickV1(data, host);
  EXPECT_EQ(ship.status, STATUS_ACTIVE);
  EXPECT_EQ(enemy.status, STATUS_ACTIVE);
  EXPECT_EQ(ship.facing, 0);
  EXPECT_EQ(enemy.facing, 2);
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.gameState, STATE_CPU_STEP);
}

}  // namespace
