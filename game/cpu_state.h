#pragma once
// The step state of the computer player, kept from one tick to the next.
#include <cstdint>

namespace game {

struct CpuState {
};

}  // namespace game
