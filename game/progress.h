#pragma once
// What a rule that runs over several ticks (a move, a battle, the computer's
// step) answers on each call.
#include <cstdint>

namespace game {

enum Progress : int32_t {
  GOING_ON = -1,  // call it again on the next tick
  FINISHED = 1,
};

}  // namespace game
