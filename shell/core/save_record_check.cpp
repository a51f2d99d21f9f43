#include "shell/core/save_record_check.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "first_edition/battle_v1.h"
#include "first_edition/constants_v1.h"
#include "game/constants.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/game_state.h"
#include "game/support_chits.h"

namespace shell {
namespace {

using namespace game;

constexpr uint32_t StatusBit(int32_t status) { return 1u << status; }

bool InRange(int32_t value, int32_t lo, int32_t hi) { return value >= lo && value <= hi; }

// A cell of the board, or one of the parking places off it.
bool IsPosition(int32_t x, int32_t y) {
  if (InRange(x, 0, BOARD_SIZE - 1) && InRange(y, 0, BOARD_SIZE - 1)) return true;
  return x == y && (x == PARK_JAPAN || x == PARK_AIRCRAFT || x == PARK_ALLIED);
}

bool IsFlag(int32_t value) { return InRange(value, 0, 1); }

// The controlling side in the low nibble, and the has-acted bit: the step
// start clears bits 4 to 7 and sets no bit but CONTROL_ACTED.
bool IsControl(uint32_t control) {
  return (control & ~(CONTROL_SIDE_MASK | CONTROL_ACTED)) == 0 && (control & CONTROL_SIDE_MASK) <= CONTROL_CPU;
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
// The carriers' gunnery value, with which no die hits; the aircraft-type
// markers, which have no statistics, keep 0.
inline constexpr int32_t MAX_GUNNERY = 90;
inline constexpr int32_t LAST_FACING = 3;
// Durability and the counters that the rules add to or take from:
// far beyond anything a game reaches, and far enough inside the 32-bit range
// that no hit, step or count can run over it.
inline constexpr int32_t MAX_MAGNITUDE = 1000000;
bool IsModest(int32_t value) { return InRange(value, -MAX_MAGNITUDE, MAX_MAGNITUDE); }

// A base or a ship has its class's durability; an aircraft-type marker has none.
bool IsHpMax(const Unit& u) { return InRange(u.hpMax, u.kind <= KIND_BATTLESHIP ? 1 : 0, MAX_MAGNITUDE); }

bool IsName(const std::array<char, UNIT_NAME_SIZE>& name) {
  return name[0] != '\0' && std::find(name.begin(), name.end(), '\0') != name.end();
}

// The name of the first field of the unit that the game cannot hold, or nullptr.
const char* FindUnitFault(const Unit& u, const GameBounds& bounds, int32_t turn) {
  if (!IsPosition(u.x, u.y)) return "位置"_sj;
  if (!IsPosition(u.homeX, u.homeY)) return "出撃位置"_sj;
  if (!IsPosition(u.altHomeX, u.altHomeY)) return "第二出撃位置"_sj;
  if (!InRange(u.index, 0, UNIT_COUNT - 1)) return "番号"_sj;
  if (!InRange(u.kind, KIND_BASE, bounds.lastKind)) return "種類"_sj;
  if (!InRange(u.unitClass, 0, CLASS_COUNT - 1)) return "艦級"_sj;
  if (!InRange(u.camp, CAMP_JAPAN, CAMP_REBEL)) return "陣営"_sj;
  if (!InRange(u.side, SIDE_JAPAN, SIDE_ALLIED) || !InRange(u.owner, SIDE_JAPAN, SIDE_ALLIED))
    return "所属"_sj;
  if (!IsControl(u.control)) return "指揮"_sj;
  if (!InRange(u.status, 0, 31) || (bounds.statuses & StatusBit(u.status)) == 0) return "状態"_sj;
  if (!InRange(u.facing, 0, LAST_FACING)) return "向き"_sj;
  if (!InRange(u.chitCount, 0, 2) || !std::all_of(u.chits.begin(), u.chits.end(), IsChitSlot))
    return "支援チット"_sj;
  if (u.aaDice > MAX_AA_DICE) return "対空射撃"_sj;
  if (!InRange(u.gunnery, 0, MAX_GUNNERY)) return "砲撃力"_sj;
  if (u.aircraft > MAX_AIRCRAFT || u.aircraftMax > MAX_AIRCRAFT) return "航空機"_sj;
  if (!IsModest(u.hp) || !IsHpMax(u)) return "耐久力"_sj;
  if (!InRange(u.movement, 0, MAX_MOVEMENT) || !IsModest(u.actionCount)) return "移動力"_sj;
  if (!IsModest(u.strikeCount) || !IsModest(u.leaveTicks)) return "回数"_sj;
  if (!IsFlag(u.defensive)) return "防御姿勢"_sj;
  // Counted at each turn start while the base is suppressed.
  if (!IsFlag(u.suppressed) || !InRange(u.suppressTurns, 0, turn)) return "制圧"_sj;
  if (!IsName(u.name)) return "名前"_sj;
  return nullptr;
}

// The units of a game that has not been set up yet.
bool IsBlank(std::span<const Unit> units) {
  static const Unit blank{};
  return std::all_of(units.begin(), units.end(),
                     [](const Unit& u) { return std::memcmp(&u, &blank, sizeof u) == 0; });
}

// The turn one past the last is that of the verdict and the result board only.
int32_t LastTurnIn(const GameData& data, const GameBounds& bounds) {
  const bool over = data.gameState == bounds.stateVerdict || data.gameState == bounds.stateEnded;
  return over ? bounds.lastTurn + 1 : bounds.lastTurn;
}

const char* FindCounterFault(const GameData& data, const GameBounds& bounds) {
  if (!InRange(data.turn, 0, LastTurnIn(data, bounds))) return "ターン"_sj;
  if (!InRange(data.phase, 0, bounds.lastPhase)) return "フェイズ"_sj;
  if (!IsModest(data.vpJapan) || !IsModest(data.vpAllied)) return "勝利得点"_sj;
  if (!InRange(data.gunSurpriseUsed, 0, bounds.maxGunSurpriseUsed)) return "砲戦奇襲"_sj;
  if (!InRange(data.diveBombAttempts, 0, bounds.maxDiveBombAttempts)) return "急降下爆撃"_sj;
  return nullptr;
}

}  // namespace

// No rule of the campaign edition uses the two surprise counters.
const GameBounds CAMPAIGN_BOUNDS = {
    .lastTurn = LAST_TURN,
    .lastPhase = LAST_PHASE,
    .lastKind = KIND_B17,
    .statuses = StatusBit(STATUS_OFF) | StatusBit(STATUS_ACTIVE) | StatusBit(STATUS_IN_BATTLE) |
                StatusBit(STATUS_LEAVING),
    .maxGunSurpriseUsed = 0,
    .maxDiveBombAttempts = 0,
    .stateTitle = STATE_TITLE,
    .stateNewGame = STATE_NEW_GAME,
    .stateVerdict = STATE_VERDICT,
    .stateEnded = STATE_ENDED,
};

// The first edition has no aircraft-type markers, and its units are active
// from the new game on, in battle while they fight, and nothing else.
const GameBounds FIRST_EDITION_BOUNDS = {
    .lastTurn = first_edition::LAST_TURN_V1,
    .lastPhase = first_edition::LAST_PHASE_V1,
    .lastKind = KIND_BATTLESHIP,
    .statuses = StatusBit(STATUS_ACTIVE) | StatusBit(STATUS_IN_BATTLE),
    .maxGunSurpriseUsed = 1,
    .maxDiveBombAttempts = first_edition::DIVE_BOMB_ATTEMPTS,
    .stateTitle = first_edition::STATE_TITLE,
    .stateNewGame = first_edition::STATE_NEW_GAME,
    .stateVerdict = first_edition::STATE_VERDICT,
    .stateEnded = first_edition::STATE_ENDED,
};

std::optional<GameFault> FindGameFault(const GameData& data, const GameBounds& bounds) {
  if (const char* field = FindCounterFault(data, bounds)) return GameFault{-1, field};
  const std::span<const Unit> units = Units(data);
  const bool notSetUp = data.gameState == bounds.stateTitle || data.gameState == bounds.stateNewGame;
  if (notSetUp && IsBlank(units)) return std::nullopt;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (const char* field = FindUnitFault(units[i], bounds, data.turn))
      return GameFault{static_cast<int32_t>(i), field};
  }
  return std::nullopt;
}

std::string LoadFaultText(const GameFault& fault) {
  if (fault.unit < 0) return FormatText("セーブデータの%sが範囲外です。"_sj, fault.field);
  return FormatText("セーブデータのユニット%dの%sが範囲外です。"_sj, fault.unit, fault.field);
}

}  // namespace shell
