#pragma once
// The fleet organisation of a turn start, without its window: which Japanese
// ships take part in the turn's operation, paid from the turn's supply points;
// the draw of Japanese support chits with the points left over; handing the
// chits to the chosen ships; and the forced requisition of 15 more points for
// 20 victory points. The fleet dialog of the program and the headless runner
// both drive one FleetOrganisation per opening of the dialog.
//
// Use:
//   FleetOrganisation fleet(data);          // the opening (control ids in brackets below)
//   fleet.TakeIntoOperation(row);           // "＜" [1006], row of the waiting list
//   fleet.SendBackToWaiting(row);           // "＞" [1010], row of the operation list
//   fleet.DecideShips();                    // "作戦参加艦艇決定" [1003]: draws chits (dice)
//   fleet.GiveChit(shipRow, chitRow);       // "＜" [1011]
//   fleet.TakeBackChit(shipRow);            // "＞" [1012]
//   fleet.ShowShipChits(shipRow);           // "選択艦艇チット状態" [1017]
//   fleet.ForcedRequisition();              // "強制徴用" [1022]
//   fleet.Finish();                         // "支援チット入力完了" [1013]: the dialog closes
//
// Rows are positions in a list's display order; NO_SELECTION (-1) stands for
// a list with no selected entry. A row outside the list counts as no
// selection. Each command returns true when it changed something.
//
// The lists hold texts, as a list box does: ship lists hold unit names, the
// chit list chit titles; an entry finds its ship as the first unit of the
// table with that exact name (its chit as the first row of SUPPORT_CHITS with
// that title). Every list is kept sorted by the bytes of its CP932 texts,
// compared as unsigned values (strcmp order, which for kana and kanji is the
// order of their Shift-JIS codes); an entry equal to others goes after them.
//
// The ship last read from a list (by any command that reads a selected entry)
// is remembered in GameData::fleetNameBuffer, also from one opening to the
// next: GiveChit, TakeBackChit and ShowShipChits act on it when no entry of the
// operation list is selected. GiveChit hands a chit only to a ship that stands
// in the operation list, so that a drawn chit never goes to a ship that stays
// ashore.
//
// The turn's supply points are data.supplyPoints[turn - 1]; for a turn outside
// 1..SUPPLY_TURNS there are none: they read 0, and the requisition does nothing.
// A runner can play a seeded or scripted player by reading the lists (the
// unit indices give Unit.supplyCost and Unit.kind) and calling the commands.
#include <cstdint>
#include <string>
#include <vector>

#include "game_data.h"

namespace game {

inline constexpr int32_t NO_SELECTION = -1;
inline constexpr int32_t FORCED_REQUISITION_POINTS = 15;
inline constexpr int32_t FORCED_REQUISITION_COST = 20;
inline constexpr int32_t SHIP_CHIT_SLOTS = 2;
inline constexpr int32_t CHIT_DRAW_COST = 2;

class FleetOrganisation {
 public:
  // The opening: the waiting list gets every Japanese ship whose return turn
  // has come and that is not leaving (its chits are cleared); no unit takes part.
  explicit FleetOrganisation(GameData& data);

  // The lists' texts (CP932) in display order.
  const std::vector<std::string>& OperationList() const { return operation_; }  // [1007]
  const std::vector<std::string>& WaitingList() const { return waiting_; }      // [1008]
  const std::vector<std::string>& ChitList() const { return chits_; }           // [1009]
  // The same entries as unit indices (-1 for a name that matches no unit) and chit rows.
  std::vector<int32_t> OperationUnits() const;
  std::vector<int32_t> WaitingUnits() const;
  std::vector<int32_t> ChitRows() const;

  // The current turn's supply points (0 for a turn outside 1..SUPPLY_TURNS).
  int32_t SupplyPoints() const;

  // The edits' texts (CP932): supply status [1018], the chit-selected ship [1019]
  // and the titles of its first and second chit [1020], [1021].
  const std::string& SupplyText() const { return supplyText_; }
  const std::string& ShipNameText() const { return shipNameText_; }
  const std::string& FirstChitText() const { return firstChitText_; }
  const std::string& SecondChitText() const { return secondChitText_; }

  // Moves a waiting ship into the operation and pays its supply cost (the
  // points may go negative). Refused while the points are 0 or less.
  bool TakeIntoOperation(int32_t waitingRow);
  // Sends a ship back to waiting and refunds its cost; its chits stay on it.
  // Refused while the points are 0 or less.
  bool SendBackToWaiting(int32_t operationRow);
  // Draws chits with a copy of the points (they are not spent), then empties
  // the waiting list. Each press draws again.
  void DecideShips();
  // Gives the selected chit to the ship: at most two, and only of the ship's kind.
  bool GiveChit(int32_t operationRow, int32_t chitRow);
  // Returns the ship's most recently given chit to the chit list.
  bool TakeBackChit(int32_t operationRow);
  // Shows the ship's name and its two chits in the edits.
  bool ShowShipChits(int32_t operationRow);
  // 15 more supply points for 20 Japanese victory points; any number of times.
  bool ForcedRequisition();
  // Ends the dialog; nothing else changes.
  void Finish() { finished_ = true; }
  bool Finished() const { return finished_; }

 private:
  int32_t* TurnPoints() const;
  void RefreshSupplyText();
  // Reads the entry at row into the name buffer (nothing when row is no entry).
  void ReadEntry(const std::vector<std::string>& list, int32_t row);
  // The unit named by the name buffer, -1 when none.
  int32_t BufferedShip() const;
  void ShowShip(int32_t unit);
  // Moves the entry at row between the ship lists, paying costSign x the ship's cost.
  bool MoveShip(std::vector<std::string>& from, std::vector<std::string>& to, int32_t row, int32_t costSign,
                int32_t participating);

  GameData& data_;
  std::vector<std::string> operation_;
  std::vector<std::string> waiting_;
  std::vector<std::string> chits_;
  std::string supplyText_;
  std::string shipNameText_;
  std::string firstChitText_;
  std::string secondChitText_;
  bool finished_ = false;
};

}  // namespace game
