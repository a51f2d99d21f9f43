// The program's scene as the X server shows it, kept as pictures in
// build/artifacts: the title board, the play board from each camera and a
// battle with smoke and a water column, with checks of their pixels; and in
// the overview, a click on the middle of each inner cell as drawn picks the
// unit drawn there.
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "frame_fixture.h"
#include "game/constants.h"
#include "game/game_state.h"
#include "game/grid.h"
#include "game/player_orders.h"
#include "platform/render/d3dx_math.h"
#include "scene/camera.h"
#include "scene/campaign_scene.h"
#include "shell/window_metrics.h"
#include "support/empty_board.h"

namespace {

using shell_testing::FrameTest;
using shell_testing::WaitUntil;

class ScenePictures : public FrameTest {
 protected:
  shell::FrameView* View() { return frame.Window()->View(); }

  // The picture of a frame drawn after now.
  QImage Shown() {
    const int drawn = View()->FramesDrawn();
    EXPECT_TRUE(WaitUntil([&] { return View()->FramesDrawn() >= drawn + 2; }));
    return QGuiApplication::primaryScreen()->grabWindow(View()->Scene().winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
  }

  void Save(const QImage& picture, const QString& name) {
    QDir().mkpath(QStringLiteral(KAELMOOR_ARTIFACTS_DIR));
    picture.save(QStringLiteral(KAELMOOR_ARTIFACTS_DIR "/") + name + QStringLiteral(".png"));
  }

  // The play board with no unit on it, in the player's step.
  void PlayBoard() {
    game::GameData& data = frame.Data();
    testing_support::ClearBoard(data);
    data.cursorX = data.cursorY = 8;
    data.orders.cursorModelX = data.orders.cursorModelZ = 160.0f;
    scene::ShowBoard(frame.Scene(), game::Board::Map);
    data.gameState = data.stateAtTick = game::STATE_SELECT_UNIT;
    Rebuild();
  }

  game::Unit& Place(int32_t i, int32_t x, int32_t y, bool japanese) {
    game::Unit& u = frame.Data().units[i];
    u.x = x;
    u.y = y;
    u.kind = game::KIND_BATTLESHIP;
    u.camp = japanese ? game::CAMP_JAPAN : game::CAMP_ALLIED;
    u.control = japanese ? game::CONTROL_PLAYER : game::CONTROL_CPU;
    u.spotCount = 1;
    return u;
  }

  // The placed models as a tick leaves them (the test's ticks do nothing).
  void Rebuild() { scene::RebuildPlacedModels(frame.Scene(), frame.Data(), 0); }

  // Where a point of the world is drawn in the drawing area, by the frame's camera.
  QPoint Projected(float x, float y, float z) {
    const game::GameData& data = frame.Data();
    const scene::Camera camera = scene::CameraOf(data.viewMode, data.cursorX, data.cursorY);
    const platform::render::Vec3 p = platform::render::Vec3TransformCoord(
        {x, y, z}, platform::render::MatrixMultiply(camera.view, camera.projection));
    return {static_cast<int>(std::lround((p.x + 1) / 2 * shell::CLIENT_WIDTH)),
            static_cast<int>(std::lround((1 - p.y) / 2 * shell::CLIENT_HEIGHT))};
  }
};

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Pixels of a rectangle that differ clearly between two pictures.
int Changed(const QImage& a, const QImage& b, QRect area) {
  int changed = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) changed += Distance(a.pixel(x, y), b.pixel(x, y)) > 60;
  return changed;
}

int WhitePixels(const QImage& picture, QRect area) {
  int white = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) white += picture.pixel(x, y) == qRgb(255, 255, 255);
  return white;
}

const QRgb CLEAR = qRgb(0, 0, 0x40);
const QRect STATUS_LINE(10, 10, 630, 12);

TEST_F(ScenePictures, TheTitleBoard) {
  const QImage title = Shown();
  Save(title, QStringLiteral("scene_title"));
  ASSERT_EQ(title.size(), QSize(shell::CLIENT_WIDTH, shell::CLIENT_HEIGHT));
  // The board covers the middle; no text over the title.
  EXPECT_GT(Distance(title.pixel(422, 303), CLEAR), 30);
  EXPECT_EQ(WhitePixels(title, STATUS_LINE), 0);
}

TEST_F(ScenePictures, ThePlayBoardFromEachCamera) {
  PlayBoard();
  Place(0, 8, 8, true);
  Place(1, 5, 10, false);
  Rebuild();
  for (int32_t mode : {game::VIEW_OVERVIEW, game::VIEW_FOLLOW_HIGH, game::VIEW_FOLLOW_LOW}) {
    frame.Data().viewMode = mode;
    Rebuild();
    const QImage board = Shown();
    Save(board, QStringLiteral("scene_play_view%1").arg(mode));
    // The board and the surroundings cover the picture to its corners.
    for (QPoint corner : {QPoint(1, 1), QPoint(shell::CLIENT_WIDTH - 2, shell::CLIENT_HEIGHT - 2)})
      EXPECT_GT(Distance(board.pixel(corner), CLEAR), 20) << mode;
    // The overlay's status line in white over the scene.
    EXPECT_GT(WhitePixels(board, STATUS_LINE), 100) << mode;
    // Each unit's model shows at its cell: the picture there is not the board's.
    frame.Data().units[0].x = frame.Data().units[1].x = 1000;
    Rebuild();
    const QImage without = Shown();
    frame.Data().units[0].x = 8;
    frame.Data().units[1].x = 5;
    Rebuild();
    for (const auto& [x, y] : {std::pair{8, 8}, std::pair{5, 10}}) {
      const QPoint at = Projected(20.0f * x, 5.0f, 20.0f * y);
      EXPECT_GT(Changed(board, without, QRect(at - QPoint(6, 6), QSize(13, 13))), 20)
          << "view " << mode << " cell " << x << "," << y;
    }
  }
}

TEST_F(ScenePictures, ABattleWithSmokeAndAWaterColumn) {
  PlayBoard();
  Place(0, 8, 8, true).status = game::STATUS_IN_BATTLE;
  frame.Data().viewMode = game::VIEW_FOLLOW_LOW;
  Rebuild();
  const QImage calm = Shown();
  // Large ones, so that they live on over the frames it takes to show them.
  scene::AddWaterColumnAtUnit(frame.Scene(), frame.Data(), 0, 2.0f);
  scene::AddSmokeAtUnit(frame.Scene(), frame.Data(), 0, 20, 3.0f, 200, 200, false);
  const QImage battle = Shown();
  Save(battle, QStringLiteral("scene_battle"));
  ASSERT_GT(frame.Scene().effectCount, 0);
  const QPoint foot = Projected(160.0f, 0.0f, 160.0f);
  const QPoint top = Projected(160.0f, 60.0f, 160.0f);
  EXPECT_GT(Changed(battle, calm, QRect(QPoint(foot.x() - 30, top.y()), QPoint(foot.x() + 30, foot.y()))), 200);
}

TEST_F(ScenePictures, AClickOnEachCellAsDrawnInTheOverviewPicksTheUnitThere) {
  PlayBoard();
  frame.Data().viewMode = game::VIEW_OVERVIEW;
  Rebuild();
  const QImage empty = Shown();
  // Units on every third cell each way at a time, so that each one's picture stands apart.
  for (int offsetX = 0; offsetX < 3; ++offsetX) {
    for (int offsetY = 0; offsetY < 3; ++offsetY) {
      std::vector<std::pair<int, int>> cells;
      for (int x = 1 + offsetX; x <= 15; x += 3)
        for (int y = 1 + offsetY; y <= 15; y += 3) {
          Place(static_cast<int32_t>(cells.size()), x, y, true);
          cells.push_back({x, y});
        }
      Rebuild();
      const QImage units = Shown();
      for (std::size_t i = 0; i < cells.size(); ++i) {
        // The middle of the unit's picture: the centre of the pixels it changed
        // near where its cell is.
        const QPoint near = Projected(20.0f * cells[i].first, 0.0f, 20.0f * cells[i].second);
        int sumX = 0, sumY = 0, count = 0;
        for (int y = near.y() - 25; y <= near.y() + 25; ++y)
          for (int x = near.x() - 25; x <= near.x() + 25; ++x)
            if (Distance(units.pixel(x, y), empty.pixel(x, y)) > 60) {
              sumX += x;
              sumY += y;
              ++count;
            }
        ASSERT_GT(count, 20) << cells[i].first << "," << cells[i].second;
        frame.MouseMoved(QPoint(sumX / count, sumY / count));
        game::GameData& data = frame.Data();
        data.inputLatch = 0;
        data.inputCode = game::INPUT_CLICK;
        int32_t picked = -1;
        EXPECT_EQ(game::PickUnitAtCursor(data, picked), game::PICK_CLICKED) << cells[i].first << "," << cells[i].second;
        EXPECT_EQ(picked, static_cast<int32_t>(i)) << cells[i].first << "," << cells[i].second;
        game::FillGrid(data.workGrid, 0);  // no range markers in the next pictures
      }
      for (std::size_t i = 0; i < cells.size(); ++i) frame.Data().units[i].x = 1000;
    }
  }
}

}  // namespace
