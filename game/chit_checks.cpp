#include "chit_checks.h"

#include <optional>

#include "battle_sequence.h"
#include "cp932_literal.h"
#include "format_text.h"
#include "support_chits.h"

namespace game {

int32_t FindChitSlot(const Unit& unit, int32_t chitId) {
  if (unit.chits[0] == chitId) return 0;
  if (unit.chits[1] == chitId) return 1;
  return -1;
}

namespace {

// A unit of any camp other than the Allied one counts as the player's side.
bool IsAllied(const Unit& unit) { return unit.camp == CAMP_ALLIED; }

bool Holds(const Unit& unit, int32_t chit) { return FindChitSlot(unit, chit) >= 0; }

void UseUp(Unit& unit, int32_t chit) {
  int32_t slot = FindChitSlot(unit, chit);
  if (slot >= 0) unit.chits[slot] = -1;
}

// The first of the two chits that the unit holds, or -1.
int32_t FirstHeld(const Unit& unit, int32_t preferred, int32_t other) {
  if (Holds(unit, preferred)) return preferred;
  if (Holds(unit, other)) return other;
  return -1;
}

// A computer chit is announced.
void Announce(Host& host, int32_t chit) {
  host.ShowMessage(SUPPORT_CHITS[chit].text, SUPPORT_CHITS[chit].title, MessageButtons::Ok, MessageOwner::None);
}

// The player is asked whether to play the chit.
bool Offer(Host& host, int32_t chit) {
  return host.ShowMessage(SUPPORT_CHITS[chit].text, SUPPORT_CHITS[chit].title, MessageButtons::YesNo,
                          MessageOwner::None) == ANSWER_YES;
}

// The player is asked whether to cancel the computer's chit with his counter chit.
bool OfferCounter(Host& host, int32_t counterChit) {
  std::string text =
      FormatText("%sを使いますか？ＣＰＵ側の支援チットを無効化できます。"_sj, SUPPORT_CHITS[counterChit].title);
  return host.ShowMessage(text.c_str(), "カウンターチット"_sj, MessageButtons::YesNo, MessageOwner::None) == ANSWER_YES;
}

bool HoldsRadar(const Unit& unit) { return Holds(unit, CHIT_RADAR_BATTLESHIP) || Holds(unit, CHIT_RADAR_CRUISER); }

// The Allied radar chit, unless the player's lookouts counter it; true when it takes effect.
bool RadarTakesEffect(Host& host, Unit& radarShip, Unit& lookoutShip) {
  int32_t radar = Holds(radarShip, CHIT_RADAR_CRUISER) ? CHIT_RADAR_CRUISER : CHIT_RADAR_BATTLESHIP;
  Announce(host, radar);
  int32_t counter = FirstHeld(lookoutShip, CHIT_LOOKOUT_BATTLESHIP, CHIT_LOOKOUT_CRUISER);
  if (counter >= 0 && OfferCounter(host, counter)) {
    UseUp(lookoutShip, counter);  // the radar chit stays for a later battle
    return false;
  }
  UseUp(radarShip, radar);
  return true;
}

// The attacker's lookouts, when the player plays them; true when he does.
bool LookoutsPlayed(Host& host, Unit& attacker) {
  int32_t lookout = FirstHeld(attacker, CHIT_LOOKOUT_CRUISER, CHIT_LOOKOUT_BATTLESHIP);
  if (lookout < 0 || !Offer(host, lookout)) return false;
  UseUp(attacker, lookout);
  return true;
}

}  // namespace

void CheckWithdrawalChits(Host& host, Unit& attacker, Unit& defender, bool& firstStrikeVetoed) {
  int32_t chosen = Holds(defender, CHIT_OUTRANGE_STRIKE) ? CHIT_OUTRANGE_STRIKE
                                                         : FirstHeld(defender, CHIT_ALLIED_CAUTION, CHIT_JAPANESE_TURNABOUT);
  if (chosen < 0) return;
  if (IsAllied(defender)) {
    Announce(host, chosen);
    if (Holds(attacker, CHIT_ALLIED_CAUTION) && OfferCounter(host, CHIT_ALLIED_CAUTION)) {
      UseUp(attacker, CHIT_ALLIED_CAUTION);  // the defender's chit stays, without effect in this battle
      return;
    }
    UseUp(defender, chosen);
    firstStrikeVetoed = true;
    attacker.strikeCount = 3;
    return;
  }
  if (!Offer(host, chosen)) return;
  UseUp(defender, chosen);
  firstStrikeVetoed = true;
  if (Holds(attacker, CHIT_JAPANESE_TURNABOUT)) {
    // The computer counters: the player's chit is spent without effect.
    Announce(host, chosen);
    UseUp(attacker, CHIT_JAPANESE_TURNABOUT);
    firstStrikeVetoed = false;
  } else {
    attacker.strikeCount = 3;
  }
}

void CheckCarrierChits(GameData& data, Host& host, Unit& attacker, Unit& defender, bool& firstStrikeVetoed) {
  struct HeldChit {
    Unit* unit;
    int32_t chit;
  };
  // The last candidate found is the chosen chit.
  std::optional<HeldChit> chosen;
  auto consider = [&](Unit& unit, int32_t chit) {
    if (Holds(unit, chit)) chosen = HeldChit{&unit, chit};
  };
  consider(defender, CHIT_OUTRANGE_STRIKE);
  consider(defender, CHIT_FATEFUL_MINUTES);
  bool alliedDefender = IsAllied(defender);
  if (alliedDefender) {
    consider(attacker, CHIT_OUTRANGE_STRIKE);
    consider(attacker, CHIT_FATEFUL_MINUTES);
  }
  // An Allied carrier's own chit 6 does not start the check.
  bool goesOn = alliedDefender ? Holds(defender, CHIT_OUTRANGE_STRIKE) || Holds(attacker, CHIT_OUTRANGE_STRIKE) ||
                                     Holds(attacker, CHIT_FATEFUL_MINUTES)
                               : Holds(defender, CHIT_OUTRANGE_STRIKE) || Holds(defender, CHIT_FATEFUL_MINUTES);
  if (!goesOn || !chosen || !Offer(host, chosen->chit)) return;
  UseUp(*chosen->unit, chosen->chit);
  firstStrikeVetoed = true;
  if (alliedDefender) data.battle.skipDefenderAirStrike = true;
  else data.battle.skipAttackerAirStrike = true;
}

void CheckGunneryChits(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  BattleState& battle = data.battle;
  if (IsAllied(defender)) {
    if (HoldsRadar(defender)) {
      if (RadarTakesEffect(host, defender, attacker)) battle.skipAttackerGunnery = true;
    } else if (LookoutsPlayed(host, attacker)) {
      battle.skipDefenderGunnery = true;
    }
    return;
  }
  if (HoldsRadar(attacker)) {
    if (IsAllied(attacker)) battle.skipDefenderGunnery = RadarTakesEffect(host, attacker, defender);
    return;
  }
  // A loyal ship's lookouts against a rebel defender act as they do against
  // an Allied one: the defender makes no first gunnery. A rebel's chits, like
  // its radar, are not played.
  if (attacker.camp == CAMP_JAPAN && LookoutsPlayed(host, attacker)) battle.skipDefenderGunnery = true;
}

}  // namespace game
