#pragma once
// One entry of the reinforcement roster (kept in memory only, never saved).
#include <array>
#include <cstdint>

namespace game {

inline constexpr std::size_t ROSTER_NAME_SIZE = 200;

struct RosterEntry {
  std::array<char, ROSTER_NAME_SIZE> name;
  int32_t arrivalTurn;
  int32_t priority;
  int32_t side;  // the unit's control value at the new game
  int32_t kind;
};

}  // namespace game
