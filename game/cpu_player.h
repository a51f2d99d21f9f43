#pragma once
// The computer player.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// -1 while the computer's step goes on, 1 when no computer unit is left to act.
int32_t RunCpuStep(GameData& data, Host& host);
void PlanCpuMove(GameData& data, Unit& unit, int32_t& destX, int32_t& destY);
// The plan's distance map from the target's cell (where it is targetCost),
// corrected by the influence of the units around, and the choice of the
// cheapest free cell in the unit's range; with no target (-1) the unit stays.
void PlanMoveTowards(GameData& data, Unit& unit, int32_t target, int32_t targetCost, int32_t& destX,
                     int32_t& destY);
void ApplyInfluence(GameData& data, const Unit& mover, Grid& grid);
// Winds up a computer step left half-done, its battle and move included.
void AbandonCpuStep(GameData& data);

}  // namespace game
