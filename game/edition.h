#pragma once
// What tells the two editions apart in the rules they share: the size of the
// unit table, the movement points of some classes, who holds a unit, where a
// side's home base is and which order of battle a new game sets up. Each
// edition is one constant value of this; a game points at its own.
#include <array>
#include <cstdint>

#include "constants.h"

namespace game {

struct GameData;
struct Unit;

struct Edition {
  int32_t unitCount;  // the units of the table that the edition uses, 0..unitCount - 1
  // Movement points that the statistics (statsMovement) and the refit
  // (refitMovement) give a class in place of their tables' own; 0 keeps the
  // table's value. Only classes whose table row sets movement are changed.
  std::array<int32_t, CLASS_COUNT> statsMovement;
  std::array<int32_t, CLASS_COUNT> refitMovement;
  // The side that holds the unit, wherever a shared rule asks who holds it.
  int32_t (*holderOf)(const Unit& unit);
  // The base from which the resupply restores a controller's units and that
  // the victory test looks at; -1 when there is none.
  int32_t (*homeBaseOf)(const GameData& data, int32_t controller);
  // Sets up the unit table, the roster and the game's counters for a new game.
  void (*buildOrderOfBattle)(GameData& data);
};

// The campaign edition's 55 units, owned by Unit.owner.
extern const Edition CAMPAIGN_EDITION;

}  // namespace game
