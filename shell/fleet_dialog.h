#pragma once
// The fleet organisation dialog "IDD_COOMAND3" of each turn start: the ships
// of the operation and those waiting, the supply points, the support chits
// drawn and handed to the ships, and the forced requisition. The rules of it
// are game::FleetOrganisation; this is its window. Only "支援チット入力完了"
// (1013) ends it.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "game/fleet_organisation.h"
#include "game/game_data.h"
#include "template_dialog.h"

namespace shell {

// Control ids of the template.
inline constexpr int32_t FLEET_SUPPLY_EDIT = 1018;
inline constexpr int32_t FLEET_SHIP_EDIT = 1019;
inline constexpr int32_t FLEET_FIRST_CHIT_EDIT = 1020;
inline constexpr int32_t FLEET_SECOND_CHIT_EDIT = 1021;
inline constexpr int32_t FLEET_OPERATION_LIST = 1007;
inline constexpr int32_t FLEET_WAITING_LIST = 1008;
inline constexpr int32_t FLEET_CHIT_LIST = 1009;
inline constexpr int32_t FLEET_TAKE_IN = 1006;
inline constexpr int32_t FLEET_SEND_BACK = 1010;
inline constexpr int32_t FLEET_DECIDE = 1003;
inline constexpr int32_t FLEET_GIVE_CHIT = 1011;
inline constexpr int32_t FLEET_TAKE_BACK_CHIT = 1012;
inline constexpr int32_t FLEET_SHOW_CHITS = 1017;
inline constexpr int32_t FLEET_REQUISITION = 1022;
inline constexpr int32_t FLEET_DONE = 1013;

class FleetDialog : public TemplateDialog {
  Q_OBJECT

 public:
  // The opening: fills the waiting list from data; the title is the caption
  // of the last message dialog (CP932).
  FleetDialog(game::GameData& data, const std::string& title);

  const game::FleetOrganisation& Fleet() const { return fleet_; }

 protected:
  void OnCommand(int32_t id) override;

 private:
  // The selected row of a list, or game::NO_SELECTION.
  int32_t SelectedRow(int32_t listId) const;
  // Shows the lists as the fleet organisation now has them, and its supply
  // text (edit 1018) and its ship and chit texts (1019 to 1021) when asked.
  void Refresh(bool supplyWritten, bool shipWritten);

  game::FleetOrganisation fleet_;
  // What the lists (operation, waiting, chits) show, as CP932.
  std::array<std::vector<std::string>, 3> shownLists_;
};

// Runs the dialog over data with no owner window (the main window stays
// enabled) until 1013 ends it; returns 1. The shell's host calls it from
// ShowFleetDialog with the last message's caption as title.
int RunFleetDialog(game::GameData& data, const std::string& title, QWidget* owner = nullptr);

}  // namespace shell
