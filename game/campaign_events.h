#pragma once
// Peace offers, the rebellion, the automatic victory, the end of the talks and reconnaissance.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

void OfferPeace(GameData& data, Host& host);
void StartRebellion(GameData& data, Host& host);
// true when the Allies have won (gameState is then STATE_VERDICT).
bool CheckAlliedAutoVictory(GameData& data);
// true when the talks end in peace (gameState is then STATE_VERDICT).
bool CheckPeaceEnd(GameData& data);
void RunReconnaissance(GameData& data, Host& host, int32_t scout);

}  // namespace game
