/*
 * Runs a turn's fleet organisation on lists of names rather than unit indices. The constructor
 * fills the waiting list, MoveShip shifts names between it and the operation list against the
 * turn's supply points, DecideShips draws chits and empties the waiting list, and GiveChit and
 * TakeBackChit move chits between the drawn list and a ship's slots. Commands find their ship
 * through the shared name buffer, which ReadEntry writes and BufferedShip resolves. Ships must be
 * taken in before DecideShips, since afterwards only SendBackToWaiting adds to the waiting list.
 */
#include "fleet_organisation.h"

#include <algorithm>
#include <cstring>

#include "cp932_literal.h"
#include "format_text.h"
#include "support_chits.h"
#include "unit_names.h"

namespace game {

namespace {

// Inserts text after the entries that sort before it or equal it.
void InsertSorted(std::vector<std::string>& list, std::string text) {
  // insert takes the text by rvalue reference, so upper_bound still reads it intact, whichever
  // argument is evaluated first.
  list.insert(std::upper_bound(list.begin(), list.end(), text), std::move(text));
}

bool IsRow(const std::vector<std::string>& list, int32_t row) {
  return row >= 0 && static_cast<std::size_t>(row) < list.size();
}

// The first chit row with this title; -1 when none.
int32_t FindChitTitled(const std::string& title) {
  for (const SupportChit& chit : SUPPORT_CHITS)
    if (title == chit.title) return chit.id;
  return -1;
}

bool IsChitRow(int32_t row) { return row >= 0 && row < SUPPORT_CHIT_COUNT; }

std::string ChitTitle(int32_t row) { return IsChitRow(row) ? SUPPORT_CHITS[row].title : ""; }

}  // namespace

FleetOrganisation::FleetOrganisation(GameData& data) : data_(data) {
  for (Unit& unit : data_.units) {
    // A ship due back on turn 5 is not listed on turn 4, and it keeps its chits, because only
    // listed ships have them cleared.
    if (unit.owner == SIDE_JAPAN && unit.kind != KIND_BASE && unit.status != STATUS_LEAVING &&
        unit.returnTurn <= data_.turn) {
      InsertSorted(waiting_, UnitName(unit));
      unit.chits = {-1, -1};
      unit.chitCount = 0;
    }
  }
  for (Unit& unit : data_.units) unit.participating = 0;
  RefreshSupplyText();
}

std::vector<int32_t> FleetOrganisation::OperationUnits() const {
  std::vector<int32_t> units;
  for (const std::string& name : operation_) units.push_back(FindUnitNamed(data_, name.c_str()));
  return units;
}

std::vector<int32_t> FleetOrganisation::WaitingUnits() const {
  std::vector<int32_t> units;
  for (const std::string& name : waiting_) units.push_back(FindUnitNamed(data_, name.c_str()));
  return units;
}

std::vector<int32_t> FleetOrganisation::ChitRows() const {
  std::vector<int32_t> rows;
  for (const std::string& title : chits_) rows.push_back(FindChitTitled(title));
  return rows;
}

// Points into the game data, so callers change the stored points directly; turn 1 is element 0.
// The result is null outside the turn range, which callers must rule out before dereferencing it.
int32_t* FleetOrganisation::TurnPoints() const {
  if (data_.turn < 1 || data_.turn > SUPPLY_TURNS) return nullptr;
  return &data_.supplyPoints[data_.turn - 1];
}

int32_t FleetOrganisation::SupplyPoints() const {
  const int32_t* points = TurnPoints();
  return points ? *points : 0;
}

void FleetOrganisation::RefreshSupplyText() { supplyText_ = FormatText("補給ポイント　%d"_sj, SupplyPoints()); }

void FleetOrganisation::ReadEntry(const std::vector<std::string>& list, int32_t row) {
  if (!IsRow(list, row)) return;
  const std::string& text = list[row];
  std::size_t length = std::min(text.size(), data_.fleetNameBuffer.size() - 1);
  std::memcpy(data_.fleetNameBuffer.data(), text.data(), length);
  data_.fleetNameBuffer[length] = '\0';
}

int32_t FleetOrganisation::BufferedShip() const { return FindUnitNamed(data_, data_.fleetNameBuffer.data()); }

bool FleetOrganisation::MoveShip(std::vector<std::string>& from, std::vector<std::string>& to, int32_t row,
                                 int32_t costSign, int32_t participating) {
  // Points above 0 also prove that TurnPoints is not null, as the subtraction below requires. With
  // 3 points, a ship costing 5 leaves -2, and both directions are then refused until a requisition
  // brings the points to 13.
  if (SupplyPoints() <= 0 || !IsRow(from, row)) return false;
  ReadEntry(from, row);
  InsertSorted(to, from[row]);
  from.erase(from.begin() + row);
  int32_t ship = BufferedShip();
  // The name has already changed lists, so an unmatched one still counts as a change, with no
  // points paid.
  if (ship < 0) return true;
  *TurnPoints() -= costSign * data_.units[ship].supplyCost;
  data_.units[ship].participating = participating;
  RefreshSupplyText();
  return true;
}

bool FleetOrganisation::TakeIntoOperation(int32_t waitingRow) {
  return MoveShip(waiting_, operation_, waitingRow, 1, 1);
}

bool FleetOrganisation::SendBackToWaiting(int32_t operationRow) {
  return MoveShip(operation_, waiting_, operationRow, -1, 0);
}

// Each row gets two chances, one from the bottom up and one from the top down, so a chit can be
// drawn twice. The die is thrown before the side is tested, so rows of the other side use up dice
// as well but cost nothing. With 5 points, two successful draws leave 1, and the remaining rows
// throw no die.
void FleetOrganisation::DecideShips() {
  int32_t points = SupplyPoints();
  auto drawRow = [&](int32_t row) {
    if (points < CHIT_DRAW_COST) return;
    if (Die(data_) >= 4 && SUPPORT_CHITS[row].side == SIDE_JAPAN) {
      InsertSorted(chits_, SUPPORT_CHITS[row].title);
      points -= CHIT_DRAW_COST;
    }
  };
  for (int32_t row = SUPPORT_CHIT_COUNT - 1; row >= 0; --row) drawRow(row);
  for (int32_t row = 0; row < SUPPORT_CHIT_COUNT; ++row) drawRow(row);
  waiting_.clear();
}

bool FleetOrganisation::GiveChit(int32_t operationRow, int32_t chitRow) {
  ReadEntry(operation_, operationRow);
  int32_t ship = BufferedShip();
  if (ship < 0 || !IsRow(chits_, chitRow)) return false;
  Unit& unit = data_.units[ship];
  // Only a ship of the operation receives chits: any other would lose them.
  if (std::find(operation_.begin(), operation_.end(), UnitName(unit)) == operation_.end()) return false;
  if (unit.chitCount < 0 || unit.chitCount >= SHIP_CHIT_SLOTS) return false;
  int32_t row = FindChitTitled(chits_[chitRow]);
  if (row < 0) return false;
  if (SUPPORT_CHITS[row].unitKind != unit.kind && SUPPORT_CHITS[row].unitKind != CHIT_ANY_KIND) return false;
  // chitCount doubles as the index of the next free slot: 0 fills the first, 1 the second.
  unit.chits[unit.chitCount] = row;
  chits_.erase(chits_.begin() + chitRow);
  ++unit.chitCount;
  ShowShip(ship);
  return true;
}

bool FleetOrganisation::TakeBackChit(int32_t operationRow) {
  ReadEntry(operation_, operationRow);
  int32_t ship = BufferedShip();
  if (ship < 0) return false;
  Unit& unit = data_.units[ship];
  if (unit.chitCount <= 0) return false;
  // Emptying the second slot before the first keeps chitCount pointing at the next free one.
  int32_t slot = unit.chits[1] != -1 ? 1 : unit.chits[0] != -1 ? 0 : -1;
  if (slot < 0) return false;
  if (IsChitRow(unit.chits[slot])) InsertSorted(chits_, SUPPORT_CHITS[unit.chits[slot]].title);
  unit.chits[slot] = -1;
  --unit.chitCount;
  return true;
}

bool FleetOrganisation::ShowShipChits(int32_t operationRow) {
  ReadEntry(operation_, operationRow);
  int32_t ship = BufferedShip();
  if (ship < 0) return false;
  ShowShip(ship);
  return true;
}

void FleetOrganisation::ShowShip(int32_t unit) {
  shipNameText_ = UnitName(data_.units[unit]);
  firstChitText_ = ChitTitle(data_.units[unit].chits[0]);
  secondChitText_ = ChitTitle(data_.units[unit].chits[1]);
}

bool FleetOrganisation::ForcedRequisition() {
  int32_t* points = TurnPoints();
  if (!points) return false;
  *points += FORCED_REQUISITION_POINTS;
  data_.vpJapan -= FORCED_REQUISITION_COST;
  RefreshSupplyText();
  return true;
}

}  // namespace game
