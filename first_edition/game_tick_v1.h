#pragma once
// The first edition's game state machine: one call per timer tick.
#include "game/game_data.h"
#include "game/host.h"

namespace first_edition {

// One step of the current state, then the overlay's selection and the
// per-frame model lists. A call made while another is running does nothing.
void RunGameTickV1(game::GameData& data, game::Host& host);

}  // namespace first_edition
