#pragma once
// The campaign edition's menus: the menu bar "IDM_MENU1" and the right-click
// menu "MYMENU" with their texts (CP932) and command ids.
#include <cstdint>
#include <span>

namespace resources {

struct MenuItem {
  const char* text;  // CP932; nullptr for a separator
  int32_t id;        // the command; 0 for a submenu or a separator
  std::span<const MenuItem> submenu;
};

// The command ids of the window procedure.
enum CommandId : int32_t {
  CMD_OPEN_SCENARIO = 300,  // no menu sends it
  CMD_LOAD_V1 = 301,  // the first edition's single slot
  CMD_SAVE_V1 = 302,
  CMD_EXIT = 303,
  CMD_END_PHASE = 307,
  CMD_ABOUT = 308,
  CMD_POPUP_END_PHASE = 310,
  CMD_POPUP_VIEW = 311,
  CMD_MOVIE_DIALOG = 312,  // no menu sends it
  CMD_SAVE_SLOT_1 = 40003,  // to 40007 for slot 5
  CMD_LOAD_SLOT_1 = 40008,  // to 40012 for slot 5
  CMD_VIEW = 40013,
  CMD_POPUP_RECONNAISSANCE = 40016,
  CMD_RECONNAISSANCE = 40017,
};

inline constexpr int32_t SLOT_COUNT = 5;

// "IDM_MENU1": the top-level menus of the menu bar.
std::span<const MenuItem> MainMenu();
// "MYMENU": its one popup "ダミーです", whose items the right click shows.
const MenuItem& PopupMenu();
// The first edition's: one slot, no reconnaissance, the view only on the popup.
std::span<const MenuItem> MainMenuV1();
const MenuItem& PopupMenuV1();

}  // namespace resources
