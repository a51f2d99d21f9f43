#pragma once
// The overlay's selection: the units its two panels show.
#include <cstdint>

#include "game_data.h"

namespace game {

// mode 0: both overlay rows and both arguments := -1; mode 1: the overlay
// rows := the arguments; any other mode: the arguments := the overlay rows.
void SyncSelection(GameData& data, int32_t& selected, int32_t& target, int32_t mode);

}  // namespace game
