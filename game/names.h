#pragma once
// The class and side names that the overlay and the combat captions show (CP932).
#include <array>

#include "constants.h"

namespace game {

extern const std::array<const char*, CLASS_COUNT> CLASS_NAMES;
extern const std::array<const char*, 2> SIDE_NAMES;

struct Unit;
// The side name of the unit's controller: "日本軍" for the player's, else "連合軍".
const char* SideNameOf(const Unit& unit);

}  // namespace game
