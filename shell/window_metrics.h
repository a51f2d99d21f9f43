#pragma once
// The main window's geometry. The game measures the mouse from the outer
// top-left corner of an 850 x 650 window with a caption and a menu bar, and
// its board mapping (column 16 - x / 50, row y / 37 - 2) is made for that.
// We draw into a client area of the size such a window has with a fixed
// 3-pixel frame, a 19-pixel caption and a 19-pixel menu bar, and report mouse
// positions with the same offsets, whatever frame this system's window
// manager draws (in the overview the position is first mapped onto the cell
// drawn under the pointer: shell/overview_pick.h).
#include <QPoint>

namespace shell {

inline constexpr int WINDOW_X = 50;
inline constexpr int WINDOW_Y = 50;
inline constexpr int WINDOW_WIDTH = 850;
inline constexpr int WINDOW_HEIGHT = 650;

inline constexpr int FRAME_BORDER = 3;
inline constexpr int CAPTION_HEIGHT = 19;
inline constexpr int MENU_BAR_HEIGHT = 19;

// Where the client area sits in the window rectangle, and its size.
inline constexpr int CLIENT_LEFT = FRAME_BORDER;
inline constexpr int CLIENT_TOP = FRAME_BORDER + CAPTION_HEIGHT + MENU_BAR_HEIGHT;
inline constexpr int CLIENT_WIDTH = WINDOW_WIDTH - 2 * FRAME_BORDER;
inline constexpr int CLIENT_HEIGHT = WINDOW_HEIGHT - CLIENT_TOP - FRAME_BORDER;
static_assert(CLIENT_WIDTH == 844 && CLIENT_HEIGHT == 606);

// A point of the drawing area as the game measures it (mouseX, mouseY).
constexpr QPoint ToWindowPosition(QPoint client) { return client + QPoint(CLIENT_LEFT, CLIENT_TOP); }

}  // namespace shell
