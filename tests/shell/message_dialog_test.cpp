/*
 * Drives the message dialog offscreen-independent of any game turn: once built and shown directly
 * to check its texts and picture, then through the blocking calls that return the pressed button's
 * answer. A handler given to WhenShown before each blocking call acts on the open dialog and
 * passes what it saw back through captured locals, which are checked after the call returns.
 */
#include "shell/message_dialog.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "game/cp932_literal.h"
#include "shell/game_text.h"
#include "shell/qt_host.h"
#include "window_driver.h"

namespace {

using game::operator""_sj;
using shell::MessageDialog;
using shell_testing::TextOf;
using shell_testing::WhenShown;

TEST(MessageDialog, ShowsCaptionRowsAndButtonsOverThePicture) {
  // 23 bytes of text and 40 dashes: the first row ends after 37 of them.
  std::string text = std::string("第1ターンが開始されます"_sj) + std::string(40, '-') + "続き"_sj;
  // The same 67-byte text goes through both forms. Row one takes 23 + 37 = 60 bytes, which leaves
  // three dashes and the last two characters for row two.
  for (bool question : {false, true}) {
    MessageDialog dialog(question, text.c_str(), "ターン開始"_sj);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), question ? "IDD_COOMAND2" : "IDD_COOMAND1");
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ターン開始"));
    EXPECT_EQ(TextOf(&dialog, "row1"), QString::fromUtf8("第1ターンが開始されます") + QString(37, '-'));
    EXPECT_EQ(TextOf(&dialog, "row2"), QString(3, QChar('-')) + QString::fromUtf8("続き"));
    EXPECT_EQ(TextOf(&dialog, "control1003"), QString::fromUtf8("はい"));
    EXPECT_EQ(dialog.findChild<QWidget*>("control1006") != nullptr, question);
    if (question) {
      EXPECT_EQ(TextOf(&dialog, "control1006"), QString::fromUtf8("いいえ"));
    }

    // The picture fills the dialog from its top-left corner.
    QImage shown = dialog.grab().toImage();
    QImage picture = shell::LoadBackground().toImage();
    // The picture comes from the game folder, and without it the pixel comparisons below would
    // have nothing to read, so the test stops here.
    ASSERT_FALSE(picture.isNull()) << "data\\Back.bmp is missing from the game folder";
    EXPECT_EQ(shown.pixelColor(3, 3), picture.pixelColor(3, 3));
    // The dialog and the picture may differ in size, so the far sample lies in the area both
    // cover, three pixels in from its last column and row.
    int right = std::min(shown.width(), picture.width()) - 4;
    int bottom = std::min(shown.height(), picture.height()) - 4;
    EXPECT_EQ(shown.pixelColor(right, bottom), picture.pixelColor(right, bottom));
  }
}

TEST(MessageDialog, EscAndTheCloseBoxLeaveItOpenAndOnlyItsButtonsAnswer) {
  // Button 1003 answers 1 and button 1006 answers 0. The Enter cases show that the focused button
  // decides, as Enter on 1006 still gives 0.
  struct Case {
    bool question;
    const char* button;
    int32_t answer;
    bool byEnter = false;  // Enter on the focused button in place of a click
  } cases[] = {{false, "control1003", 1}, {true, "control1003", 1}, {true, "control1006", 0},
               {true, "control1006", 0, true}, {true, "control1003", 1, true}};
  for (const Case& c : cases) {
    // Starts false, so a handler that never ran fails the check below.
    bool stayedOpen = false;
    WhenShown<MessageDialog>({}, [&](MessageDialog* dialog) {
      QTest::keyClick(dialog, Qt::Key_Escape);
      dialog->close();
      // Lets events queued by the key and the close request take effect before visibility is read.
      QApplication::processEvents();
      stayedOpen = dialog->isVisible();
      QPushButton* button = dialog->findChild<QPushButton*>(c.button);
      if (c.byEnter) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
      } else {
        QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    EXPECT_EQ(shell::RunMessageDialog(c.question, "?", "Q", nullptr), c.answer) << c.button << c.byEnter;
    EXPECT_TRUE(stayedOpen);
  }
}

TEST(MessageDialog, OnlyAnOwnedMessageBlocksTheMainWindowAndTheCaptionStays) {
  game::GameData data;
  auto scene = std::make_unique<scene::SceneData>();
  shell::QtHost host(shell::CAMPAIGN_SHELL, data, *scene, [] { return 0u; });
  QWidget mainWindow;
  mainWindow.show();
  host.SetMainWindow(&mainWindow);
  for (game::MessageOwner owner : {game::MessageOwner::None, game::MessageOwner::MainWindow}) {
    bool modal = false;
    WhenShown<MessageDialog>({}, [&](MessageDialog* dialog) {
      // Modality has to be read while the dialog is open; the click on the next line ends the
      // blocking call.
      modal = QApplication::activeModalWidget() == dialog;
      dialog->Button(1003)->click();
    });
    host.ShowMessage("text", "撤退"_sj, game::MessageButtons::Ok, owner);
    EXPECT_EQ(modal, owner == game::MessageOwner::MainWindow);
  }
  // Read after both dialogs have closed, so the caption outlasts the message that set it.
  EXPECT_EQ(host.MessageCaption(), "撤退"_sj);
}

}  // namespace
