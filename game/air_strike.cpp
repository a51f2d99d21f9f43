/*
 * Plays one air strike from start to end in a single call, reporting each stage to the host as a
 * CP932 message. ResolveAirStrike leads the striker through fighter interception and anti-aircraft
 * fire, then bombs the target, counts the strike and settles the damage. The striker's aircraft
 * points link the stages: each loss leaves fewer for the bombing, and losing the last one ends the
 * strike at once.
 */
#include "air_strike.h"

#include "battle_sequence.h"
#include "cp932_literal.h"
#include "format_text.h"
#include "strike_outcome.h"
#include "unit_stats.h"

namespace game {

const std::array<const char*, 26> FULLWIDTH_NUMBERS = {
    "０"_sj,   "１"_sj,   "２"_sj,   "３"_sj,   "４"_sj,   "５"_sj,   "６"_sj,   "７"_sj,   "８"_sj,
    "９"_sj,   "１０"_sj, "１１"_sj, "１２"_sj, "１３"_sj, "１４"_sj, "１５"_sj, "１６"_sj, "１７"_sj,
    "１８"_sj, "１９"_sj, "２０"_sj, "２１"_sj, "２２"_sj, "２３"_sj, "２４"_sj, "２５"_sj,
};

std::string FullWidthNumber(uint32_t n) {
  if (n < FULLWIDTH_NUMBERS.size()) return FULLWIDTH_NUMBERS[n];
  std::string digits;
  // Uses the first ten entries as digits, so they must stay the single digits 0 to 9 in order: 37
  // is built from entries 3 and 7.
  for (char digit : std::to_string(n)) digits += FULLWIDTH_NUMBERS[digit - '0'];
  return digits;
}

namespace {

inline constexpr int32_t LIGHT_DAMAGE = 20;
inline constexpr int32_t SECONDARY_DAMAGE = 20;
inline constexpr int32_t HEAVY_DAMAGE = 50;
inline constexpr int32_t HEAVY_RUN_HITS = 4;
// The loss messages passed to Intercept spell out 3 and 1 in their text, so a change to RADAR_LOSS
// or PATROL_LOSS needs a new message as well.
inline constexpr int32_t RADAR_LOSS = 3;
inline constexpr int32_t PATROL_LOSS = 1;

void LoseAllAircraft(GameData& data, Host& host, Unit& striker, const char* format) {
  // A loss can exceed what was left, as when 2 points lose 3 and stand at -1, so the count is set
  // back to zero.
  striker.aircraft = 0;
  // The unit passed is the one that suffered the loss, here the striker, just as Bomb passes the
  // target.
  AwardVictoryPoints(data, striker, 1);
  Tell(host, Named(format, striker), Named("%s撤退"_sj, striker));
}

// The target's fighters meet the strike; true when they downed the striker's last aircraft.
bool Intercept(GameData& data, Host& host, Unit& target, Unit& striker, const char* announcement,
               const char* captionFormat, const char* lossFormat, int32_t loss) {
  std::string caption = Named(captionFormat, target);
  Tell(host, Named(announcement, target), caption);
  // The more aircraft the target has, the likelier a hit: with 4 points a roll of 3 downs aircraft
  // and a roll of 4 does not.
  if (Die(data) >= target.aircraft) return false;
  Tell(host, Named(lossFormat, striker), caption);
  striker.aircraft -= loss;
  if (striker.aircraft > 0) return false;
  LoseAllAircraft(data, host, striker, "%sは全ての航空機を失いました"_sj);
  return true;
}

// True when the fire downed the striker's last aircraft.
bool AntiAircraftFire(GameData& data, Host& host, Unit& target, Unit& striker) {
  std::string caption = Named("%s対空射撃"_sj, target);
  Tell(host, Named("%sによる対空射撃"_sj, target), caption);
  // The extra die means that a target with aaDice 0 still fires.
  const int32_t downed = CountHits(data, target.aaDice + 1, target.aaHit);
  Tell(host,
       FormatText("%sは%sによる対空射撃で%sポイントの航空機を失いました。"_sj, UnitName(striker).c_str(),
                  UnitName(target).c_str(), FullWidthNumber(static_cast<uint32_t>(downed)).c_str()),
       caption);
  // The message has already given the full number downed, even when it is zero or more than the
  // striker had left.
  striker.aircraft -= downed;
  if (striker.aircraft > 0) return false;
  LoseAllAircraft(data, host, striker, "%sは全ての航空機を失いました。"_sj);
  if (striker.kind != KIND_BASE) DelayReturn(striker, data.turn + 1);
  return true;
}

void Bomb(GameData& data, Host& host, Unit& target, Unit& striker) {
  // Counted from the aircraft that survived the defences. No hits do no damage, 1 to 3 take 20 hp
  // for 1 point, and 4 or more take 50 hp for 2 points.
  const int32_t hits = CountHits(data, striker.aircraft, 3);
  if (hits == 0) {
    Tell(host, Named("%sへの損害は軽微です。"_sj, target), "損害"_sj);
    CheckRebelAttack(data, host, target, striker);
    data.battle.heavyStrike = 0;
  } else if (hits < HEAVY_RUN_HITS) {
    Tell(host, Named("%sへ爆弾が命中しました。"_sj, target), "損害"_sj);
    CheckRebelAttack(data, host, target, striker);
    AwardVictoryPoints(data, target, 1);
    target.hp -= LIGHT_DAMAGE;
    data.battle.heavyStrike = 0;
    // Only a light hit can set off this explosion: 2 hits followed by a roll of 5 cost the target
    // 20 + 20 = 40 hp.
    if (Die(data) >= 5) {
      Tell(host, Named("%sが誘爆しました。"_sj, target), "追加損害"_sj);
      target.hp -= SECONDARY_DAMAGE;
    }
  } else {
    target.hp -= HEAVY_DAMAGE;
    data.battle.heavyStrike = 1;
    AwardVictoryPoints(data, target, 2);
    const char* format = target.kind == KIND_BASE ? "%sに大型爆弾が命中しました。"_sj : "%sへ魚雷が命中しました。"_sj;
    Tell(host, Named(format, target), "損害"_sj);
    CheckRebelAttack(data, host, target, striker);
  }
}

// A carrier withdraws after its second strike; a base has acted after any strike.
void CountStrike(GameData& data, Host& host, Unit& striker) {
  ++striker.strikeCount;
  if (striker.kind == KIND_BASE) {
    if (striker.strikeCount < 1) return;
    Tell(host, Named("%sが空襲を行ったので行動済みになります。"_sj, striker), "基地行動終了"_sj);
    striker.control |= CONTROL_ACTED;
    return;
  }
  // A carrier stays after its first strike, and neither a sunk one nor one under an accepted peace
  // is withdrawn here.
  if (data.campaign.peaceStatus == PEACE_ACCEPTED || striker.strikeCount < 2 || striker.hp <= 0) return;
  Tell(host, Named("%sが空襲を2回したので撤退します。"_sj, striker), "損害確定"_sj);
  DelayReturn(striker, data.turn + 1);
  // Starts the count afresh, so that the carrier has two strikes again when it returns.
  striker.strikeCount = 0;
}

void Aftermath(GameData& data, Host& host, Unit& target, Unit& striker) {
  if (target.kind == KIND_BASE) {
    // A base striking another base can damage it in Bomb but neither suppresses nor captures it.
    if (striker.kind == KIND_BASE) return;
    BaseOutcome outcome = StrikeBase(host, target, striker);
    // Comes on top of the points from Bomb: a heavy strike that captures the base makes awards of
    // 2 and 3.
    if (outcome == BaseOutcome::Captured) AwardVictoryPoints(data, target, 3);
    if (outcome == BaseOutcome::Suppressed) AwardVictoryPoints(data, target, 1);
    return;
  }
  // Half strength is enough: with hpMax 100, a carrier at 50 hp loses its aircraft and one at 51
  // keeps them. The 64-bit product cannot overflow.
  if (target.kind == KIND_CARRIER && 2 * static_cast<int64_t>(target.hp) <= target.hpMax) {
    target.aircraft = 0;
    Tell(host, Named("損傷により%sは全ての艦載機を失いました"_sj, target), "艦載機喪失"_sj);
    if (striker.kind != KIND_BASE) DelayReturn(striker, data.turn + 1);
  }
  ApplyDamageState(data, host, target, PointsOrder::BeforeMessage);
}

}  // namespace

void ResolveAirStrike(GameData& data, Host& host, Unit& target, Unit& striker) {
  if (WithdrawAfterTwoStrikes(data, host, target, striker)) return;
  bool fighterDefence = target.kind == KIND_BASE || target.kind == KIND_CARRIER;
  // Both interceptions can meet the same strike: a striker with 4 points that loses 3 here and 1
  // to the patrol below is finished before it can bomb.
  if (data.battle.radarIntercept && fighterDefence &&
      Intercept(data, host, target, striker, "%s直掩戦闘機隊によるレーダー誘導迎撃"_sj, "%sレーダー誘導迎撃"_sj,
                "%sは３ポイントの航空機を失いました"_sj, RADAR_LOSS))
    return;
  // Compares the whole control value, so a target that also carries a flag such as CONTROL_ACTED
  // sends up no patrol.
  if (target.control == CONTROL_PLAYER && fighterDefence &&
      Intercept(data, host, target, striker, "%s直掩戦闘機隊による迎撃"_sj, "%s迎撃"_sj,
                "%sは１ポイントの航空機を失いました"_sj, PATROL_LOSS))
    return;
  // A strike that ends here or earlier skips CountStrike, so it does not add to strikeCount.
  if (AntiAircraftFire(data, host, target, striker)) return;
  Bomb(data, host, target, striker);
  CountStrike(data, host, striker);
  Aftermath(data, host, target, striker);
}

}  // namespace game
