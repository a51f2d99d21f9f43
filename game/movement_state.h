#pragma once
// The step state of the movement range, the path search and the move along the path, kept from one tick to the next.
#include <cstdint>

namespace game {

struct MovementState {
};

}  // namespace game
