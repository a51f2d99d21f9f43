/*
 * Turns each menu command into a plain write of gameState, guarded by the current state, so that a
 * refused command changes nothing.
 */
#include "commands.h"

#include "game_state.h"

namespace game {

void EndPhaseCommand(GameData& data) {
  if (data.gameState == STATE_TITLE || data.gameState == STATE_NEW_GAME) return;
  data.inputCode = INPUT_CANCEL;
  data.gameState = STATE_CPU_STEP_START;
}

void ReconnaissanceCommand(GameData& data) {
  if (data.gameState == STATE_SELECT_UNIT || data.gameState == STATE_SELECT_DESTINATION)
    data.gameState = STATE_RECONNAISSANCE;
}

}  // namespace game
