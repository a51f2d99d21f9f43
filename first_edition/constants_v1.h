#pragma once
// The first edition's numbers: its unit table, its turns and the states of
// its game state machine.
#include <cstdint>

namespace first_edition {

inline constexpr int UNIT_COUNT_V1 = 48;
inline constexpr int32_t LAST_TURN_V1 = 10;
inline constexpr int32_t LAST_PHASE_V1 = 9;

enum GameStateV1 : int32_t {
  STATE_TITLE = 0,
  STATE_NEW_GAME = 1,
  STATE_TURN_START = 2,
  STATE_PLAYER_STEP_START = 3,
  STATE_SELECT_UNIT = 4,
  STATE_SELECT_DESTINATION = 5,
  STATE_MOVING = 6,
  STATE_SELECT_TARGET = 8,
  STATE_BATTLE = 9,
  STATE_CPU_STEP_START = 10,
  STATE_CPU_STEP = 11,
  STATE_VERDICT = 12,
  STATE_ENDED = 13,
};

}  // namespace first_edition
