#include "overview_pick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "window_metrics.h"

namespace shell {

namespace {

// The overview camera: looking straight down from (150, 375, 160) onto the
// board plane, with "up" towards -z, a vertical field of view of pi/4 and the
// 4:3 aspect stretched over the drawing area.
constexpr double EYE_X = 150.0;
constexpr double EYE_HEIGHT = 375.0;
constexpr double EYE_Z = 160.0;
constexpr double ASPECT = 4.0 / 3.0;
constexpr double CELL = 20.0;

}  // namespace

QPoint OverviewCellAt(QPoint client) {
  const double halfHeight = EYE_HEIGHT * std::tan(std::numbers::pi / 8);
  const double ndcX = 2.0 * (client.x() + 0.5) / CLIENT_WIDTH - 1.0;
  const double ndcY = 1.0 - 2.0 * (client.y() + 0.5) / CLIENT_HEIGHT;
  // The camera's right is world -x and its up world -z.
  const double worldX = EYE_X - ndcX * halfHeight * ASPECT;
  const double worldZ = EYE_Z - ndcY * halfHeight;
  return {static_cast<int>(std::floor(worldX / CELL + 0.5)), static_cast<int>(std::floor(worldZ / CELL + 0.5))};
}

QPoint OverviewPickPosition(QPoint client) {
  const QPoint cell = OverviewCellAt(client);
  // The middle of the 50 x 37 block that the game's mapping (with divisions
  // that truncate toward zero) gives the cell; a point beyond the board's
  // edge stays one cell beyond it.
  const int blocksX = 16 - std::clamp(cell.x(), -1, 17);
  const int row = std::clamp(cell.y(), -1, 17);
  return {blocksX * 50 + (blocksX < 0 ? -25 : 25), (row + 2) * 37 + 18};
}

}  // namespace shell
