#pragma once
#include "game_data.h"
#include "host.h"

namespace game {

// One air strike of a carrier or base on target.
void ResolveAirStrike(GameData& data, Host& host, Unit& target, Unit& striker);

}  // namespace game
