#pragma once
// The commands of the menus and the right-click menu, by their ids
// (resources/menus.h). Each id has its own function (those that change the
// game's state are the game's own, game/commands.h; the file commands are in
// slot_commands.h); every other id does nothing.
#include <cstdint>

namespace shell {

class GameFrame;

void DispatchCommand(GameFrame& frame, int32_t id);

// 303: the window closes and the game quits.
void ExitCommand(GameFrame& frame);
// 308: the about box, owned by the main window.
void AboutCommand(GameFrame& frame);
// 312 (on no menu): an empty movie window, owned by the main window, that stays.
void MovieWindowCommand(GameFrame& frame);
// 311, 40013: the next camera 0 -> 1 -> 2 -> 0.
void ViewCommand(GameFrame& frame);

}  // namespace shell
