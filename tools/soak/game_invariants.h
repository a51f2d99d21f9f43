#pragma once
// What must hold of a game of either edition after every tick: every index,
// kind, class, status and position of the unit table in range, every name
// terminated, the state, the turn and the selections in range; and a save record taken from the game checks out and loads
// back byte for byte.
#include <optional>
#include <string>

#include "edition_rules.h"
#include "game/game_data.h"

namespace soak {

// The first thing of the game that does not hold (plain ASCII), or nothing.
std::optional<std::string> FindInvariantFault(const game::GameData& data, const headless::EditionRules& rules);

// Takes the edition's save record from the game, checks it as a load does,
// restores it into a fresh game and takes the record again: the fault when
// the load would refuse it or the bytes differ.
std::optional<std::string> FindSaveRoundTripFault(const game::GameData& data, const headless::EditionRules& rules);

}  // namespace soak
