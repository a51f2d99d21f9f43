#pragma once
// The step state of the player's orders (destination and target choice), kept from one tick to the next.
#include <cstdint>

namespace game {

// Sub-states of SelectAttackTarget.
enum ActionStep : int32_t { ACTION_MARK = 0, ACTION_CHOOSE = 1 };

struct OrdersState {
  int32_t actionStep = ACTION_MARK;
  // Where the cursor reader last put the board cursor's model (world x and z);
  // it follows the mouse only while an order reads the cursor.
  float cursorModelX = 0.0f;
  float cursorModelZ = 0.0f;
};

}  // namespace game
