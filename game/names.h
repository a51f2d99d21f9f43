#pragma once
// The class and side names that the overlay and the combat captions show (CP932).
#include <array>

#include "constants.h"

namespace game {

extern const std::array<const char*, CLASS_COUNT> CLASS_NAMES;
extern const std::array<const char*, 2> SIDE_NAMES;

}  // namespace game
