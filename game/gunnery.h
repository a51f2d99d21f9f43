#pragma once
#include "game_data.h"
#include "host.h"

namespace game {

// One gunnery strike of a cruiser or battleship on target.
void ResolveGunnery(GameData& data, Host& host, Unit& target, Unit& firer);

}  // namespace game
