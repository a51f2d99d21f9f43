#pragma once
// The step state of the battle sequence, its strikes and the chit-effect flags, kept from one tick to the next.
#include <cstdint>

namespace game {

struct BattleState {
};

}  // namespace game
