// The end-phase and reconnaissance commands of the menus.
#include "game/commands.h"

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace {

using namespace game;

// Each row tries both commands from the same state. A refused command leaves the state as it was,
// and ending the phase is refused only before a game is running.
TEST(GameCommandsTest, EachCommandIsTakenOnlyInTheStatesWhereItMakesSense) {
  struct Case {
    int32_t state;
    int32_t afterEndPhase;
    int32_t afterReconnaissance;
  };
  const Case cases[] = {
      {STATE_TITLE, STATE_TITLE, STATE_TITLE},  // no game yet
      {STATE_NEW_GAME, STATE_NEW_GAME, STATE_NEW_GAME},
      {STATE_TURN_START, STATE_CPU_STEP_START, STATE_TURN_START},
      {STATE_PLAYER_STEP_START, STATE_CPU_STEP_START, STATE_PLAYER_STEP_START},
      {STATE_SELECT_UNIT, STATE_CPU_STEP_START, STATE_RECONNAISSANCE},
      {STATE_SELECT_DESTINATION, STATE_CPU_STEP_START, STATE_RECONNAISSANCE},
      {STATE_MOVING, STATE_CPU_STEP_START, STATE_MOVING},
      {STATE_SELECT_TARGET, STATE_CPU_STEP_START, STATE_SELECT_TARGET},
      {STATE_BATTLE, STATE_CPU_STEP_START, STATE_BATTLE},
      {STATE_CPU_STEP, STATE_CPU_STEP_START, STATE_CPU_STEP},
      {STATE_VERDICT, STATE_CPU_STEP_START, STATE_VERDICT},  // also once the game is over
      {STATE_ENDED, STATE_CPU_STEP_START, STATE_ENDED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    GameData data;
    data.gameState = c.state;
    EndPhaseCommand(data);
    EXPECT_EQ(data.gameState, c.afterEndPhase);
    // Ending the phase also leaves a cancel in the input code. No row starts in
    // STATE_CPU_STEP_START, so an unchanged state can be read as a refusal, which must leave the
    // code at 0.
    EXPECT_EQ(data.inputCode, c.afterEndPhase == c.state ? 0 : INPUT_CANCEL);
    // Undoes the first command, so the second one starts from the row's state with no input
    // pending.
    data.gameState = c.state;
    data.inputCode = 0;
    ReconnaissanceCommand(data);
    EXPECT_EQ(data.gameState, c.afterReconnaissance);
    // Reconnaissance leaves the input code alone even where it is taken.
    EXPECT_EQ(data.inputCode, 0);
  }
}

}  // namespace
