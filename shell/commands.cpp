#include "commands.h"

#include "about_dialog.h"
#include "game/game_state.h"
#include "game_frame.h"
#include "resources/menus.h"
#include "slot_commands.h"

namespace shell {

using namespace resources;

void DispatchCommand(GameFrame& frame, int32_t id) {
  if (id >= CMD_SAVE_SLOT_1 && id < CMD_SAVE_SLOT_1 + SLOT_COUNT) return SaveToSlot(frame, id - CMD_SAVE_SLOT_1 + 1);
  if (id >= CMD_LOAD_SLOT_1 && id < CMD_LOAD_SLOT_1 + SLOT_COUNT)
    return LoadFromSlot(frame, id - CMD_LOAD_SLOT_1 + 1);
  switch (id) {
    case CMD_OPEN_SCENARIO: return OpenScenario(frame);
    case CMD_EXIT: return ExitCommand(frame);
    case CMD_END_PHASE:
    case CMD_POPUP_END_PHASE: return EndPhaseCommand(frame);
    case CMD_ABOUT: return AboutCommand(frame);
    case CMD_POPUP_VIEW:
    case CMD_VIEW: return ViewCommand(frame);
    case CMD_POPUP_RECONNAISSANCE:
    case CMD_RECONNAISSANCE: return ReconnaissanceCommand(frame);
    default: return;  // 312, the movie dialog, opens once the movie player is in
  }
}

void ExitCommand(GameFrame& frame) { frame.RequestQuit(); }

void EndPhaseCommand(GameFrame& frame) {
  game::GameData& data = frame.Data();
  // On the title board no game is set up yet: nothing to end.
  if (data.gameState == game::STATE_TITLE) return;
  data.inputCode = game::INPUT_CANCEL;
  data.gameState = game::STATE_CPU_STEP_START;
}

void AboutCommand(GameFrame& frame) { RunAboutDialog(frame.Window()); }

void ViewCommand(GameFrame& frame) {
  game::GameData& data = frame.Data();
  data.viewMode = (data.viewMode + 1) % 3;
}

void ReconnaissanceCommand(GameFrame& frame) {
  game::GameData& data = frame.Data();
  if (data.gameState != game::STATE_TITLE && data.gameState <= game::STATE_SELECT_DESTINATION)
    data.gameState = game::STATE_RECONNAISSANCE;
}

}  // namespace shell
