// The real program's frame and game: the title board is clicked, the turn
// message and the fleet organisation follow, and the player's step begins.
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/game_tick.h"
#include "shell/game_frame.h"
#include "shell/message_dialog.h"
#include "window_driver.h"

namespace {

using shell_testing::Activate;
using shell_testing::TextOf;
using shell_testing::WaitUntil;

// The screen as it is, kept for the build's artifacts.
void SaveScreenshot(const QString& name) {
  QDir().mkpath(KAELMOOR_ARTIFACTS_DIR);
  QApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(KAELMOOR_ARTIFACTS_DIR "/") + name);
}

struct Shown {
  QString title, row1, row2;
};

// Answers every message dialog with "はい", noting what it showed; the first
// is kept as a screenshot. Dialogs open inside ticks, and ticks inside the
// waits of the test, so the answers are ready before the game runs. With no
// window manager to do it, the main window is made active again after each.
class MessageAnswerer {
 public:
  std::vector<Shown> shown;

  explicit MessageAnswerer(QWidget* mainWindow) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this, mainWindow] {
      auto* dialog = shell_testing::FindWindow<shell::MessageDialog>();
      if (dialog == nullptr || dialog == answered_) return;
      answered_ = dialog;
      shown.push_back({dialog->windowTitle(), TextOf(dialog, "row1"), TextOf(dialog, "row2")});
      if (shown.size() == 1) {
        QTest::qWait(100);
        SaveScreenshot("turn_message.png");
      }
      dialog->Button(1003)->click();
      Activate(mainWindow);
    });
    poll_.start();
  }

 private:
  QTimer poll_;
  QPointer<shell::MessageDialog> answered_;
};

TEST(Program, TheTitleClickLeadsThroughTheTurnMessageToThePlayersStep) {
  shell::GameFrame frame(game::RunGameTick);
  ASSERT_TRUE(frame.Start());
  Activate(frame.Window());
  ASSERT_TRUE(WaitUntil([&] { return frame.WindowActive(); }));
  SaveScreenshot("title.png");

  MessageAnswerer answerer(frame.Window());
  const std::vector<Shown>& shown = answerer.shown;
  QTest::mouseClick(frame.Window()->View(), Qt::LeftButton, {}, QPoint(400, 300));
  ASSERT_TRUE(WaitUntil([&] { return shown.size() >= 1; }, 10000));
  EXPECT_EQ(shown[0].title, QString::fromUtf8("ターン開始"));
  EXPECT_EQ(shown[0].row1, QString::fromUtf8("第1ターンが開始されます"));
  EXPECT_EQ(shown[0].row2, "");

  // The reinforcements' messages, then the phase message, then the player's step.
  ASSERT_TRUE(WaitUntil([&] { return frame.Data().gameState == game::STATE_SELECT_UNIT; }, 10000));
  EXPECT_EQ(shown.back().title, QString::fromUtf8("フェイズ更新"));
  EXPECT_EQ(shown.back().row1, QString::fromUtf8("第1フェイズが開始されます"));
  EXPECT_EQ(frame.Data().turn, 1);
  EXPECT_EQ(frame.Data().phase, 1);
}

}  // namespace
