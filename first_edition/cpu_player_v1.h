#pragma once
// The first edition's computer player: each Allied unit attacks from where it
// stands or moves toward its target base, one sub-step per call.
#include <cstdint>

#include "game/game_data.h"
#include "game/host.h"
#include "game/progress.h"

namespace first_edition {

// FINISHED when no Allied unit is left to act.
game::Progress RunCpuStepV1(game::GameData& data, game::Host& host);
// The move toward the first base that side 0 holds (that side 1 holds for a
// defensive unit); a unit with no such base stays where it is.
void PlanCpuMoveV1(game::GameData& data, game::Unit& unit, int32_t& destX, int32_t& destY);
// Winds up an Allied step left half-done (the end-phase command), its battle
// and move included.
void AbandonCpuStepV1(game::GameData& data);

}  // namespace first_edition
