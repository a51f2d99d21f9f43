#pragma once
// A board with no unit on it: every unit an Allied computer cruiser parked
// off the board, in play, without chits; nothing selected in the panels.
#include "game/game_data.h"

namespace testing_support {

void ClearBoard(game::GameData& data);

}  // namespace testing_support
