#include "overview_pick.h"

#include <algorithm>
#include <cmath>

#include "game/constants.h"
#include "game/player_orders.h"
#include "platform/render/d3dx_math.h"
#include "scene/camera.h"
#include "window_metrics.h"

namespace shell {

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
  return {static_cast<int>(std::floor(board.x / game::CELL_SIZE + 0.5f)),
          static_cast<int>(std::floor(board.z / game::CELL_SIZE + 0.5f))};
}

QPoint OverviewPickPosition(QPoint client) {
  const QPoint cell = OverviewCellAt(client);
  // The middle of the 50 x 37 block that the game's mapping (with divisions
  // that truncate toward zero) gives the cell; a point beyond the board's
  // edge stays one cell beyond it.
  using game::CURSOR_BLOCK_HEIGHT, game::CURSOR_BLOCK_WIDTH;
  const int blocksX = game::CURSOR_LEFT_COLUMN - std::clamp(cell.x(), -1, game::BOARD_SIZE);
  const int row = std::clamp(cell.y(), -1, game::BOARD_SIZE);
  const int halfWidth = CURSOR_BLOCK_WIDTH / 2;
  return {blocksX * CURSOR_BLOCK_WIDTH + (blocksX < 0 ? -halfWidth : halfWidth),
          (row + game::CURSOR_ROWS_ABOVE) * CURSOR_BLOCK_HEIGHT + CURSOR_BLOCK_HEIGHT / 2};
}

}  // namespace shell
