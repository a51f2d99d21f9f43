#include "overview_pick.h"

#include <algorithm>
#include <cmath>

#include "game/constants.h"
#include "platform/render/d3dx_math.h"
#include "scene/camera.h"
#include "window_metrics.h"

namespace shell {

namespace {

constexpr float CELL = 20.0f;

}  // namespace

QPoint OverviewCellAt(QPoint client) {
  // The pointer's ray through the overview camera the frame is drawn with,
  // met with the board plane y = 0; the 4:3 picture fills the drawing area.
  namespace render = platform::render;
  const scene::Camera camera = scene::CameraOf(game::VIEW_OVERVIEW, 0, 0);
  render::Matrix unproject;
  render::MatrixInverse(render::MatrixMultiply(camera.view, camera.projection), unproject);
  const float ndcX = 2.0f * (static_cast<float>(client.x()) + 0.5f) / CLIENT_WIDTH - 1.0f;
  const float ndcY = 1.0f - 2.0f * (static_cast<float>(client.y()) + 0.5f) / CLIENT_HEIGHT;
  const render::Vec3 nearPoint = render::Vec3TransformCoord({ndcX, ndcY, 0.0f}, unproject);
  const render::Vec3 farPoint = render::Vec3TransformCoord({ndcX, ndcY, 1.0f}, unproject);
  const float t = nearPoint.y / (nearPoint.y - farPoint.y);
  const render::Vec3 board = nearPoint + (farPoint - nearPoint) * t;
  return {static_cast<int>(std::floor(board.x / CELL + 0.5f)), static_cast<int>(std::floor(board.z / CELL + 0.5f))};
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
