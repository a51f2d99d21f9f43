/*
 * Resets the game's counters and fills in single units; ClearForNewGame has to run before the
 * first ParkAndEnlist, which appends at rosterCount.
 */
#include "unit_setup.h"

#include "turn_steps.h"

namespace game {

namespace {

constexpr int32_t NEVER = 100;

}  // namespace

void ClearForNewGame(GameData& data) {
  data.turn = 0;
  data.rosterCount = 0;
  data.vpJapan = 0;
  data.vpAllied = 0;
  data.diveBombAttempts = 0;
  data.gunSurpriseUsed = 0;
  for (RosterEntry& entry : data.roster) entry.arrivalTurn = NEVER;
}

void SetSideAntiAircraft(Unit& unit) {
  if (unit.control == CONTROL_PLAYER) {
    unit.aaDice = 3;
    unit.aaHit = 2;
  } else {
    unit.aaDice = 5;
    unit.aaHit = 3;
  }
}

void ParkAndEnlist(GameData& data, Unit& unit) {
  ParkOffBoard(unit);
  // rosterCount is the next free index: with 3 entries listed, this fills roster[3] and the count
  // then goes to 4.
  RosterEntry& entry = data.roster[data.rosterCount];
  CopyName(entry.name, unit.name.data());
  entry.arrivalTurn = unit.returnTurn;
  entry.side = static_cast<int32_t>(unit.control);
  entry.kind = unit.kind;
  ++data.rosterCount;
}

}  // namespace game
