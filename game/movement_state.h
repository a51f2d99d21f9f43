#pragma once
// The step state of the movement range, the path search and the move along the path, kept from one tick to the next.
#include <array>
#include <cstdint>

namespace game {

// One board cell of a path.
struct PathStep {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const PathStep&, const PathStep&) = default;
};
static_assert(sizeof(PathStep) == 8);

inline constexpr int32_t PATH_CAPACITY = 50;

// Sub-states of MoveUnit.
enum MoveStep : int32_t { MOVE_BUILD_PATH = 0, MOVE_WALK = 1, MOVE_FINISH = 2 };

struct MovementState {
  std::array<PathStep, PATH_CAPACITY> bestPath{};   // the path MoveUnit walks; [0] is the start cell
  std::array<PathStep, PATH_CAPACITY> trialPath{};  // the branch the search is on
  int32_t bestPathLength = 0;                       // cells used in bestPath
  int32_t pathDepth = 0;                            // cells used in trialPath
  int32_t destX = 0;                                // destination of the next search
  int32_t destY = 0;
  int32_t moveStep = MOVE_BUILD_PATH;
  int32_t pathStepIndex = 0;  // the bestPath cell that the next StepAlongPath moves to
};

}  // namespace game
