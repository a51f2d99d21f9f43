// The first edition's shell: "Ostrevan" without an icon, one save slot, its
// own menus and commands, and the rules' messages in plain message boxes.
#include "commands.h"
#include "first_edition/commands_v1.h"
#include "first_edition/constants_v1.h"
#include "first_edition/edition_v1.h"
#include "game_frame.h"
#include "scene/first_edition_render.h"
#include "scene/first_edition_scene.h"
#include "shell_edition.h"
#include "slot_commands.h"

namespace shell {

namespace {

using namespace resources;

// The first edition's window commands; 304 to 306, 309 and every other id do nothing.
void DispatchCommandV1(GameFrame& frame, int32_t id) {
  switch (id) {
    case CMD_OPEN_SCENARIO: return OpenScenario(frame);
    case CMD_LOAD_V1: return LoadFromSlotV1(frame);
    case CMD_SAVE_V1: return SaveToSlotV1(frame);
    case CMD_EXIT: return ExitCommand(frame);
    case CMD_END_PHASE:
    case CMD_POPUP_END_PHASE: return first_edition::EndPhaseCommandV1(frame.Data());
    case CMD_ABOUT: return AboutCommand(frame);
    case CMD_POPUP_VIEW: return ViewCommand(frame);
    case CMD_MOVIE_DIALOG: return MovieWindowCommand(frame);
    default: return;
  }
}

}  // namespace

const ShellEdition FIRST_EDITION_SHELL{
    .windowClass = "Ostrevan",
    .icon = nullptr,
    .mainMenu = MainMenuV1,
    .popupMenu = PopupMenuV1,
    .aboutBox = &IDD_VERSION_V1,
    .titleState = first_edition::STATE_TITLE,
    .showMessage = ShowPlainMessageBox,
    .placeStartUpModels = scene::PlaceStartUpModelsV1,
    .showBoard = scene::ShowBoardV1,
    .rebuildPlacedModels = scene::RebuildPlacedModelsV1,
    .render = &scene::FIRST_EDITION_RENDER,
    .buildFrame = scene::BuildFirstEditionFrame,
    .musicFile = "rbutai.mid",
    .movies = &media::FIRST_EDITION_MOVIES,
    .dispatchCommand = DispatchCommandV1,
    .prepareGame = first_edition::UseFirstEdition,
};

}  // namespace shell
