/*
 * Shows a strike as an aircraft flight or a water column, followed by smoke on the target.
 * StartDrawing runs once and stores the chosen aircraft units in data.battle; StrikeLands is then
 * called until it gives true and depends on those indices. It compares and resets battleWaitTicks
 * but does not advance it.
 */
#include "strike_drawing.h"

#include <cmath>

#include "battle_state.h"

namespace game {

namespace {

inline constexpr float ARRIVAL_DISTANCE = 5.0f;
inline constexpr float FLIER_PARKED_POSITION = 2000.0f;

// The aircraft type whose model flies the striker's strike, and the opposing type of the same role.
struct Fliers {
  int32_t flier;
  int32_t opposing;
};

// Picks the pair as for a striker that is not Allied, then swaps it for an Allied one: an Allied
// carrier with heavyStrike 1 flies KIND_TBF against KIND_TYPE97. Rebels fly the Japanese types,
// and a base ignores heavyStrike.
Fliers FliersOf(const Unit& striker, int32_t heavyStrike) {
  Fliers japanese = striker.kind == KIND_BASE ? Fliers{KIND_TYPE1, KIND_B17}
                    : heavyStrike == 1 ? Fliers{KIND_TYPE97, KIND_TBF}
                                       : Fliers{KIND_TYPE99, KIND_SBD};
  if (striker.camp != CAMP_ALLIED) return japanese;
  return {japanese.opposing, japanese.flier};
}

// One flight step of the flier towards the target's cell; true once it has arrived.
bool FlyTowards(Unit& flier, const Unit& target) {
  float goalX = CELL_SIZE * static_cast<float>(target.x);
  float goalZ = CELL_SIZE * static_cast<float>(target.y);
  float dx = goalX - flier.flightX;
  float dz = goalZ - flier.flightZ;
  // The step is d / (2d + 1) long: about 0.498 at distance 100 and a third at distance 1. The
  // added 1 keeps the divisor above zero on the goal itself.
  float k = 2.0f * std::sqrt(dx * dx + dz * dz) + 1.0f;
  flier.flightX += dx / k;
  flier.flightZ += dz / k;
  flier.x = static_cast<int32_t>(flier.flightX / CELL_SIZE);
  flier.y = static_cast<int32_t>(flier.flightZ / CELL_SIZE);
  // Each axis is tested by itself, so 5 off on both still counts as arrived.
  return std::fabs(goalX - flier.flightX) <= ARRIVAL_DISTANCE && std::fabs(goalZ - flier.flightZ) <= ARRIVAL_DISTANCE;
}

void AddSmokeOn(Host& host, const Unit& unit) { host.AddSmoke(unit.index, 20, 3.0f, 200, 200, false); }

}  // namespace

void StartDrawing(GameData& data, Host& host, int32_t strikeType, const Unit& striker, const Unit& target) {
  BattleState& battle = data.battle;
  if (strikeType == STRIKE_AIR) {
    Fliers kinds = FliersOf(striker, battle.heavyStrike);
    // The table's first row belongs to KIND_ZERO, hence the subtraction.
    battle.strikeAircraftUnit = data.aircraftUnitOfKind[kinds.flier - KIND_ZERO];
    battle.counterAircraftUnit = data.aircraftUnitOfKind[kinds.opposing - KIND_ZERO];
    Unit& flier = data.units[battle.strikeAircraftUnit];
    flier.flightX = CELL_SIZE * static_cast<float>(striker.x);
    flier.flightZ = CELL_SIZE * static_cast<float>(striker.y);
    flier.x = striker.x;
    flier.y = striker.y;
    flier.inFlight = 1;
    flier.facing = striker.facing;
    data.units[battle.counterAircraftUnit].facing = target.facing;
  } else if (strikeType == STRIKE_GUNNERY) {
    host.AddWaterColumn(target.index, 0.5f);
    battle.battleWaitTicks = 0;
  }
}

void ParkFlier(Unit& flier) {
  // Both positions have to move, as the flight position and the cell are stored separately.
  flier.flightX = flier.flightZ = FLIER_PARKED_POSITION;
  flier.x = flier.y = PARK_AIRCRAFT;
}

bool StrikeLands(GameData& data, Host& host, int32_t strikeType, const Unit& target, int32_t gunneryTicks) {
  BattleState& battle = data.battle;
  switch (strikeType) {
    case STRIKE_AIR: {
      Unit& flier = data.units[battle.strikeAircraftUnit];
      bool arrived = FlyTowards(flier, target);
      battle.battleWaitTicks = 0;
      if (!arrived) return false;
      ParkFlier(flier);
      AddSmokeOn(host, target);
      return true;
    }
    case STRIKE_GUNNERY:
      // With gunneryTicks 30, counts 0 to 29 keep waiting and 30 lands the strike.
      if (battle.battleWaitTicks < gunneryTicks) return false;
      AddSmokeOn(host, target);
      battle.battleWaitTicks = 0;
      return true;
    // A strike that did not happen lands at once, without smoke.
    default: return true;
  }
}

}  // namespace game
