// The fleet organisation dialog as the player sees it: its texts, the ships
// moved in and out with the points, the chit draw and hand-out, and 1013 as
// the only way out.
#include "shell/fleet_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/new_game.h"
#include "game/support_chits.h"
#include "shell/game_text.h"
#include "support/scripted_host.h"
#include "window_driver.h"

namespace {

using namespace game;
using namespace shell;

// The ids are indices into data.units, and the point totals expected below rest on these costs: 15
// points less ISE's 7 must show as 8.
constexpr int32_t AKAGI = 19;     // carrier, cost 5
constexpr int32_t ISE = 25;       // battleship, cost 7
constexpr int32_t FURUTAKA = 30;  // cruiser, cost 2

// The game's strings are CP932 bytes while the widgets hold Unicode, so expected texts go through
// this before they are compared.
QString Q(const char* cp932) { return FromGameText(cp932); }

// Each test gets its own new game, and the dialog under test writes straight into this data, so a
// test can check the widgets and the game's fields side by side.
class FleetDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host is needed only while the new game is set up; the dialog is built from the data
    // alone.
    testing_support::ScriptedHost host;
    StartNewGame(data, host);
    data.turn = 1;
  }

  QStringList Items(FleetDialog& dialog, int32_t list) const {
    // Rows are read from top to bottom, so comparing two of these lists checks their order as well
    // as their entries.
    QStringList items;
    for (int row = 0; row < dialog.List(list)->count(); ++row) items << dialog.List(list)->item(row)->text();
    return items;
  }
  // Selects the entry of that CP932 text.
  void Select(FleetDialog& dialog, int32_t list, const char* text) {
    QList<QListWidgetItem*> found = dialog.List(list)->findItems(Q(text), Qt::MatchExactly);
    // A failed assertion here leaves only this helper, not the calling test, which then goes on
    // with the old selection; the streamed text tells which entry was missing.
    ASSERT_FALSE(found.empty()) << text;
    dialog.List(list)->setCurrentItem(found.front());
  }
  // click() runs the button's handler before it returns, so results can be checked on the next
  // line without waiting.
  void Press(FleetDialog& dialog, int32_t id) { dialog.Button(id)->click(); }
  QString EditText(FleetDialog& dialog, int32_t id) { return dialog.Edit(id)->text(); }
  const char* Name(int32_t unit) { return data.units[unit].name.data(); }

  GameData data;
};

TEST_F(FleetDialogTest, OpensWithTheTemplatesTextsAndTheWaitingShips) {
  FleetDialog dialog(data, "ターン開始"_sj);
  EXPECT_EQ(dialog.windowTitle(), Q("ターン開始"_sj));
  EXPECT_EQ(EditText(dialog, FLEET_SUPPLY_EDIT), Q("補給ポイント　15"_sj));
  for (int32_t edit : {FLEET_SHIP_EDIT, FLEET_FIRST_CHIT_EDIT, FLEET_SECOND_CHIT_EDIT})
    EXPECT_TRUE(EditText(dialog, edit).isEmpty());

  const std::pair<int32_t, const char*> buttons[] = {
      {FLEET_SHOW_CHITS, "選択艦艇チット状態"_sj}, {FLEET_TAKE_IN, "＜"_sj},       {FLEET_SEND_BACK, "＞"_sj},
      {FLEET_REQUISITION, "強制徴用"_sj},          {FLEET_GIVE_CHIT, "＜"_sj},     {FLEET_TAKE_BACK_CHIT, "＞"_sj},
      {FLEET_DECIDE, "作戦参加艦艇決定"_sj},       {FLEET_DONE, "支援チット入力完了"_sj}};
  // The streamed id tells which button failed, since two pairs of them share the same arrow texts.
  for (const auto& [id, text] : buttons) EXPECT_EQ(dialog.Button(id)->text(), Q(text)) << id;
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  for (const char* text : {"作戦参加艦船"_sj, "チット選択艦艇"_sj, "支援チット1"_sj, "支援チット2"_sj, "待機艦船"_sj,
                           "15ポイント増加　勝利ポイント-20"_sj, "支援チット"_sj})
    EXPECT_TRUE(labels.contains(Q(text))) << labels.join(',').toStdString();

  QStringList waiting;
  // The expected entries come from the dialog's own fleet, so this proves only that the list box
  // mirrors it; the check for AKAGI's name ties it to the game's units.
  for (const std::string& name : dialog.Fleet().WaitingList()) waiting << FromGameText(name);
  EXPECT_EQ(Items(dialog, FLEET_WAITING_LIST), waiting);
  EXPECT_TRUE(waiting.contains(Q(Name(AKAGI))));
  EXPECT_EQ(dialog.List(FLEET_OPERATION_LIST)->count(), 0);
  EXPECT_EQ(dialog.List(FLEET_CHIT_LIST)->count(), 0);
}

TEST_F(FleetDialogTest, MovesShipsInAndOutWithThePoints) {
  FleetDialog dialog(data, "ターン開始"_sj);
  Press(dialog, FLEET_TAKE_IN);  // nothing selected: nothing happens
  EXPECT_EQ(dialog.List(FLEET_OPERATION_LIST)->count(), 0);

  Select(dialog, FLEET_WAITING_LIST, Name(ISE));
  Press(dialog, FLEET_TAKE_IN);
  EXPECT_EQ(Items(dialog, FLEET_OPERATION_LIST), QStringList{Q(Name(ISE))});
  EXPECT_FALSE(Items(dialog, FLEET_WAITING_LIST).contains(Q(Name(ISE))));
  // No selection is left behind in the list the ship came from, so a second press would have
  // nothing to move.
  EXPECT_EQ(dialog.List(FLEET_WAITING_LIST)->selectedItems().size(), 0);
  // 15 points less ISE's cost of 7.
  EXPECT_EQ(EditText(dialog, FLEET_SUPPLY_EDIT), Q("補給ポイント　8"_sj));
  EXPECT_EQ(data.units[ISE].participating, 1);

  // A ship dearer than the points left is still taken; then the points are
  // below 0 and neither arrow moves a ship until a requisition.
  data.supplyPoints[0] = 1;
  Select(dialog, FLEET_WAITING_LIST, Name(AKAGI));
  Press(dialog, FLEET_TAKE_IN);
  // 1 point less AKAGI's cost of 5: the price is taken in full and not cut off at 0.
  EXPECT_EQ(data.supplyPoints[0], -4);
  Select(dialog, FLEET_OPERATION_LIST, Name(ISE));
  Press(dialog, FLEET_SEND_BACK);
  // Both ships are still in the operation list, so the press at -4 points sent nothing back.
  EXPECT_EQ(dialog.List(FLEET_OPERATION_LIST)->count(), 2);

  Press(dialog, FLEET_REQUISITION);
  // The requisition adds 15 to the -4 and charges 20 victory points for it.
  EXPECT_EQ(EditText(dialog, FLEET_SUPPLY_EDIT), Q("補給ポイント　11"_sj));
  EXPECT_EQ(data.vpJapan, -20);
  Select(dialog, FLEET_OPERATION_LIST, Name(ISE));
  Press(dialog, FLEET_SEND_BACK);
  EXPECT_EQ(Items(dialog, FLEET_OPERATION_LIST), QStringList{Q(Name(AKAGI))});
  EXPECT_TRUE(Items(dialog, FLEET_WAITING_LIST).contains(Q(Name(ISE))));
  // Sending ISE back refunds its whole cost: 11 + 7 = 18.
  EXPECT_EQ(EditText(dialog, FLEET_SUPPLY_EDIT), Q("補給ポイント　18"_sj));
  EXPECT_EQ(data.units[ISE].participating, 0);
}

TEST_F(FleetDialogTest, DrawsChitsAndHandsThemToShipsOfTheirKind) {
  FleetDialog dialog(data, "ターン開始"_sj);
  // A carrier and a cruiser take part, so that the same chit can be refused by one and accepted by
  // the other.
  for (int32_t unit : {AKAGI, FURUTAKA}) {
    Select(dialog, FLEET_WAITING_LIST, Name(unit));
    Press(dialog, FLEET_TAKE_IN);
  }
  data.supplyPoints[0] = 40;  // plenty to draw with; the draw spends a copy
  // A press need not bring the chit wanted here, so it is repeated, at most 20 times so that the
  // loop ends; the assertion on the drawn titles catches the case where it never came.
  for (int press = 0; press < 20 && !Items(dialog, FLEET_CHIT_LIST).contains(Q(SUPPORT_CHITS[0].title)); ++press)
    Press(dialog, FLEET_DECIDE);
  EXPECT_EQ(data.supplyPoints[0], 40);
  // Deciding on the fleet also empties the waiting list.
  EXPECT_EQ(dialog.List(FLEET_WAITING_LIST)->count(), 0);
  QStringList drawn;
  for (const std::string& title : dialog.Fleet().ChitList()) drawn << FromGameText(title);
  // This list is the baseline for the later checks, so the test stops here if the widget and the
  // fleet disagree.
  ASSERT_EQ(Items(dialog, FLEET_CHIT_LIST), drawn);
  ASSERT_TRUE(drawn.contains(Q(SUPPORT_CHITS[0].title)));  // the carrier chit

  // Not to the cruiser; to the carrier.
  Select(dialog, FLEET_OPERATION_LIST, Name(FURUTAKA));
  Select(dialog, FLEET_CHIT_LIST, SUPPORT_CHITS[0].title);
  Press(dialog, FLEET_GIVE_CHIT);
  EXPECT_EQ(data.units[FURUTAKA].chitCount, 0);
  // A refused chit stays in the list, at its old place.
  EXPECT_EQ(Items(dialog, FLEET_CHIT_LIST), drawn);

  Select(dialog, FLEET_OPERATION_LIST, Name(AKAGI));
  Select(dialog, FLEET_CHIT_LIST, SUPPORT_CHITS[0].title);
  Press(dialog, FLEET_GIVE_CHIT);
  EXPECT_EQ(data.units[AKAGI].chitCount, 1);
  // The ship stores the chit's index in SUPPORT_CHITS, here 0, so chitCount has to be checked
  // along with it.
  EXPECT_EQ(data.units[AKAGI].chits[0], 0);
  // One entry goes, even if the same title was drawn more than once.
  EXPECT_EQ(dialog.List(FLEET_CHIT_LIST)->count(), drawn.size() - 1);
  // Giving a chit also fills the ship and chit edits, without a press of FLEET_SHOW_CHITS.
  EXPECT_EQ(EditText(dialog, FLEET_SHIP_EDIT), Q(Name(AKAGI)));
  EXPECT_EQ(EditText(dialog, FLEET_FIRST_CHIT_EDIT), Q(SUPPORT_CHITS[0].title));
  EXPECT_TRUE(EditText(dialog, FLEET_SECOND_CHIT_EDIT).isEmpty());

  Press(dialog, FLEET_TAKE_BACK_CHIT);
  EXPECT_EQ(data.units[AKAGI].chitCount, 0);
  // The comparison includes the order, so taking the chit back must restore the list exactly.
  EXPECT_EQ(Items(dialog, FLEET_CHIT_LIST), drawn);

  Select(dialog, FLEET_OPERATION_LIST, Name(FURUTAKA));
  Press(dialog, FLEET_SHOW_CHITS);
  EXPECT_EQ(EditText(dialog, FLEET_SHIP_EDIT), Q(Name(FURUTAKA)));
  EXPECT_TRUE(EditText(dialog, FLEET_FIRST_CHIT_EDIT).isEmpty());

  // What the player types into an edit stays until a command writes that
  // edit, and a command writes it even with the text it had.
  for (int32_t edit : {FLEET_SUPPLY_EDIT, FLEET_SHIP_EDIT}) dialog.Edit(edit)->setText(QStringLiteral("typed"));
  Press(dialog, FLEET_SHOW_CHITS);
  EXPECT_EQ(EditText(dialog, FLEET_SHIP_EDIT), Q(Name(FURUTAKA)));
  EXPECT_EQ(EditText(dialog, FLEET_SUPPLY_EDIT), QStringLiteral("typed"));
  dialog.Edit(FLEET_SHIP_EDIT)->setText(QStringLiteral("typed"));
  Press(dialog, FLEET_REQUISITION);
  EXPECT_EQ(EditText(dialog, FLEET_SHIP_EDIT), QStringLiteral("typed"));
  EXPECT_EQ(EditText(dialog, FLEET_SUPPLY_EDIT), Q(FormatText("補給ポイント　%d"_sj, data.supplyPoints[0]).c_str()));
}

TEST_F(FleetDialogTest, OnlyTheDoneButtonEndsIt) {
  bool stayedOpen = false;
  QString shownShip;
  // This has to be set up before RunFleetDialog, which returns only when the dialog has ended; the
  // steps run while it is open.
  shell_testing::WhenShown<FleetDialog>(QStringLiteral("IDD_COOMAND3"), [&](FleetDialog* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    // Pending events are handled first, so that a close still on its way would show in
    // isVisible().
    QApplication::processEvents();
    stayedOpen = dialog->isVisible();
    // Enter on a list or an edit presses no button (it would show the chits
    // of the selected ship were it taken for "選択艦艇チット状態").
    Select(*dialog, FLEET_WAITING_LIST, Name(AKAGI));
    Press(*dialog, FLEET_TAKE_IN);
    Select(*dialog, FLEET_OPERATION_LIST, Name(AKAGI));
    // Return and the keypad's Enter are different keys in Qt, so both are tried on each widget.
    for (QWidget* widget : {static_cast<QWidget*>(dialog->List(FLEET_OPERATION_LIST)),
                            static_cast<QWidget*>(dialog->Edit(FLEET_SHIP_EDIT))}) {
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_Return);
      QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
    }
    // AKAGI is selected, so a press of FLEET_SHOW_CHITS would have put its name here; an empty
    // edit proves that Enter pressed nothing.
    shownShip = EditText(*dialog, FLEET_SHIP_EDIT);
    QTest::mouseClick(dialog->Button(FLEET_DONE), Qt::LeftButton);
  });
  EXPECT_EQ(RunFleetDialog(data, "ターン開始"_sj), 1);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(shownShip.isEmpty()) << shownShip.toStdString();
}

}  // namespace
