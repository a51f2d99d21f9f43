// The first edition's air strike: combat air patrol over a Japanese base or
// carrier that has not acted, anti-aircraft fire, the bombing run, the
// striker's count of strikes and the target's result.
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/names.h"
#include "game/strike_outcome.h"
#include "game/unit_stats.h"
#include "strikes_v1.h"

namespace first_edition {

using namespace game;

namespace {

constexpr int32_t BOMB_HIT_ROLL = 3;  // a bombing die of 1 to 3 hits
constexpr int32_t HEAVY_HITS = 4;
constexpr int32_t BOMB_DAMAGE = 20;
constexpr int32_t SECONDARY_DAMAGE = 20;
constexpr int32_t HEAVY_DAMAGE = 50;
constexpr int32_t SECONDARY_ROLL = 5;
constexpr int32_t STRIKES_BEFORE_WITHDRAWAL = 2;

std::string SideCaption(const char* format, const Unit& unit) { return FormatText(format, SideNameOf(unit)); }

bool HasFighterCover(const Unit& target) {
  return target.control == CONTROL_PLAYER && (target.kind == KIND_BASE || target.kind == KIND_CARRIER);
}

// True when the striker has no aircraft left: it scores for the other side
// and its strike ends.
bool LostAllAircraft(GameData& data, Host& host, Unit& striker, const char* text) {
  if (striker.aircraft > 0) return false;
  striker.aircraft = 0;
  AwardVictoryPoints(data, striker, 1);
  Tell(host, Named(text, striker), SideCaption("%s撤退"_sj, striker));
  return true;
}

// false when the patrol downed the striker's last aircraft.
bool MeetFighterCover(GameData& data, Host& host, Unit& target, Unit& striker) {
  const std::string caption = SideCaption("%s迎撃"_sj, target);
  Tell(host, Named("%s直掩戦闘機隊による迎撃"_sj, target), caption);
  if (Die(data) >= target.aircraft) return true;
  Tell(host, Named("%sは１ポイントの航空機を失いました"_sj, striker), caption);
  striker.aircraft -= 1;
  return !LostAllAircraft(data, host, striker, "%sは全ての航空機を失いました"_sj);
}

// false when the fire downed the striker's last aircraft.
bool MeetAntiAircraftFire(GameData& data, Host& host, Unit& target, Unit& striker) {
  const std::string caption = SideCaption("%s対空射撃"_sj, target);
  Tell(host, Named("%sによる対空射撃"_sj, target), caption);
  const int32_t downed = CountHits(data, target.aaDice + 1, target.aaHit);
  Tell(host,
       FormatText("%sは%sによる対空射撃で%dポイントの航空機を失いました。"_sj, UnitName(striker).c_str(),
                  UnitName(target).c_str(), downed),
       caption);
  striker.aircraft -= downed;
  if (!LostAllAircraft(data, host, striker, "%sは全ての航空機を失いました。"_sj)) return true;
  if (striker.kind != KIND_BASE) DelayReturn(striker, data.turn + 1);
  return false;
}

void Bomb(GameData& data, Host& host, Unit& target, const Unit& striker) {
  const int32_t hits = CountHits(data, striker.aircraft, BOMB_HIT_ROLL);
  if (hits == 0) {
    Tell(host, Named("%sへの損害は軽微です。"_sj, target), "損害"_sj);
  } else if (hits < HEAVY_HITS) {
    Tell(host, Named("%sへ爆弾が命中しました。"_sj, target), "損害"_sj);
    AwardVictoryPoints(data, target, 1);
    target.hp -= BOMB_DAMAGE;
    if (Die(data) >= SECONDARY_ROLL) {
      Tell(host, Named("%sが誘爆しました。"_sj, target), "追加損害"_sj);
      target.hp -= SECONDARY_DAMAGE;
    }
  } else {
    target.hp -= HEAVY_DAMAGE;
    AwardVictoryPoints(data, target, 2);
    const char* text = target.kind == KIND_BASE ? "%sに大型爆弾が命中しました。"_sj : "%sへ魚雷が命中しました。"_sj;
    Tell(host, Named(text, target), "損害"_sj);
  }
}

// A ship withdraws after its second strike; a base has acted after each.
void CountStrike(GameData& data, Host& host, Unit& striker) {
  ++striker.strikeCount;
  if (striker.kind == KIND_BASE) {
    striker.control |= CONTROL_ACTED;
    Tell(host, Named("%sが空襲を行ったので行動済みになります。"_sj, striker), "基地行動終了"_sj);
  } else if (striker.strikeCount >= STRIKES_BEFORE_WITHDRAWAL) {
    Tell(host, Named("%sが空襲を2回したので撤退します。"_sj, striker), "損害確定"_sj);
    WithdrawOffBoard(data, striker);
  }
}

void ApplyTargetResult(GameData& data, Host& host, Unit& target, Unit& striker) {
  if (target.kind == KIND_BASE) {
    if (striker.kind == KIND_BASE) return;
    const BaseOutcome outcome = StrikeBaseV1(host, target, striker);
    if (outcome == BaseOutcome::Captured) AwardVictoryPoints(data, target, 3);
    else if (outcome == BaseOutcome::Suppressed) AwardVictoryPoints(data, target, 1);
    return;
  }
  const bool halfLost = 2 * static_cast<int64_t>(target.hp) <= target.hpMax;
  if (target.kind == KIND_CARRIER && halfLost) {
    target.aircraft = 0;
    Tell(host, Named("損傷により%sは全ての艦載機を失いました"_sj, target), SideCaption("%s撤退"_sj, target));
    if (striker.kind != KIND_BASE) DelayReturn(striker, data.turn + 1);
  }
  ApplyDamageState(data, host, target, PointsOrder::BeforeMessage);
}

}  // namespace

void ResolveAirStrikeV1(GameData& data, Host& host, Unit& target, Unit& striker) {
  if (HasFighterCover(target) && !MeetFighterCover(data, host, target, striker)) return;
  if (!MeetAntiAircraftFire(data, host, target, striker)) return;
  Bomb(data, host, target, striker);
  CountStrike(data, host, striker);
  ApplyTargetResult(data, host, target, striker);
}

}  // namespace first_edition
