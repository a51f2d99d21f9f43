#pragma once
// Peace offers, the rebellion, the automatic victory, the end of the talks and reconnaissance.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

void OfferPeace(GameData& data, Host& host);
void StartRebellion(GameData& data, Host& host);
// 1 when the Allies have won (gameState is then STATE_VERDICT), else 0.
int32_t CheckAlliedAutoVictory(GameData& data);
// 1 when the talks end in peace (gameState is then STATE_VERDICT), else 0.
int32_t CheckPeaceEnd(GameData& data);
void RunReconnaissance(GameData& data, Host& host, int32_t scout);

}  // namespace game
