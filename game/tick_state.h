#pragma once
// What the game state machine keeps between ticks besides gameState.
#include <cstdint>

namespace game {

struct TickState {
  // A tick is in progress: a tick asked for inside it (from a dialog's own
  // message loop) does nothing.
  bool running = false;
  // The state whose rule (an order, a move, a battle, the computer's step) the
  // latest step left half-done; -1 when none. When the next tick finds the
  // machine in another state, that rule is wound up first.
  int32_t unfinishedState = -1;
};

}  // namespace game
