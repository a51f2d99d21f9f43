#pragma once
// The turn start of the campaign edition's state machine.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// false when the Allies won outright (gameState is then STATE_VERDICT and the
// tick ends early).
bool RunTurnStart(GameData& data, Host& host);

}  // namespace game
