/*
 * Drives the real main window of a started frame and checks how menu items, mouse positions and
 * keys change the game's data. A mouse move only stores a position, which game::ReadMapCursor then
 * turns into a board cell, so each cursor check moves first and reads second. The fixture's ticks
 * leave the data alone, so what a test finds there comes from its own input. Windows that block
 * until they are closed need their answer set up before the command or key that opens them.
 */
#include "shell/main_window.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <numbers>

#include "frame_fixture.h"
#include "game/game_state.h"
#include "game/player_orders.h"
#include "shell/about_dialog.h"

namespace {

using shell_testing::FrameTest;
using shell_testing::TextOf;
using shell_testing::WaitUntil;
using shell_testing::WhenShown;

// "text id" per item, submenus as "menu/item", separators as "-".
void Describe(const QList<QAction*>& actions, const QString& prefix, QStringList& out) {
  for (QAction* action : actions) {
    // Separators are sorted out first because they have no command to print; for the other plain
    // items the command id is kept in the action's data.
    if (action->isSeparator()) out << prefix + "-";
    else if (action->menu() != nullptr) Describe(action->menu()->actions(), prefix + action->text() + "/", out);
    else out << prefix + action->text() + " " + QString::number(action->data().toInt());
  }
}

TEST_F(FrameTest, TheMenuBarHasEveryItemWithItsCommand) {
  QStringList items;
  Describe(frame.Window()->menuBar()->actions(), "", items);
  QStringList expected = QString::fromUtf8(
                             "ファイル(&F)/データを開く(&O)/データ1 40008|ファイル(&F)/データを開く(&O)/データ2 40009|"
                             "ファイル(&F)/データを開く(&O)/データ3 40010|ファイル(&F)/データを開く(&O)/データ4 40011|"
                             "ファイル(&F)/データを開く(&O)/データ5 40012|ファイル(&F)/データの保存(&S)/データ1 40003|"
                             "ファイル(&F)/データの保存(&S)/データ2 40004|ファイル(&F)/データの保存(&S)/データ3 40005|"
                             "ファイル(&F)/データの保存(&S)/データ4 40006|ファイル(&F)/データの保存(&S)/データ5 40007|"
                             "ファイル(&F)/-|ファイル(&F)/終了(&X) 303|ターン/フェイズ終了 307|ターン/視点変更 40013|"
                             "ターン/索敵 40017|ヘルプ(&H)/バージョン情報(&V) 308")
                             .split('|');
  // The whole list is compared, so the order, the nesting and the separator count as much as the
  // ids.
  EXPECT_EQ(items, expected);
}

TEST_F(FrameTest, TheRightClickMenuOpensAtThePointerWithItsThreeItems) {
  QWidget* view = frame.Window()->View();
  QTest::mouseClick(view, Qt::RightButton, {}, QPoint(300, 200));
  // The right click returns while the menu is still open, so its items can be read and triggered
  // from here.
  QMenu* popup = frame.Window()->LastPopupMenu();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(WaitUntil([popup] { return popup->isVisible(); }));
  QStringList items;
  Describe(popup->actions(), "", items);
  EXPECT_EQ(items, QString::fromUtf8("視点変更 311|索敵 40016|フェイズ終了 310").split('|'));
  EXPECT_EQ(popup->pos(), view->mapToGlobal(QPoint(300, 200)));
  // Triggering the action from code runs command 311 but does not close the menu, hence the
  // close() below.
  popup->actions()[0]->trigger();
  EXPECT_EQ(frame.Data().viewMode, 1);
  popup->close();
}

// Where the overview camera draws the centre of cell (column, row), in pixels of
// the drawing area: straight down from (150, 375, 160), field of view pi/4,
// aspect 4:3 stretched over 844 x 606, columns growing to the left.
QPoint DrawnCentre(int column, int row) {
  // Half the visible height is 375 * tan(22.5°), about 155.3 units, and half the width about
  // 207.1. For column 7, row 8 that gives ndcX = 10 / 207.1 = 0.048 and ndcY = 0, so pixel (442,
  // 303). A cell of 20 units is about 41 x 39 pixels.
  const double halfHeight = 375.0 * std::tan(std::numbers::pi / 8);
  const double ndcX = (150.0 - 20.0 * column) / (halfHeight * 4.0 / 3.0);
  const double ndcY = (160.0 - 20.0 * row) / halfHeight;
  return {static_cast<int>((ndcX + 1) / 2 * 844), static_cast<int>((1 - ndcY) / 2 * 606)};
}

void MoveTo(QWidget* view, QPoint client) {
  // The event is handed to the view directly and handled before sendEvent returns, so the test
  // does not depend on the real pointer.
  QMouseEvent move(QEvent::MouseMove, client, view->mapToGlobal(client), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &move);
}

TEST_F(FrameTest, InTheOverviewTheMousePicksTheCellDrawnUnderIt) {
  game::GameData& data = frame.Data();
  QWidget* view = frame.Window()->View();
  for (int row = 1; row <= 15; ++row)
    for (int column = 1; column <= 15; ++column) {
      // The drawn centre and points 7 world units (about 14 pixels) off it.
      const QPoint centre = DrawnCentre(column, row);
      // Half a cell is about 20 pixels, so all three points must still pick the same cell; an
      // error in scale or origin would show up towards the board's edges.
      for (QPoint offset : {QPoint(0, 0), QPoint(14, 13), QPoint(-14, -13)}) {
        MoveTo(view, centre + offset);
        game::ReadMapCursor(data);
        ASSERT_EQ(data.cursorX, column) << row << "," << column << " offset " << offset.x();
        ASSERT_EQ(data.cursorY, row) << row << "," << column << " offset " << offset.y();
      }
    }
  // The middle of the drawing area lies on the edge between columns 7 and 8, in row 8.
  MoveTo(view, QPoint(422, 303));
  // This pixel is x = 150 in the world, halfway between the centres of column 7 (140) and column 8
  // (160); the tie goes to 7.
  game::ReadMapCursor(data);
  EXPECT_EQ(data.cursorX, 7);
  EXPECT_EQ(data.cursorY, 8);
  // Beyond the board's left edge the cursor stays beyond it, on the edge row at the top.
  MoveTo(view, QPoint(0, 0));
  game::ReadMapCursor(data);
  EXPECT_EQ(data.cursorX, 17);
  EXPECT_EQ(data.cursorY, 0);
  MoveTo(view, QPoint(843, 605));
  game::ReadMapCursor(data);
  // By the geometry of DrawnCentre this corner lies near column -2.9, but the cursor is expected
  // no further out than -1.
  EXPECT_EQ(data.cursorX, -1);
  EXPECT_EQ(data.cursorY, 16);

  // The latch is set to 1 first so that the click can be seen to bring it to 0 as it stores its
  // code.
  data.inputLatch = 1;
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 20));
  EXPECT_EQ(data.inputCode, game::INPUT_CLICK);
  EXPECT_EQ(data.inputLatch, 0);
}

TEST_F(FrameTest, TheFollowingViewsMeasureTheMouseFromTheWindowsOuterCorner) {
  game::GameData& data = frame.Data();
  QWidget* view = frame.Window()->View();
  data.viewMode = game::VIEW_FOLLOW_HIGH;
  // Client point -> the game's window position -> the board cell (column
  // 16 - x / 50, row y / 37 - 2): the edges of cell (8, 7) and its neighbours.
  struct Case {
    // Every client point is shifted by (3, 41) before the division. (397, 292) becomes (400, 333):
    // 16 - 400 / 50 = 8 and 333 / 37 - 2 = 7. One pixel up and left, (399, 332) gives 9 and 6,
    // because the integer division drops the remainder.
    QPoint client;
    int x, y, column, row;
  } cases[] = {
      {{0, 0}, 3, 41, 16, -1},        {{397, 292}, 400, 333, 8, 7}, {{446, 328}, 449, 369, 8, 7},
      {{447, 329}, 450, 370, 7, 8},   {{396, 291}, 399, 332, 9, 6}, {{843, 605}, 846, 646, 0, 15},
  };
  for (const Case& c : cases) {
    MoveTo(view, c.client);
    // The stored position is checked before the cell is read, so a wrong offset can be told from a
    // wrong division.
    EXPECT_EQ(data.mouseX, c.x);
    EXPECT_EQ(data.mouseY, c.y);
    game::ReadMapCursor(data);
    EXPECT_EQ(data.cursorX, c.column) << c.x;
    EXPECT_EQ(data.cursorY, c.row) << c.y;
  }
}

TEST_F(FrameTest, ViewAndReconnaissanceCommandsFollowTheGameState) {
  game::GameData& data = frame.Data();
  // Three switches end at 0 and a fourth gives 1, so the views go round in threes, and 40013 and
  // 311 take the same step.
  for (int id : {40013, 311, 40013}) frame.Command(id);
  EXPECT_EQ(data.viewMode, 0);
  frame.Command(311);
  EXPECT_EQ(data.viewMode, 1);

  struct Case {
    int32_t state;
    int32_t after;
  } cases[] = {{game::STATE_TITLE, game::STATE_TITLE},
               {game::STATE_SELECT_UNIT, game::STATE_RECONNAISSANCE},
               {game::STATE_SELECT_DESTINATION, game::STATE_RECONNAISSANCE},
               {game::STATE_MOVING, game::STATE_MOVING},
               {game::STATE_CPU_STEP, game::STATE_CPU_STEP}};
  for (const Case& c : cases) {
    for (int id : {40016, 40017}) {
      // The state is set again for each id, since the command before may have changed it.
      data.gameState = c.state;
      frame.Command(id);
      EXPECT_EQ(data.gameState, c.after) << c.state << " " << id;
    }
  }
  frame.Command(303);
  // The command only records the wish to quit; the frame is still there to be asked.
  EXPECT_TRUE(frame.QuitRequested());
}

// A menu opened with the mouse and closed with Esc leaves the menu bar with
// the keyboard: that Esc does not ask, the next one does, and so again after
// another menu. Every question is answered "いいえ".
TEST_F(FrameTest, EscAsksAlsoAfterAMenuWasClosedWithEsc) {
  int asked = 0;
  QTimer answer;
  // The key press that brings up the question does not return until it is answered, so a timer has
  // to find the box and click "いいえ" from within.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = shell_testing::FindWindow<QMessageBox>("quitQuestion")) {
      ++asked;
      box->buttons()[1]->click();
    }
  });
  answer.start(10);
  QMenuBar* bar = frame.Window()->menuBar();
  // Keys go to the native window rather than to a widget, so that Qt itself passes them to an open
  // menu or to the widget with the focus.
  QWindow* window = frame.Window()->windowHandle();
  for (int round = 0; round < 2; ++round) {
    // The round picks the menu and is also the number of questions already asked when it begins.
    QAction* top = bar->actions()[round];
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    ASSERT_TRUE(WaitUntil([top] { return top->menu()->isVisible(); }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([top] { return !top->menu()->isVisible(); }));
    // The first Esc was used up by closing the menu, so the count has not moved.
    EXPECT_EQ(asked, round);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(asked, round + 1);
  }
  EXPECT_FALSE(frame.QuitRequested());
}

TEST_F(FrameTest, TheAboutBoxBlocksTheMainWindowAndOnlyCloseEndsIt) {
  bool checked = false;
  // The checks run while Command(308) is still waiting for the box to end, so they must finish by
  // pressing its button.
  WhenShown<shell::AboutDialog>("IDD_VERSION", [&](shell::AboutDialog* about) {
    EXPECT_EQ(about->windowTitle(), QString::fromUtf8("バージョン情報"));
    EXPECT_EQ(QApplication::activeModalWidget(), about);
    bool titleLine = false;
    for (QLabel* label : about->findChildren<QLabel*>()) titleLine |= label->text() == "OstrevanVer4.00";
    EXPECT_TRUE(titleLine);
    EXPECT_EQ(TextOf(about, "control1003"), "CLOSE");
    QTest::keyClick(about, Qt::Key_Escape);
    about->close();
    // Neither Esc nor close() may end the box; a hidden box here would mean that one of them did.
    EXPECT_TRUE(about->isVisible());
    checked = true;
    about->Button(1003)->click();
  });
  frame.Command(308);
  // This shows that the box really opened and the checks ran, as they would otherwise be skipped
  // unnoticed.
  EXPECT_TRUE(checked);
}

}  // namespace
