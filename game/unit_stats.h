#pragma once
// Unit statistics by kind and class, the turn-start refit, and victory points.
#include <cstdint>

#include "edition.h"
#include "game_data.h"

namespace game {

// The full statistics of the unit's kind and class; hpMax := the new hp.
void SetUnitStats(Unit& unit, const Edition& edition = CAMPAIGN_EDITION);
// Restores durability and fighting values (never hpMax) and tops up aircraft.
void RefitUnit(Unit& unit, const Edition& edition = CAMPAIGN_EDITION);
// Adds level x the unit's value to the total of the side opposing Unit.side.
void AwardVictoryPoints(GameData& data, const Unit& unit, int32_t level);

}  // namespace game
