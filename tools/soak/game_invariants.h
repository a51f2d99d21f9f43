#pragma once
// What must hold of a game of either edition after every tick: the state and
// the selections in range, and the counters and units within the bounds that
// a load checks too (shell/core/save_record_check.h); and a save record taken
// from the game loads into it and back byte for byte.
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
