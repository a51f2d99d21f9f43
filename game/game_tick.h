#pragma once
// The campaign edition's game state machine: one call per timer tick.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// lastSelectedUnit, or -1 when the call ended early.
int32_t RunGameTick(GameData& data, Host& host);

}  // namespace game
