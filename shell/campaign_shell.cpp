// The campaign edition's shell: "Tarbeck" with its icon, five save slots and
// the game's own message dialogs.
#include "commands.h"
#include "game/game_state.h"
#include "message_dialog.h"
#include "scene/campaign_scene.h"
#include "shell_edition.h"

namespace shell {

const ShellEdition CAMPAIGN_SHELL{
    .windowClass = "Tarbeck",
    .icon = ":/kaelmoor4/icon.bmp",
    .mainMenu = resources::MainMenu,
    .popupMenu = resources::PopupMenu,
    .aboutBox = &resources::IDD_VERSION,
    .titleState = game::STATE_TITLE,
    .showMessage = RunMessageDialog,
    .placeStartUpModels = scene::PlaceStartUpModels,
    .showBoard = scene::ShowBoard,
    .rebuildPlacedModels = scene::RebuildPlacedModels,
    .render = &scene::CAMPAIGN_RENDER,
    .buildFrame = scene::BuildCampaignFrame,
    .musicFile = "data\\rbutai.mid",
    .movies = &media::CAMPAIGN_MOVIES,
    .dispatchCommand = DispatchCommand,
    .prepareGame = [](game::GameData&) {},
};

}  // namespace shell
