#include "fleet_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "game_text.h"

namespace shell {

namespace {

// Shows texts in the list, which showed shown, as a list box would after the
// command: an entry that stays selected is one that is still there; the
// selected entry that the command took out leaves the list without a selection.
void ShowList(QListWidget* list, std::vector<std::string>& shown, const std::vector<std::string>& texts) {
  if (shown == texts) return;
  int selected = list->currentRow();
  bool keep = false;
  std::string selectedText;
  long ordinal = 0;  // which of the entries of that text was selected
  if (selected >= 0 && list->item(selected)->isSelected()) {
    selectedText = shown[selected];
    ordinal = std::count(shown.begin(), shown.begin() + selected, selectedText);
    keep = std::count(texts.begin(), texts.end(), selectedText) >= std::count(shown.begin(), shown.end(), selectedText);
  }
  list->clear();
  int newSelection = -1;
  for (std::size_t row = 0; row < texts.size(); ++row) {
    list->addItem(FromGameText(texts[row]));
    if (keep && texts[row] == selectedText && ordinal-- == 0) newSelection = static_cast<int>(row);
  }
  list->setCurrentRow(newSelection);
  shown = texts;
}

}  // namespace

FleetDialog::FleetDialog(game::GameData& data, const std::string& title)
    : TemplateDialog(resources::IDD_COOMAND3), fleet_(data) {
  SetTitle(title);
  for (int32_t id : {FLEET_OPERATION_LIST, FLEET_WAITING_LIST, FLEET_CHIT_LIST})
    List(id)->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int32_t id : {FLEET_SUPPLY_EDIT, FLEET_SHIP_EDIT, FLEET_FIRST_CHIT_EDIT}) Edit(id)->clear();
  for (QLabel* label : findChildren<QLabel*>()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
  }
  SetBackground(LoadBackground());
  Refresh(true, false);
}

int32_t FleetDialog::SelectedRow(int32_t listId) const {
  QListWidget* list = List(listId);
  int row = list->currentRow();
  return row >= 0 && list->item(row)->isSelected() ? row : game::NO_SELECTION;
}

void FleetDialog::OnCommand(int32_t id) {
  bool supplyWritten = false;  // the command writes edit 1018
  bool shipWritten = false;    // the command writes edits 1019 to 1021
  switch (id) {
    case FLEET_TAKE_IN: supplyWritten = fleet_.TakeIntoOperation(SelectedRow(FLEET_WAITING_LIST)); break;
    case FLEET_SEND_BACK: supplyWritten = fleet_.SendBackToWaiting(SelectedRow(FLEET_OPERATION_LIST)); break;
    case FLEET_DECIDE: fleet_.DecideShips(); break;
    case FLEET_GIVE_CHIT:
      shipWritten = fleet_.GiveChit(SelectedRow(FLEET_OPERATION_LIST), SelectedRow(FLEET_CHIT_LIST));
      break;
    case FLEET_TAKE_BACK_CHIT: fleet_.TakeBackChit(SelectedRow(FLEET_OPERATION_LIST)); break;
    case FLEET_SHOW_CHITS: shipWritten = fleet_.ShowShipChits(SelectedRow(FLEET_OPERATION_LIST)); break;
    case FLEET_REQUISITION: supplyWritten = fleet_.ForcedRequisition(); break;
    case FLEET_DONE:
      fleet_.Finish();
      done(0);
      return;
    default: return;
  }
  Refresh(supplyWritten, shipWritten);
}

void FleetDialog::Refresh(bool supplyWritten, bool shipWritten) {
  ShowList(List(FLEET_OPERATION_LIST), shownLists_[0], fleet_.OperationList());
  ShowList(List(FLEET_WAITING_LIST), shownLists_[1], fleet_.WaitingList());
  ShowList(List(FLEET_CHIT_LIST), shownLists_[2], fleet_.ChitList());
  // The edits are written by the commands that write them, whatever the
  // player typed into them meanwhile, and by no other.
  if (supplyWritten) SetControlText(FLEET_SUPPLY_EDIT, fleet_.SupplyText());
  if (shipWritten) {
    SetControlText(FLEET_SHIP_EDIT, fleet_.ShipNameText());
    SetControlText(FLEET_FIRST_CHIT_EDIT, fleet_.FirstChitText());
    SetControlText(FLEET_SECOND_CHIT_EDIT, fleet_.SecondChitText());
  }
}

int RunFleetDialog(game::GameData& data, const std::string& title, QWidget* owner) {
  FleetDialog dialog(data, title);
  dialog.Run(owner);
  return 1;
}

}  // namespace shell
