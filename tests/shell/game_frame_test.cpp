#include "shell/game_frame.h"

#include <QMessageBox>
#include <QTest>

#include "frame_fixture.h"
#include "game/cp932_literal.h"
#include "game/game_state.h"
#include "shell/message_dialog.h"
#include "shell/window_metrics.h"

namespace {

using game::operator""_sj;
using shell_testing::Activate;
using shell_testing::FrameTest;
using shell_testing::WaitUntil;
using shell_testing::WhenShown;

TEST_F(FrameTest, StartsOnTheTitleWithTheWindowAndTheTimeSeededDice) {
  EXPECT_EQ(frame.Data().gameState, game::STATE_TITLE);
  EXPECT_GE(frame.Data().random.state(), static_cast<uint32_t>(startTime));
  EXPECT_LE(frame.Data().random.state(), static_cast<uint32_t>(std::time(nullptr)));
  shell::MainWindow* window = frame.Window();
  EXPECT_EQ(window->windowTitle(), "Tarbeck");
  EXPECT_EQ(window->View()->size(), QSize(shell::CLIENT_WIDTH, shell::CLIENT_HEIGHT));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(FrameTest, TicksOnlyWhileTheWindowIsActive) {
  ASSERT_TRUE(WaitUntil([this] { return ticks > 2; }));
  QWidget other;
  other.show();
  Activate(&other);
  ASSERT_TRUE(WaitUntil([this] { return !frame.WindowActive(); }));
  int stopped = ticks;
  Beat();
  EXPECT_EQ(ticks, stopped);
  Activate(frame.Window());
  ASSERT_TRUE(WaitUntil([&] { return ticks > stopped; }));
}

// A rule's message is open inside a tick: the main window stays usable (it has
// no owner), so the player clicks and picks the end-phase command meanwhile.
TEST_F(FrameTest, InputDuringATicksDialogWaitsForTheTickAndTicksNeverNest) {
  frame.Data().gameState = game::STATE_SELECT_UNIT;
  frame.Data().inputLatch = 1;
  bool askedOnce = false;
  int ticksDuringDialog = -1;
  game::GameData seenAfterInput;
  onTick = [&](game::GameData&, game::Host& host) {
    if (askedOnce) return;
    askedOnce = true;
    WhenShown<shell::MessageDialog>({}, [&](shell::MessageDialog* dialog) {
      // The dialog's own activation first, so that it cannot undo the main window's.
      EXPECT_TRUE(WaitUntil([dialog] { return dialog->isActiveWindow(); }));
      Activate(frame.Window());
      QTest::mouseClick(frame.Window()->View(), Qt::LeftButton, {}, QPoint(100, 100));
      frame.Command(307);
      Beat();
      ticksDuringDialog = ticks;
      seenAfterInput = frame.Data();
      dialog->Button(1003)->click();
    });
    host.ShowMessage("text", "caption", game::MessageButtons::Ok, game::MessageOwner::None);
  };
  ASSERT_TRUE(WaitUntil([&] { return ticksDuringDialog >= 0; }));
  EXPECT_EQ(ticksDuringDialog, 1);
  EXPECT_EQ(seenAfterInput.gameState, game::STATE_SELECT_UNIT);
  EXPECT_EQ(seenAfterInput.inputLatch, 1);
  EXPECT_EQ(seenAfterInput.inputCode, 0);
  // Applied in order once the tick returned: the click, then the command.
  ASSERT_TRUE(WaitUntil([this] { return frame.Data().gameState == game::STATE_CPU_STEP_START; }));
  EXPECT_EQ(frame.Data().inputCode, game::INPUT_CANCEL);
  EXPECT_EQ(frame.Data().inputLatch, 0);
  ASSERT_TRUE(WaitUntil([this] { return ticks > 3; }));
  EXPECT_EQ(deepest, 1);
}

TEST_F(FrameTest, EscAsksWhetherToQuitAndNoKeepsTheGameRunning) {
  for (bool yes : {false, true}) {
    QString text, title, defaultButton;
    WhenShown<QMessageBox>("quitQuestion", [&](QMessageBox* box) {
      text = box->text();
      title = box->windowTitle();
      defaultButton = box->defaultButton()->text();
      box->buttons()[yes ? 0 : 1]->click();
    });
    QTest::keyClick(frame.Window(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, QString::fromUtf8("中断しますか？"));
    EXPECT_EQ(title, "Tarbeck");
    EXPECT_EQ(defaultButton, QString::fromUtf8("いいえ"));
    QTest::qWait(30);
    EXPECT_EQ(frame.QuitRequested(), yes);
  }
}

TEST(SingleInstance, ASecondStartSaysSoAndMakesNoWindow) {
  platform::InstanceGuard running("Tarbeck");
  ASSERT_FALSE(running.AnotherInstanceRuns());
  QString text, title;
  WhenShown<QMessageBox>("alreadyRunning", [&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    box->buttons()[0]->click();
  });
  shell::GameFrame second([](game::GameData&, game::Host&) { return 0; });
  EXPECT_FALSE(second.Start());
  EXPECT_EQ(second.Window(), nullptr);
  EXPECT_EQ(text, QString::fromUtf8("既に起動中です。"));
  EXPECT_EQ(title, "ERROR");
}

}  // namespace
