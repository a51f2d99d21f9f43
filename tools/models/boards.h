#pragma once
// The boards the camera looks down on: the play board with its chart, the
// title board and the four ending boards. Each is one textured quad on
// y = 0, placed by the game at the board's centre with yaw pi, so that its
// picture reads the right way round from the overview camera (row 0 at the
// top of the screen, column numbers growing from right to left).
#include <QImage>
#include <string>
#include <vector>

#include "mesh_builder.h"

namespace models {

// The quad of halfWidth x halfDepth about (shiftX, height, 0), its picture as
// seen on screen once the game has turned it by pi (so a positive shiftX
// moves it towards the world's -x).
MeshBuilder BoardQuad(float halfWidth, float halfDepth, float height, const std::string& textureFile,
                      float shiftX = 0);

// The play board covers cells 0 to 16: a cell (X, Y) is centred at world
// (20 X, 20 Y), the board model at (160, 0, 160).
inline constexpr float BOARD_HALF = 170;
inline constexpr int CHART_SIZE = 1024;
// Where the centre of cell (X, Y) is on the chart picture, in pixels.
double ChartPixelX(double cellX);
double ChartPixelY(double cellY);

struct ChartBase {
  std::string name;  // UTF-8
  int x, y;
};

// The chart of the theatre: sea, the grid of cells, the edge ring where
// edge(x, y) is true with the row and column numbers, and the bases'
// islands with their names.
QImage Chart(const std::vector<ChartBase>& bases, bool (*edge)(int x, int y));

// The title and ending boards cover the whole screen of the overview camera,
// held 40 above where the game puts them: the ending boards come up over
// the last picture of the units, the has-acted markers and the flights (up
// to some 38 above the sea), which the game leaves in place under them.
inline constexpr float SCREEN_BOARD_HEIGHT = 40;
inline constexpr float SCREEN_BOARD_HALF_WIDTH = 200, SCREEN_BOARD_HALF_DEPTH = 150;
QImage TitlePicture();
enum class Verdict { Decisive, Victory, Defeat, Peace };
QImage VerdictPicture(Verdict verdict);

}  // namespace models
