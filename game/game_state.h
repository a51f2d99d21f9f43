#pragma once
// The states of the campaign edition's game state machine.
#include <cstdint>

namespace game {

enum GameState : int32_t {
  STATE_TITLE = 0,
  STATE_NEW_GAME = 1,
  STATE_TURN_START = 2,
  STATE_PLAYER_STEP_START = 3,
  STATE_SELECT_UNIT = 4,
  STATE_SELECT_DESTINATION = 5,
  STATE_MOVING = 6,
  STATE_RECONNAISSANCE = 7,
  STATE_SELECT_TARGET = 9,
  STATE_BATTLE = 10,
  STATE_CPU_STEP_START = 11,
  STATE_CPU_STEP = 12,
  STATE_VERDICT = 15,
  STATE_ENDED = 16,
};

}  // namespace game
