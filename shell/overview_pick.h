#pragma once
// The board cell under the pointer in the overview camera.
//
// The game turns the mouse position into a cell as if the board filled the
// window evenly (column 16 - x / 50, row y / 37 - 2), but the overview camera
// draws the cells about 41 pixels apart across and 39 down, with the centre
// of the picture on a cell edge. Taken as it stands, a click away from the
// centre would pick a neighbour of the cell drawn under it. In the overview
// we therefore find the drawn cell by casting the pointer through the
// scene's own overview camera onto the board, and report the window position
// whose cell, by the game's mapping, is that cell.
#include <QPoint>

namespace shell {

// The board cell (column, row) drawn under a point of the drawing area.
QPoint OverviewCellAt(QPoint client);

// The window position (mouseX, mouseY) that the game maps to that cell.
QPoint OverviewPickPosition(QPoint client);

}  // namespace shell
