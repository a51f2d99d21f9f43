#pragma once
// The overlay's selection: the units its two panels show.
#include <cstdint>

#include "game_data.h"

namespace game {

enum SelectionSync : int32_t {
  SELECTION_CLEAR = 0,  // both overlay rows and both arguments := -1
  SELECTION_SHOW = 1,   // the overlay rows := the arguments
  SELECTION_READ = 2,   // the arguments := the overlay rows
};
void SyncSelection(GameData& data, int32_t& selected, int32_t& target, SelectionSync mode);

}  // namespace game
