#pragma once
// The computer player.
#include <cstdint>

#include "game_data.h"
#include "host.h"
#include "progress.h"

namespace game {

// FINISHED when no computer unit is left to act.
Progress RunCpuStep(GameData& data, Host& host);

// The sub-steps of an edition's computer step: pick the next unit (FINISHED
// when none is left), choose its target, plan and make its move, fight
// its battle; each sets the next sub-step in data.cpu.
struct CpuSteps {
  Progress (*pickUnit)(GameData& data);
  void (*chooseTarget)(GameData& data, Unit& unit);
  void (*planMove)(GameData& data, Unit& unit, int32_t& destX, int32_t& destY);
  void (*move)(GameData& data, Unit& unit);
  void (*fight)(GameData& data, Host& host, Unit& unit);
};
// One sub-step of the computer's step by data.cpu.cpuStep, then the
// overlay's selection: the target in its first panel, the acting unit in its second.
Progress RunCpuSteps(GameData& data, Host& host, const CpuSteps& steps);

// The pieces of a pick and of a target choice that both editions' computer
// players share. The smallest Manhattan distance from `from` to a unit whose
// control nibble is controller, wherever it stands, starting from NO_DISTANCE.
inline constexpr int32_t NO_DISTANCE = 99;
int32_t DistanceToNearest(const GameData& data, const Unit& from, uint32_t controller);
// The picked unit's stance by its hp and the distance measured at the pick:
// defensive below 25 hp or below a distance of 7, and only a base can be.
void SetStance(Unit& unit, int32_t distance);
// The picked unit acts: the cursor on its cell, its target chosen next; GOING_ON.
Progress TakeCpuUnit(GameData& data, int32_t index);
// The attack from where the unit stands, on no unit of sparedSide: with a
// target the battle, without one a base has acted and a ship plans a move.
void ChooseCpuTargetSparing(GameData& data, Unit& unit, int32_t sparedSide);
// Winds up a computer step left half-done with the edition's abandonBattle,
// its battle and move included.
void AbandonCpuSteps(GameData& data, void (*abandonBattle)(GameData& data));
void PlanCpuMove(GameData& data, Unit& unit, int32_t& destX, int32_t& destY);
// The plan's distance map from the target's cell (where it is targetCost),
// corrected by the influence of the units around, and the choice of the
// cheapest free cell in the unit's range; with no target (-1) the unit stays.
void PlanMoveTowards(GameData& data, Unit& unit, int32_t target, int32_t targetCost, int32_t& destX,
                     int32_t& destY);
void ApplyInfluence(GameData& data, const Unit& mover, Grid& grid);
// Winds up a computer step left half-done, its battle and move included.
void AbandonCpuStep(GameData& data);

}  // namespace game
