#pragma once
// What tells the two programs apart in the shell they share: the name of the
// window, its icon, its menus and about box, the way the rules' messages are
// shown, the scene's numbers, the music file and the window commands. Each
// program is one constant value of this.
#include <QWidget>
#include <cstdint>
#include <span>
#include <string>

#include "game/game_data.h"
#include "game/host.h"
#include "media/movie_table.h"
#include "resources/dialog_templates.h"
#include "resources/menus.h"
#include "scene/frame.h"
#include "scene/render_edition.h"
#include "scene/scene_data.h"

namespace shell {

class GameFrame;

struct ShellEdition {
  // The single-instance guard, the window class and the window title, and the
  // caption of the Esc question.
  const char* windowClass;
  // The Qt resource of the window's icon; nullptr for none.
  const char* icon;
  std::span<const resources::MenuItem> (*mainMenu)();
  const resources::MenuItem& (*popupMenu)();
  const resources::DialogTemplate* aboutBox;
  int32_t titleState;
  // The rules' messages and questions (1 for yes), with owner when the rule
  // names the main window.
  int32_t (*showMessage)(bool question, const char* text, const std::string& caption, QWidget* owner);
  // The scene at start-up, its board presets and its rebuild after a tick.
  void (*placeStartUpModels)(scene::SceneData& scene);
  void (*showBoard)(scene::SceneData& scene, game::Board board);
  void (*rebuildPlacedModels)(scene::SceneData& scene, game::GameData& data, uint32_t clockMs);
  // The scene's files and the frame of the game as it stands; without them
  // (nullptr) the frames are only cleared.
  const scene::RenderEdition* render;
  scene::Frame (*buildFrame)(scene::SceneData& scene, game::GameData& data, uint32_t clockMs);
  // The background music, as the game names it.
  const char* musicFile;
  // The films by movieIndex and the movie dialog's repaint rule.
  const media::MovieEdition* movies;
  // A window command, by its id.
  void (*dispatchCommand)(GameFrame& frame, int32_t id);
  // Makes a fresh game the edition's own.
  void (*prepareGame)(game::GameData& data);
};

// kaelmoor4, the campaign edition, and kaelmoor, the first edition.
extern const ShellEdition CAMPAIGN_SHELL;
extern const ShellEdition FIRST_EDITION_SHELL;

// The system's plain message box: no owner window unless one is given, OK
// (or Yes and No for a question); 1 for OK or Yes.
int32_t ShowPlainMessageBox(bool question, const char* text, const std::string& caption, QWidget* owner);

}  // namespace shell
