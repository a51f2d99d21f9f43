/*
 * Recognises the tick in which a battle begins by comparing the battle state with what the
 * previous call remembered, then tests that battle's two units. Check must therefore see the same
 * game after every tick, and each game needs its own object. The tests run from the unit indices
 * through board and reach to the sides, and the first that fails becomes the text returned.
 */
#include "battle_start_check.h"

#include <algorithm>
#include <cstdlib>

#include "game/grid.h"
#include "game/unit_lookup.h"

namespace soak {
namespace {

using namespace game;

bool IsOnBoard(const Unit& unit) { return IsOnGrid(unit.x, unit.y) && unit.status != STATUS_OFF; }

bool IsPlayers(const Unit& unit) { return (unit.control & CONTROL_SIDE_MASK) == CONTROL_PLAYER; }

// Carriers and bases strike by air up to two cells round; the other ships fire
// at a neighbour, and the computer's also at a diagonal neighbour once one is
// next to them.
bool IsInReach(const Unit& attacker, const Unit& target) {
  // No branch accepts distance 0. From (2,2), a target at (3,3) has dx = dy = 1: a carrier reaches
  // it (sum 2), a player's ship does not (sum 2, not 1), a computer's ship does (larger of the two
  // is 1).
  const int32_t dx = std::abs(attacker.x - target.x), dy = std::abs(attacker.y - target.y);
  if (attacker.kind == KIND_CARRIER || attacker.kind == KIND_BASE) return dx + dy >= 1 && dx + dy <= 2;
  if (IsPlayers(attacker)) return dx + dy == 1;
  return std::max(dx, dy) == 1;
}

// The player spares his own side; the computer the Allied side, or during
// peace talks (when only rebels act) the player's.
bool IsMarkedKind(const GameData& data, const Unit& attacker, const Unit& target) {
  const bool talks = data.campaign.peaceStatus == PEACE_ACCEPTED;
  // The condition groups as (player's attacker or talks), so during talks both sides spare
  // CONTROL_PLAYER units.
  const uint32_t spared = IsPlayers(attacker) || talks ? CONTROL_PLAYER : CONTROL_CPU;
  if ((target.control & CONTROL_SIDE_MASK) == spared) return false;
  // Outside talks the side alone decides. During talks a player's attacker needs a rebel target,
  // and any other attacker a target that is not a rebel.
  return !talks || (target.camp == CAMP_REBEL) == IsPlayers(attacker);
}

std::string Where(const Unit& unit) {
  std::string text = "(";
  text += std::to_string(unit.x);
  text += ",";
  text += std::to_string(unit.y);
  text += ")";
  return text;
}

std::optional<std::string> FindStartFault(const GameData& data, int32_t attackerIndex, int32_t defenderIndex) {
  // Comes first because the references below index the unit table with both values.
  if (!IsUnitIndex(data, attackerIndex) || !IsUnitIndex(data, defenderIndex)) return "no such unit";
  const Unit& attacker = data.units[attackerIndex];
  const Unit& target = data.units[defenderIndex];
  const char* fault = !IsOnBoard(attacker)                     ? "the attacker is not on the board"
                      : !IsOnBoard(target)                     ? "the target is not on the board"
                      : !IsInReach(attacker, target)           ? "the target is out of reach"
                      : !IsMarkedKind(data, attacker, target) ? "the target is of a side it may not attack"
                                                               : nullptr;
  if (fault == nullptr) return std::nullopt;
  return std::string(fault);
}

}  // namespace

std::optional<std::string> BattleStartCheck::Check(const GameData& data) {
  const BattleState& battle = data.battle;
  const bool underWay = battle.battleStep != 0;
  // A changed pair counts as a new battle even when no tick with step 0 lay between: 3 against 7
  // followed directly by 3 against 9 is checked twice. The same pair counts again only after a
  // tick with step 0.
  const bool started =
      underWay && (!underWay_ || battle.battleAttacker != attacker_ || battle.battleDefender != defender_);
  // Stored before the early return, so that the next call compares with this tick and not with the
  // last battle's start.
  underWay_ = underWay;
  attacker_ = battle.battleAttacker;
  defender_ = battle.battleDefender;
  if (!started) return std::nullopt;
  ++battlesChecked_;
  const std::optional<std::string> fault = FindStartFault(data, attacker_, defender_);
  if (!fault) return std::nullopt;
  const auto describe = [&](int32_t index) {
    std::string text = "unit " + std::to_string(index);
    // An index outside the table is printed bare, as in "unit -1", since there is no unit to read.
    if (IsUnitIndex(data, index)) text += " (side " + std::to_string(data.units[index].control & CONTROL_SIDE_MASK) +
                                          ", on " + Where(data.units[index]) + ")";
    return text;
  };
  return "battle of " + describe(attacker_) + " against " + describe(defender_) + ": " + *fault;
}

}  // namespace soak
