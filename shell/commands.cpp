/*
 * Routes a command id to one handler: the two ranges of slot ids are tested first, then a switch
 * takes the single ids, some of them in pairs that share a handler.
 */
#include "commands.h"

#include "about_dialog.h"
#include "game/commands.h"
#include "game_frame.h"
#include "movie_dialog.h"
#include "resources/menus.h"
#include "slot_commands.h"

namespace shell {

using namespace resources;

void DispatchCommand(GameFrame& frame, int32_t id) {
  // Slots are passed on counted from 1: id CMD_SAVE_SLOT_1 + 2 gives 2 + 1, slot 3.
  if (id >= CMD_SAVE_SLOT_1 && id < CMD_SAVE_SLOT_1 + SLOT_COUNT) return SaveToSlot(frame, id - CMD_SAVE_SLOT_1 + 1);
  if (id >= CMD_LOAD_SLOT_1 && id < CMD_LOAD_SLOT_1 + SLOT_COUNT)
    return LoadFromSlot(frame, id - CMD_LOAD_SLOT_1 + 1);
  switch (id) {
    case CMD_OPEN_SCENARIO: return OpenScenario(frame);
    case CMD_EXIT: return ExitCommand(frame);
    case CMD_END_PHASE:
    case CMD_POPUP_END_PHASE: return game::EndPhaseCommand(frame.Data());
    case CMD_ABOUT: return AboutCommand(frame);
    case CMD_POPUP_VIEW:
    case CMD_VIEW: return ViewCommand(frame);
    case CMD_POPUP_RECONNAISSANCE:
    case CMD_RECONNAISSANCE: return game::ReconnaissanceCommand(frame.Data());
    case CMD_MOVIE_DIALOG: return MovieWindowCommand(frame);
    default: return;
  }
}

void ExitCommand(GameFrame& frame) { frame.RequestQuit(); }

// The edition's aboutBox is dereferenced here, so an edition that dispatches CMD_ABOUT to this
// function must set it.
void AboutCommand(GameFrame& frame) { RunAboutDialog(*frame.Edition().aboutBox, frame.Window()); }

void MovieWindowCommand(GameFrame& frame) { OpenModelessMovieDialog(frame.Window()); }

// Changes only the mode kept in the game data; nothing is drawn here.
void ViewCommand(GameFrame& frame) {
  game::GameData& data = frame.Data();
  data.viewMode = game::NextViewMode(data.viewMode);
}

}  // namespace shell
