/*
 * Turns what a strike has done to hp into lasting results: return turns, victory points, and the
 * suppression or capture of bases, with messages to the player. The hp must already be reduced
 * when ApplyDamageState or StrikeBase runs, because nothing here lowers it.
 * WithdrawAfterTwoStrikes belongs before the strike, since its true result means there is none.
 */
#include "strike_outcome.h"

#include <algorithm>

#include "cp932_literal.h"
#include "format_text.h"
#include "unit_stats.h"

namespace game {

namespace {

struct DamageStateRow {
  const char* message;
  int32_t turnsAway;
  int32_t level;
};

// DamageState::None would fall into the moderate row, so a caller has to filter it out first, as
// ApplyDamageState does.
DamageStateRow RowOf(DamageState state) {
  switch (state) {
    case DamageState::Sunk: return {"%sを撃沈されました。今後ゲームには登場しません。"_sj, 20, 3};
    case DamageState::Heavy: return {"%sが大破しました。4ターン後に再登場します。"_sj, 4, 2};
    default: return {"%sが中破しました。２ターン後に再登場します。"_sj, 2, 1};
  }
}

bool QualifiesForCapture(const Unit& base) {
  switch (base.unitClass) {
    // suppressTurns grows at turn starts: a CLASS_PORT_1 base suppressed in turn 1 and kept so
    // counts 2 from turn 3 on, when it can fall.
    case CLASS_PORT_1: return base.suppressTurns >= 2;
    case CLASS_PORT_2: return base.suppressTurns >= 1;
    case CLASS_STRONGPOINT: return true;
    default: return false;
  }
}

bool Withdraw(GameData& data, Host& host, Unit& unit) {
  if (unit.strikeCount < 2 || unit.kind == KIND_BASE) return false;
  Tell(host, Named("%sが撤退します。"_sj, unit), "撤退"_sj);
  DelayReturn(unit, data.turn + 1);
  return true;
}

}  // namespace

std::string Named(const char* format, const Unit& unit) { return FormatText(format, UnitName(unit).c_str()); }

void Tell(Host& host, const std::string& text, const std::string& caption) {
  host.ShowMessage(text.c_str(), caption.c_str(), MessageButtons::Ok, MessageOwner::None);
}

int32_t CountHits(GameData& data, int32_t dice, int32_t hitOn) {
  int32_t hits = 0;
  for (int32_t die = 0; die < dice; ++die)
    if (Die(data) <= hitOn) ++hits;
  return hits;
}

void DelayReturn(Unit& unit, int32_t returnTurn) { unit.returnTurn = std::max(unit.returnTurn, returnTurn); }

bool WithdrawAfterTwoStrikes(GameData& data, Host& host, Unit& target, Unit& striker) {
  // A withdrawing striker ends the test, so at most one of the two leaves per call.
  return Withdraw(data, host, striker) || Withdraw(data, host, target);
}

// The thresholds are three and seven tenths of hpMax, a value exactly at one
// counting. They are compared in whole numbers: the original's products in
// floating point fell just short for some hpMax (0.7 x 90 is 62.999...), so
// a ship at exactly seven tenths escaped the damage it had taken.
DamageState DamageStateOf(const Unit& ship) {
  // With hpMax 90, hp 27 is heavy, 28 and 63 are moderate and 64 is no damage state; 64 bits keep
  // the products from overflowing.
  int64_t hp = ship.hp;
  int64_t hpMax = ship.hpMax;
  if (hp <= 0) return DamageState::Sunk;
  if (10 * hp <= 3 * hpMax) return DamageState::Heavy;
  if (10 * hp <= 7 * hpMax) return DamageState::Moderate;
  return DamageState::None;
}

void ApplyDamageState(GameData& data, Host& host, Unit& ship, PointsOrder order) {
  DamageState state = DamageStateOf(ship);
  if (state == DamageState::None) return;
  if (state == DamageState::Moderate && data.campaign.peaceStatus == PEACE_ACCEPTED) return;
  DamageStateRow row = RowOf(state);
  if (order == PointsOrder::BeforeMessage) AwardVictoryPoints(data, ship, row.level);
  Tell(host, Named(row.message, ship), "損害確定"_sj);
  DelayReturn(ship, data.turn + row.turnsAway);
  if (order == PointsOrder::AfterMessage) AwardVictoryPoints(data, ship, row.level);
}

BaseOutcome StrikeBase(Host& host, Unit& base, const Unit& striker) {
  if (base.hp > 0) {
    base.suppressed = 0;
    return BaseOutcome::Held;
  }
  if (!QualifiesForCapture(base)) {
    base.suppressed = 1;
    Tell(host, Named("%sを制圧状態にしました。"_sj, base), "制圧"_sj);
    return BaseOutcome::Suppressed;
  }
  Tell(host, Named("%sを占領しました。"_sj, base), "占領"_sj);
  base.control = striker.control;
  base.owner = striker.owner;
  // Both are cleared so that the new holder's base starts with no turns already counted towards
  // its capture.
  base.suppressed = 0;
  base.suppressTurns = 0;
  SetUnitStats(base);
  return BaseOutcome::Captured;
}

}  // namespace game
