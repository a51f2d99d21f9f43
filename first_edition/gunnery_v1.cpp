// The first edition's gunnery: one die against the firer's gunnery value,
// then the firer withdraws, whether it hit or not.
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/names.h"
#include "game/strike_outcome.h"
#include "game/unit_stats.h"
#include "strikes_v1.h"

namespace first_edition {

using namespace game;

namespace {

constexpr int32_t HIT_DAMAGE = 50;
constexpr int32_t FIRE_DAMAGE = 20;
constexpr int32_t FIRE_ROLL = 5;

}  // namespace

void WithdrawOffBoard(GameData& data, Unit& unit) {
  DelayReturn(unit, data.turn + 1);
  unit.strikeCount = 0;
  unit.x = unit.y = PARK_ALLIED;
}

void ResolveGunneryV1(GameData& data, Host& host, Unit& target, Unit& firer) {
  if (Die(data) < firer.gunnery) {
    Tell(host, Named("%sの砲撃ははずれました"_sj, firer), FormatText("%s砲撃失敗"_sj, SideNameOf(firer)));
  } else {
    AwardVictoryPoints(data, target, 1);
    Tell(host, Named("%sの砲撃は命中しました"_sj, firer), FormatText("%s砲撃命中"_sj, SideNameOf(firer)));
    target.hp -= HIT_DAMAGE;
    if (Die(data) >= FIRE_ROLL) {
      Tell(host, Named("%sで大火災。"_sj, target), "追加損害"_sj);
      target.hp -= FIRE_DAMAGE;
    }
    // A base's suppression or capture by gunfire scores nothing.
    if (target.kind == KIND_BASE) StrikeBaseV1(host, target, firer);
    else ApplyDamageState(data, host, target, PointsOrder::AfterMessage);
  }
  Tell(host, Named("%sが砲撃を行ったので撤退します。"_sj, firer), "撤退"_sj);
  WithdrawOffBoard(data, firer);
}

}  // namespace first_edition
