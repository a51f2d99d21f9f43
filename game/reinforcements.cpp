/*
 * Brings a side's units onto the board: Reinforce ranks the roster, then chooses one of four
 * routines from the side and whether the peace talks are on. The chosen routine walks the unit
 * table, puts the ships that qualify on their entry cells, resets their control, status and strike
 * count, and announces them. Only the Allied routine reads the ranked roster and the count; a call
 * whose side has no routine in the current state just leaves the roster sorted.
 */
#include "reinforcements.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "c_qsort.h"
#include "cp932_literal.h"
#include "support_chits.h"
#include "unit_names.h"
#include "unit_stats.h"

namespace game {

namespace {

// ReinforceAllied takes entries above 0, and of the ranks RankRoster leaves behind only
// PRIORITY_CALLED_SIDE passes that test.
constexpr int32_t PRIORITY_UNSET = 30000;
constexpr int32_t PRIORITY_CALLED_SIDE = 2000;
constexpr int32_t PRIORITY_BASE = -1000;
constexpr int32_t PRIORITY_OTHER_SIDE = -1500;
constexpr int32_t PRIORITY_NOT_YET = -2000;
constexpr int32_t ALLIED_CHIT_BUDGET = 8;
constexpr int32_t ALLIED_CHIT_COST = 2;
constexpr int32_t ALLIED_CHIT_ROLL = 5;

constexpr RosterRanking CAMPAIGN_RANKING{.lastIndex = 55, .aircraftAndOtherSideLast = true};

// The rebels' mark after the name, added only while the whole of it fits the
// name field: a name never runs past its 104 bytes.
void MarkAsRebel(Unit& unit) {
  const char* suffix = "（叛乱軍）"_sj;
  std::size_t length = strnlen(unit.name.data(), unit.name.size());
  std::size_t extra = std::strlen(suffix);
  // The suffix is 10 bytes in CP932 and needs a terminator after it: a 93-byte name still takes it
  // (93 + 10 = 103), a 94-byte one stays unmarked.
  if (length + extra >= unit.name.size()) return;
  std::memcpy(unit.name.data() + length, suffix, extra + 1);
}

// Rows 0..9, then 9..0: a die for each while at least 2 of the budget are
// left; the first roll of 5 or more on an Allied row of the ship's kind gives
// the ship that chit.
void DrawAlliedChit(GameData& data, Unit& unit) {
  int32_t budget = ALLIED_CHIT_BUDGET;
  auto drawRow = [&](int32_t row) {
    if (budget < ALLIED_CHIT_COST) return;
    const SupportChit& chit = SUPPORT_CHITS[row];
    // The die comes first in the condition, so a row uses one up even when its chit does not suit
    // the ship. One chit leaves 6 of the budget and closes the ship to more, so a ship that starts
    // with chitCount 0 costs 20 dice whatever it draws.
    if (Die(data) >= ALLIED_CHIT_ROLL && chit.side == SIDE_ALLIED &&
        (chit.unitKind == unit.kind || chit.unitKind == CHIT_ANY_KIND) && unit.chitCount < 1) {
      unit.chits[unit.chitCount] = row;
      ++unit.chitCount;
      budget -= ALLIED_CHIT_COST;
    }
  };
  for (int32_t row = 0; row < SUPPORT_CHIT_COUNT; ++row) drawRow(row);
  for (int32_t row = SUPPORT_CHIT_COUNT - 1; row >= 0; --row) drawRow(row);
}

// The ships the player chose in the fleet organisation.
void ReinforceJapan(GameData& data, Host& host) {
  // The requested kind and count play no part: one call brings in every participating unit. The
  // war table has a single Japanese entry a turn, which keeps a ship from being announced twice.
  for (Unit& unit : data.units) {
    if (unit.participating != 1 || unit.status == STATUS_LEAVING) continue;
    unit.x = unit.homeX;
    unit.y = unit.homeY;
    unit.strikeCount = 0;
    unit.control = CONTROL_PLAYER;
    unit.status = STATUS_ACTIVE;
    AnnounceArrival(host, unit, "が作戦に参加します"_sj, "日本軍増援"_sj);
  }
}

void ReinforceAllied(GameData& data, Host& host, int32_t side, int32_t kind, int32_t count) {
  for (Unit& unit : data.units)
    if (HolderOf(data, unit) == SIDE_ALLIED && unit.status != STATUS_LEAVING) unit.status = STATUS_ACTIVE;

  int32_t arrivals = 0;
  for (const RosterEntry& entry : data.roster) {
    if (entry.side != side) continue;
    for (Unit& unit : data.units) {
      RefitUnit(unit);
      bool arrives = entry.priority > 0 && HasName(unit, entry.name.data()) && unit.status != STATUS_LEAVING &&
                     unit.kind == kind && unit.returnTurn <= data.turn;
      if (!arrives) continue;
      unit.x = unit.homeX;
      unit.y = unit.homeY;
      unit.chits = {-1, -1};
      unit.control = CONTROL_CPU;
      unit.status = STATUS_ACTIVE;
      unit.strikeCount = 0;
      unit.camp = CAMP_ALLIED;
      AnnounceArrival(host, unit, "が作戦に参加します"_sj, "米軍増援"_sj);
      unit.spotCount = 0;
      // DrawAlliedChit gives a chit only while chitCount is below 1, so the old count has to be
      // cleared first.
      unit.chitCount = 0;
      DrawAlliedChit(data, unit);
      // With count 2 the second arrival ends both loops. The comparison starts at 1, so a count of
      // 0 or less would set no limit.
      if (++arrivals == count) return;
    }
  }
}

// During the talks: the loyal ships of the kind, at their second entry cell.
void ReinforceSuppressionForce(GameData& data, Host& host, int32_t kind) {
  for (int32_t i = 0; i < SURFACE_UNIT_COUNT; ++i) {
    Unit& unit = data.units[i];
    // The chits and the refit come before the test, so they touch every surface unit of any camp,
    // not just the ships that enter.
    unit.chits = {-1, -1};
    unit.chitCount = 0;
    RefitUnit(unit);
    if (unit.camp != CAMP_JAPAN || unit.hp <= 0 || unit.kind != kind || unit.returnTurn > data.turn) continue;
    unit.x = unit.altHomeX;
    unit.y = unit.altHomeY;
    unit.camp = CAMP_JAPAN;
    unit.strikeCount = 0;
    unit.control = CONTROL_PLAYER;
    unit.status = STATUS_ACTIVE;
    unit.spotCount = 0;
    AnnounceArrival(host, unit, "が鎮圧作戦に参加します"_sj, "日本軍討伐軍"_sj);
  }
}

// During the talks: the rebel ships of the kind, played by the computer.
void ReinforceRebels(GameData& data, Host& host, int32_t kind) {
  for (Unit& unit : data.units) {
    RefitUnit(unit);
    // hp is read as RefitUnit left it. A ship with returnTurn 3 is passed over in turn 2 and can
    // rise in turn 3.
    if (unit.hp <= 0 || unit.camp != CAMP_REBEL || unit.kind != kind || unit.returnTurn > data.turn) continue;
    unit.x = unit.homeX;
    unit.y = unit.homeY;
    unit.camp = CAMP_REBEL;
    unit.status = STATUS_ACTIVE;
    unit.strikeCount = 0;
    unit.control = CONTROL_CPU;
    unit.chits = {-1, -1};
    unit.chitCount = 0;
    unit.spotCount = 0;
    AnnounceArrival(host, unit, "が叛乱軍として決起しました。"_sj, "叛乱軍決起"_sj);
    MarkAsRebel(unit);
  }
}

}  // namespace

int32_t CompareRosterPriority(const RosterEntry& a, const RosterEntry& b) { return b.priority - a.priority; }

void RankRoster(GameData& data, int32_t side, const RosterRanking& ranking) {
  for (int32_t i = 0; i < ROSTER_CAPACITY; ++i) {
    RosterEntry& entry = data.roster[i];
    // Later assignments override earlier ones, so their order is the rule. For an Allied call in
    // turn 2 under CAMPAIGN_RANKING, an Allied ship in row 10 due in turn 1 gets 2000, one due in
    // turn 3 gets -2000, and one already due but in a row above 55 gets -1000.
    entry.priority = PRIORITY_UNSET;
    if (entry.side == side) entry.priority = PRIORITY_CALLED_SIDE;
    if (entry.kind == KIND_BASE) entry.priority = PRIORITY_BASE;
    if (i > ranking.lastIndex) entry.priority = PRIORITY_BASE;
    if (entry.side != side) entry.priority = PRIORITY_OTHER_SIDE;
    if (entry.arrivalTurn > data.turn) entry.priority = PRIORITY_NOT_YET;
    if (!ranking.aircraftAndOtherSideLast) continue;
    if (entry.kind >= KIND_ZERO) entry.priority = PRIORITY_NOT_YET;
    if (entry.side != side) entry.priority = PRIORITY_NOT_YET;
  }
  auto& roster = data.roster;
  CQuickSort(
      ROSTER_CAPACITY, [&](std::ptrdiff_t i, std::ptrdiff_t j) { return CompareRosterPriority(roster[i], roster[j]); },
      [&](std::ptrdiff_t i, std::ptrdiff_t j) { std::swap(roster[i], roster[j]); });
}

void AnnounceArrival(Host& host, const Unit& unit, const char* suffix, const char* caption) {
  std::string text = UnitName(unit) + suffix;
  host.ShowMessage(text.c_str(), caption, MessageButtons::Ok, MessageOwner::None);
}

void Reinforce(GameData& data, Host& host, int32_t side, int32_t kind, int32_t count) {
  RankRoster(data, side, CAMPAIGN_RANKING);
  bool talks = data.campaign.peaceStatus == PEACE_ACCEPTED;
  if (!talks && side == SIDE_JAPAN) ReinforceJapan(data, host);
  else if (!talks && side == SIDE_ALLIED) ReinforceAllied(data, host, side, kind, count);
  else if (talks && side == SIDE_JAPAN) ReinforceSuppressionForce(data, host, kind);
  else if (talks && side == CAMP_REBEL) ReinforceRebels(data, host, kind);
}

}  // namespace game
