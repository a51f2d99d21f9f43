#pragma once
// The first edition's strikes: one unit's gunfire or air strike at another.
#include "game/game_data.h"
#include "game/host.h"
#include "game/strike_outcome.h"

namespace first_edition {

void ResolveGunneryV1(game::GameData& data, game::Host& host, game::Unit& target, game::Unit& firer);
void ResolveAirStrikeV1(game::GameData& data, game::Host& host, game::Unit& target, game::Unit& striker);

// The base result of a hit base: a port or strongpoint is suppressed or
// captured by its class as in the campaign; a base of any other class has none.
game::BaseOutcome StrikeBaseV1(game::Host& host, game::Unit& base, const game::Unit& striker);

// A ship or base that has struck withdraws off the board until the next turn
// (a ship already sunk keeps its later return turn), its strikes counted anew.
void WithdrawOffBoard(game::GameData& data, game::Unit& unit);

}  // namespace first_edition
