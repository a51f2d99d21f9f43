// The first edition's program frame with its real game: "Ostrevan" without
// an icon, the title click through the opening into the first phase with its
// plain message boxes, and the single slot that puts unit 0 on the board
// under the flash.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "first_edition/constants_v1.h"
#include "first_edition/game_tick_v1.h"
#include "save_test_folder.h"
#include "scene/first_edition_scene.h"
#include "shell/core/save_record_v1.h"
#include "shell/game_frame.h"
#include "shell/game_text.h"
#include "shell/movie_dialog.h"
#include "support/film_files.h"
#include "shell/window_metrics.h"
#include "platform/render/d3dx_math.h"
#include "window_driver.h"

namespace {

using shell_testing::Activate;
using shell_testing::FindWindow;
using shell_testing::WaitUntil;

using shell_testing::SaveScreenshot;

// Answers every plain message box once it is shown and active (the rules'
// boxes have no owner), keeping its caption and text; closes every movie by
// its close box.
class BoxAnswerer {
 public:
  struct Seen {
    QString caption, text;
  };
  std::vector<Seen> seen;
  int movies = 0;

  BoxAnswerer() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* movie = FindWindow<shell::MovieDialog>(); movie != nullptr && movie->isActiveWindow()) {
        ++movies;
        movie->close();
        return;
      }
      auto* box = FindWindow<QMessageBox>(QStringLiteral("plainMessage"));
      if (box == nullptr || box == answered_ || !box->isActiveWindow()) return;
      answered_ = box;
      seen.push_back({box->windowTitle(), box->text()});
      box->buttons().front()->click();
    });
    poll_.start(10);
  }

  bool Saw(const char* caption, const char* text) const {
    return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) {
      return s.caption == QString::fromUtf8(caption) && s.text == QString::fromUtf8(text);
    });
  }

 private:
  QTimer poll_;
  QPointer<QMessageBox> answered_;
};

// The first edition's game folder (build/game/kaelmoor), copied.
class InFirstEditionFolder : public testing_support::InGameFolderCopy {
 public:
  InFirstEditionFolder() : InGameFolderCopy(KAELMOOR_FIRST_EDITION_FOLDER) {}
};

// Where a point of a model's own space is drawn in the drawing area.
QPoint DrawnAt(const scene::Frame& frame, const platform::render::Matrix& world, platform::render::Vec3 local) {
  using platform::render::MatrixMultiply;
  const platform::render::Matrix all = MatrixMultiply(world, MatrixMultiply(frame.view, frame.projection));
  const float in[4] = {local.x, local.y, local.z, 1};
  float out[4] = {};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) out[c] += in[r] * all.m[r][c];
  const float x = out[0] / out[3], y = out[1] / out[3];
  return {static_cast<int>((x + 1) / 2 * shell::CLIENT_WIDTH), static_cast<int>((1 - y) / 2 * shell::CLIENT_HEIGHT)};
}

// The brightest pixel (sum of red, green and blue) of the screen within 3
// pixels of a point of the drawing area.
int BrightestAround(QWidget* view, QPoint point) {
  const QImage screen = QApplication::primaryScreen()->grabWindow(0).toImage();
  const QPoint centre = view->mapToGlobal(point);
  int best = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const QPoint p = centre + QPoint(dx, dy);
      if (!screen.rect().contains(p)) continue;
      const QRgb rgb = screen.pixel(p);
      best = std::max(best, qRed(rgb) + qGreen(rgb) + qBlue(rgb));
    }
  return best;
}

int32_t TickV1(game::GameData& data, game::Host& host) {
  first_edition::RunGameTickV1(data, host);
  return 0;
}

TEST(FirstEditionProgram, TheTitleClickLeadsIntoTheFirstPhaseAndALoadPutsUnitZeroUnderTheFlash) {
  InFirstEditionFolder inFolder;
  const testing_support::TestFolder& folder = inFolder.folder;
  shell::GameFrame frame(TickV1, platform::render::CreateGlDevice, shell::FIRST_EDITION_SHELL);
  ASSERT_TRUE(frame.Start());
  shell::MainWindow* window = frame.Window();
  EXPECT_EQ(window->windowTitle(), "Ostrevan");
  EXPECT_TRUE(window->windowIcon().isNull());
  QStringList menus;
  for (QAction* action : window->menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, (QStringList{QString::fromUtf8("ファイル(&F)"), QString::fromUtf8("ターン"),
                                QString::fromUtf8("ヘルプ(&H)")}));
  Activate(window);
  ASSERT_TRUE(WaitUntil([&] { return frame.WindowActive(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  BoxAnswerer boxes;
  QTest::mouseClick(window->View(), Qt::LeftButton, {}, QPoint(400, 300));
  ASSERT_TRUE(WaitUntil([&] { return frame.Data().gameState == first_edition::STATE_SELECT_UNIT; }, 15000));
  EXPECT_EQ(boxes.movies, 1);
  ASSERT_GE(boxes.seen.size(), 2u);
  EXPECT_EQ(boxes.seen.front().caption, QString::fromUtf8("ターン開始"));
  EXPECT_EQ(boxes.seen.front().text, QString::fromUtf8("第1ターンが開始されます"));
  EXPECT_EQ(boxes.seen.back().caption, QString::fromUtf8("フェイズ更新"));
  EXPECT_EQ(boxes.seen.back().text, QString::fromUtf8("第1フェイズが開始されます"));
  EXPECT_EQ(frame.Data().turn, 1);
  EXPECT_EQ(frame.Data().edition->unitCount, 48);

  // Where the flash will stand once unit 0 is on (4, 7), while the cell is
  // still empty sea: the centre of the flash's picture lies 6.9 up its square.
  scene::PlacedModel atCell{};
  atCell.x = 80;
  atCell.y = 1;
  atCell.z = 140;
  const scene::Frame before = scene::BuildFirstEditionFrame(frame.Scene(), frame.Data(), 0);
  const QPoint flashCentre = DrawnAt(before, scene::FlashBillboardV1(atCell, frame.Scene()).world, {0, 6.9f, 0});
  ASSERT_TRUE(QRect(0, 0, shell::CLIENT_WIDTH, shell::CLIENT_HEIGHT).contains(flashCentre));
  const int darkBefore = BrightestAround(window->View(), flashCentre);

  // A slot in which unit 0 stands on the board, at (4, 7).
  shell::SaveRecordV1 record = shell::RecordFromGameV1(frame.Data());
  record.units[0].x = 4;
  record.units[0].y = 7;
  const shell::SaveBytesV1 bytes = shell::EncodeSaveRecordV1(record);
  folder.Write("Pelloran.dat", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  frame.Command(301);
  ASSERT_TRUE(WaitUntil([&] { return boxes.Saw("ロード終了", "ロードが終わりました。"); }));
  EXPECT_EQ(frame.Data().units[0].x, 4);
  EXPECT_EQ(frame.Data().gameState, first_edition::STATE_SELECT_UNIT);  // play goes on where it was
  // The next tick places unit 0's model there, and the frame's flash stands on it.
  ASSERT_TRUE(WaitUntil([&] { return frame.Scene().unitModels[0].x == 80.0f; }));
  const scene::Frame drawn = scene::BuildFirstEditionFrame(frame.Scene(), frame.Data(), 0);
  ASSERT_FALSE(drawn.effects.empty());
  const scene::EffectDraw& flash = drawn.effects.back();
  EXPECT_EQ(flash.texture, scene::EffectTexture::Flash);
  EXPECT_EQ(flash.world.m[3][0], 80.0f);
  EXPECT_EQ(flash.world.m[3][2], 140.0f);
  // On the screen the flash brightens its cell.
  ASSERT_TRUE(WaitUntil([&] { return BrightestAround(window->View(), flashCentre) > darkBefore + 200; }))
      << "before " << darkBefore << ", now " << BrightestAround(window->View(), flashCentre);
  SaveScreenshot("first_edition_flash.png");

  // The save writes the single slot.
  frame.Command(302);
  ASSERT_TRUE(WaitUntil([&] { return boxes.Saw("セーブ終了", "セーブが終わりました。"); }));
  EXPECT_EQ(folder.Read("Pelloran.dat").size(), shell::SAVE_RECORD_V1_SIZE);
  frame.Shutdown();
}

TEST(FirstEditionProgram, TheEscQuestionAndTheEndPhaseOnTheTitleBoard) {
  InFirstEditionFolder inFolder;
  shell::GameFrame frame(TickV1, platform::render::CreateGlDevice, shell::FIRST_EDITION_SHELL);
  ASSERT_TRUE(frame.Start());
  Activate(frame.Window());
  ASSERT_TRUE(WaitUntil([&] { return frame.WindowActive(); }));
  frame.Command(307);
  QTest::qWait(50);
  EXPECT_EQ(frame.Data().gameState, first_edition::STATE_TITLE);

  QString title;
  shell_testing::WhenShown<QMessageBox>("quitQuestion", [&](QMessageBox* box) {
    title = box->windowTitle();
    box->buttons()[1]->click();
  });
  QTest::keyClick(frame.Window(), Qt::Key_Escape);
  ASSERT_TRUE(WaitUntil([&] { return !title.isEmpty(); }));
  EXPECT_EQ(title, "Ostrevan");
  EXPECT_FALSE(frame.QuitRequested());
  frame.Shutdown();
}

}  // namespace
