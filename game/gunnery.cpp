/*
 * Resolves one unit's gunfire at a target. A withdrawal or a carrier as firer ends it before the
 * hit die is thrown; otherwise a hit takes its damage from hp first, and only then do StrikeBase
 * or ApplyDamageState act on what is left.
 */
#include "gunnery.h"

#include "battle_sequence.h"
#include "cp932_literal.h"
#include "format_text.h"
#include "names.h"
#include "strike_outcome.h"
#include "unit_stats.h"

namespace game {

namespace {

inline constexpr int32_t HIT_DAMAGE = 50;
inline constexpr int32_t FIRE_DAMAGE = 20;

void Hit(GameData& data, Host& host, Unit& target, Unit& firer) {
  AwardVictoryPoints(data, target, 1);
  Tell(host, Named("%sの砲撃は命中しました"_sj, firer), Named("%s砲撃命中"_sj, firer));
  target.hp -= HIT_DAMAGE;
  CheckRebelAttack(data, host, target, firer);
  // A 5 or 6 raises the loss from 50 to 70; hp is not clamped here and may go negative.
  if (Die(data) >= 5) {
    Tell(host, Named("%sで大火災。"_sj, target), "追加損害"_sj);
    target.hp -= FIRE_DAMAGE;
  }
  if (target.kind == KIND_BASE) StrikeBase(host, target, firer);
  else ApplyDamageState(data, host, target, PointsOrder::AfterMessage);
}

}  // namespace

void ResolveGunnery(GameData& data, Host& host, Unit& target, Unit& firer) {
  if (WithdrawAfterTwoStrikes(data, host, target, firer)) return;
  if (firer.kind == KIND_CARRIER) {
    Tell(host, Named("%sの砲撃は敵が機動部隊なので無効です。"_sj, firer),
         FormatText("%s砲撃失敗"_sj, SideNameOf(firer)));
    return;
  }
  // A gunnery of 4 hits on 4, 5 or 6, so a lower value is better.
  if (Die(data) < firer.gunnery) {
    Tell(host, Named("%sの砲撃ははずれました"_sj, firer), Named("%s砲撃失敗"_sj, firer));
  } else {
    Hit(data, host, target, firer);
  }
  // Every ship that fires leaves for the rest of the turn, outside peace talks.
  if (data.campaign.peaceStatus == PEACE_ACCEPTED) return;
  Tell(host, Named("%sが砲撃を行ったので撤退します。"_sj, firer), "撤退"_sj);
  DelayReturn(firer, data.turn + 1);
  firer.strikeCount = 0;
}

}  // namespace game
