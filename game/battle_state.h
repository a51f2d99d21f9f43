#pragma once
// The step state of the battle sequence, its strikes and the chit-effect flags, kept from one tick to the next.
#include <cstdint>

namespace game {

// What a strike of the battle was, for its drawing: nothing, a flight or a water column.
enum StrikeType : int32_t { STRIKE_NONE = 0, STRIKE_AIR = 1, STRIKE_GUNNERY = 2 };

struct BattleState {
  int32_t battleStep = 0;       // the step that the next call runs; 0 between battles
  int32_t battleTicks = 0;      // calls since the battle's opening or since its leaving began
  int32_t battleWaitTicks = 0;  // calls since a drawing step last cleared it; never cleared by a new battle
  int32_t battleAttacker = 0;   // unit indices stored by the first step
  int32_t battleDefender = 0;
  int32_t strikeAnimStep = STRIKE_NONE;      // the defender's first strike
  int32_t attackerStrikeType = STRIKE_NONE;  // the attacker's strike
  int32_t strikeAircraftUnit = 0;   // the flier of the strike being drawn
  int32_t counterAircraftUnit = 0;  // the opposing aircraft type; only its facing is set
  int32_t heavyStrike = 0;          // 1 after a bombing run of four or more hits
  bool radarIntercept = false;      // arms the radar-guided interception of the air strike
  // Set by the chit checks of the battle's opening; each cancels the strike it names.
  bool skipDefenderAirStrike = false;
  bool skipAttackerAirStrike = false;
  bool skipDefenderGunnery = false;
  bool skipAttackerGunnery = false;
};

// The chit effects last until the end of the battle's strikes (and are cleared
// again at the start of every player step).
inline void ClearSkipFlags(BattleState& battle) {
  battle.skipDefenderAirStrike = battle.skipAttackerAirStrike = false;
  battle.skipDefenderGunnery = battle.skipAttackerGunnery = false;
}

}  // namespace game
