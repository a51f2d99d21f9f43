#include "shell/core/save_record_check.h"

#include <algorithm>
#include <cstdint>

#include "game/constants.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/support_chits.h"

namespace shell {
namespace {

using namespace game;

bool InRange(int32_t value, int32_t lo, int32_t hi) { return value >= lo && value <= hi; }

// A cell of the board, or one of the parking places off it.
bool IsPosition(int32_t x, int32_t y) {
  if (InRange(x, 0, BOARD_SIZE - 1) && InRange(y, 0, BOARD_SIZE - 1)) return true;
  return x == y && (x == PARK_JAPAN || x == PARK_AIRCRAFT || x == PARK_ALLIED);
}

bool IsStatus(int32_t status) {
  return status == STATUS_OFF || status == STATUS_ACTIVE || status == STATUS_IN_BATTLE ||
         status == STATUS_LEAVING;
}

bool IsChitSlot(int32_t chit) { return InRange(chit, -1, SUPPORT_CHIT_COUNT - 1); }

// The anti-aircraft fire names the points it downs (at most aaDice + 1) from a
// table of 26 numbers.
inline constexpr int32_t MAX_AA_DICE = 24;
// A bombing run rolls one die for each aircraft point: far more points than
// any class carries (8 at the most) would make a strike roll for minutes.
inline constexpr int32_t MAX_AIRCRAFT = 99;
// The path search walks every chain of falling range values to the chosen
// cell: it grows exponentially with the movement points, so points far beyond
// any class's (4 at the most) would hold the game for good.
inline constexpr int32_t MAX_MOVEMENT = 8;
// Durability and the counters that the rules add to or take from:
// far beyond anything a game reaches, and far enough inside the 32-bit range
// that no hit, step or count can run over it.
inline constexpr int32_t MAX_MAGNITUDE = 1000000;
bool IsModest(int32_t value) { return InRange(value, -MAX_MAGNITUDE, MAX_MAGNITUDE); }

}  // namespace

const char* FindUnitFault(const Unit& u, int32_t lastKind) {
  if (!IsPosition(u.x, u.y)) return "位置"_sj;
  if (!IsPosition(u.homeX, u.homeY)) return "出撃位置"_sj;
  if (!IsPosition(u.altHomeX, u.altHomeY)) return "第二出撃位置"_sj;
  if (!InRange(u.index, 0, UNIT_COUNT - 1)) return "番号"_sj;
  if (!InRange(u.kind, KIND_BASE, lastKind)) return "種類"_sj;
  if (!InRange(u.unitClass, 0, CLASS_COUNT - 1)) return "艦級"_sj;
  if (!InRange(u.camp, CAMP_JAPAN, CAMP_REBEL)) return "陣営"_sj;
  if (!InRange(u.side, SIDE_JAPAN, SIDE_ALLIED) || !InRange(u.owner, SIDE_JAPAN, SIDE_ALLIED))
    return "所属"_sj;
  if (!IsStatus(u.status)) return "状態"_sj;
  if (!InRange(u.chitCount, 0, 2) || !std::all_of(u.chits.begin(), u.chits.end(), IsChitSlot))
    return "支援チット"_sj;
  if (u.aaDice > MAX_AA_DICE) return "対空射撃"_sj;
  if (u.aircraft > MAX_AIRCRAFT || u.aircraftMax > MAX_AIRCRAFT) return "航空機"_sj;
  if (!IsModest(u.hp) || !IsModest(u.hpMax)) return "耐久力"_sj;
  if (!InRange(u.movement, 0, MAX_MOVEMENT) || !IsModest(u.actionCount)) return "移動力"_sj;
  if (!IsModest(u.strikeCount) || !IsModest(u.suppressTurns) || !IsModest(u.leaveTicks)) return "回数"_sj;
  if (std::find(u.name.begin(), u.name.end(), '\0') == u.name.end()) return "名前"_sj;
  return nullptr;
}

std::optional<std::string> FindSaveRecordFault(const SaveRecord& record) {
  // The fleet dialog reads the supply points of turn - 1 at each turn start
  // up to the last; the start of the turn after it goes to the verdict.
  return FindGameFault(record.header, LAST_TURN, record.units, KIND_B17);
}

std::optional<std::string> FindGameFault(const SaveHeader& header, int32_t lastTurn, std::span<const Unit> units,
                                         int32_t lastKind) {
  if (!InRange(header.turn, 0, lastTurn + 1)) return std::string("セーブデータのターンが範囲外です。"_sj);
  if (!IsModest(header.vpJapan) || !IsModest(header.vpAllied)) return std::string("セーブデータの勝利得点が範囲外です。"_sj);
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    if (const char* field = FindUnitFault(units[i], lastKind))
      return FormatText("セーブデータのユニット%dの%sが範囲外です。"_sj, i, field);
  }
  return std::nullopt;
}

}  // namespace shell
