#pragma once
// The step state of the player's orders (destination and target choice), kept from one tick to the next.
#include <cstdint>

namespace game {

struct OrdersState {
};

}  // namespace game
