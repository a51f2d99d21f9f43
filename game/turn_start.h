#pragma once
// The turn start of the game state machine, and the phase announcement.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// false when the Allies won outright (gameState is then STATE_VERDICT and the
// tick ends early).
bool RunTurnStart(GameData& data, Host& host);
void AnnouncePhase(GameData& data, Host& host);

}  // namespace game
