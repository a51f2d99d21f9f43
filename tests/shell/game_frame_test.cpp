#include "shell/game_frame.h"

#include <QAbstractButton>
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
  ASSERT_TRUE(WaitForBeats());
  EXPECT_EQ(ticks, stopped);
  Activate(frame.Window());
  ASSERT_TRUE(WaitUntil([&] { return ticks > stopped; }));
}

// A rule's message is open inside a tick: the main window stays usable (it has
// no owner), so the player clicks on it and picks the end-phase command
// meanwhile, and the timer beats while it is active.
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
      // (Failures here still close the dialog, so that the tick ends.)
      EXPECT_TRUE(WaitUntil([dialog] { return dialog->isActiveWindow(); }));
      Activate(frame.Window());
      EXPECT_TRUE(WaitUntil([this] { return frame.WindowActive(); }));
      QTest::mouseClick(frame.Window()->View(), Qt::LeftButton, {}, QPoint(100, 100));
      frame.Command(307);
      EXPECT_TRUE(WaitForBeats());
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

// With no window manager to do it, closing a window of the program that had
// the activation gives it back, and the game goes on ticking: a rule's message
// without owner and one with the main window as owner, the about box, the Esc
// question answered "いいえ".
TEST_F(FrameTest, AClosingDialogGivesTheActivationBackAndTheGameTicksOn) {
  struct Case {
    const char* window;
    const char* button;
    std::function<void()> open;
  } cases[] = {
      {"IDD_COOMAND1", "はい",
       [this] { frame.Host().ShowMessage("text", "caption", game::MessageButtons::Ok, game::MessageOwner::None); }},
      {"IDD_COOMAND1", "はい",
       [this] {
         frame.Host().ShowMessage("text", "caption", game::MessageButtons::Ok, game::MessageOwner::MainWindow);
       }},
      {"IDD_VERSION", "CLOSE", [this] { frame.Command(308); }},
      {"quitQuestion", "いいえ", [this] { QTest::keyClick(frame.Window(), Qt::Key_Escape); }},
  };
  for (const Case& c : cases) {
    bool closed = false;
    WhenShown<QDialog>(c.window, [&](QDialog* dialog) {
      EXPECT_TRUE(WaitUntil([dialog] { return dialog->isActiveWindow(); })) << c.window;
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == QString::fromUtf8(c.button)) button->click();
      closed = true;
    });
    c.open();
    ASSERT_TRUE(closed) << c.window;
    int before = ticks;
    ASSERT_TRUE(WaitUntil([&] { return frame.WindowActive() && ticks > before; })) << c.window;
  }
  EXPECT_FALSE(frame.QuitRequested());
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
