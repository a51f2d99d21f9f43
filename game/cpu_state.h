#pragma once
// The step state of the computer player, kept from one tick to the next.
#include <cstdint>

namespace game {

// The sub-states of RunCpuStep.
enum CpuStep : int32_t {
  CPU_PICK_UNIT = 0,
  CPU_PLAN_MOVE = 1,
  CPU_MOVE = 2,
  CPU_CHOOSE_TARGET = 3,
  CPU_BATTLE = 4,
};

struct CpuState {
  int32_t cpuStep = CPU_PICK_UNIT;
  int32_t cpuUnit = -1;    // the computer unit that is acting
  int32_t cpuTarget = -1;  // its attack target
};

}  // namespace game
