/*
 * Sends the running game to the start of the computer's step, with a cancel input.
 */
#include "commands_v1.h"

#include "constants_v1.h"

namespace first_edition {

void EndPhaseCommandV1(game::GameData& data) {
  if (data.gameState == STATE_TITLE) return;
  data.inputCode = game::INPUT_CANCEL;
  data.gameState = STATE_CPU_STEP_START;
}

}  // namespace first_edition
