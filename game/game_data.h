#pragma once
// Everything the game keeps from one tick to the next: the unit table, the
// grids, the game-state variables, the roster and the step state of each rule.
// One value of it is one game; tests make a fresh one per case.
#include <array>
#include <cstdint>
#include <span>

#include "battle_state.h"
#include "c_random.h"
#include "campaign_flags.h"
#include "constants.h"
#include "cpu_state.h"
#include "edition.h"
#include "grid.h"
#include "movement_state.h"
#include "orders_state.h"
#include "roster_entry.h"
#include "tick_state.h"
#include "unit.h"

namespace game {

struct GameData {
  // The edition whose rules this game follows.
  const Edition* edition = &CAMPAIGN_EDITION;
  std::array<Unit, UNIT_COUNT> units{};
  Grid workGrid{};
  Grid markGrid{};

  int32_t gameState = 0;  // GameState
  int32_t stateAtTick = 0;
  int32_t turn = 0;
  int32_t phase = 0;
  int32_t vpJapan = 0;
  int32_t vpAllied = 0;
  int32_t selectedUnit = 0;
  int32_t targetUnit = 0;
  int32_t lastSelectedUnit = 0;
  int32_t tickCount = 0;
  int32_t cursorX = 0;
  int32_t cursorY = 0;
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  int32_t inputCode = 0;
  int32_t inputLatch = 0;
  int32_t viewMode = 0;
  int32_t hideRangeMarkers = 0;
  uint8_t gunSurpriseUsed = 0;
  int32_t diveBombAttempts = 0;
  CampaignFlags campaign{};
  int32_t movieIndex = 0;
  // The fleet dialog's supply points of each turn, indexed by turn - 1 (only
  // turns 1 to 4 are played).
  std::array<int32_t, SUPPLY_TURNS> supplyPoints{15, 30, 20, 20, 20, 20, 20, 20, 20, 20,
                                                 10, 20, 20, 20, 20, 20, 20, 20, 20, 20};
  // The fleet dialog's name of the ship it last read from a list; like the
  // supply points it outlives the dialog and is reset by nothing.
  std::array<char, UNIT_NAME_SIZE> fleetNameBuffer{};

  // The overlay's selection (its left and right unit panels).
  int32_t hudSelectedUnit = 0;
  int32_t hudTargetUnit = 0;

  std::array<RosterEntry, ROSTER_CAPACITY> roster{};
  int32_t rosterCount = 0;
  std::array<int32_t, AIRCRAFT_KIND_COUNT> aircraftUnitOfKind{};  // indexed by kind - 4

  MovementState movement{};
  OrdersState orders{};
  BattleState battle{};
  CpuState cpu{};
  TickState tick{};

  // The C library's generator: every die of the rules, and the scene's shaking
  // and effects, draw from it.
  CRandom random{};
};

// The units that the game's edition uses (its whole table is never smaller).
inline std::span<Unit> Units(GameData& data) { return std::span(data.units).first(data.edition->unitCount); }
inline std::span<const Unit> Units(const GameData& data) {
  return std::span(data.units).first(data.edition->unitCount);
}
inline bool IsUnitIndex(const GameData& data, int32_t index) {
  return index >= 0 && index < data.edition->unitCount;
}
// The side that holds the unit (a base changes hands when it is captured).
inline int32_t HolderOf(const GameData& data, const Unit& unit) { return data.edition->holderOf(unit); }

inline int32_t Die(GameData& data) { return PickRandom(data.random, 1, 6); }

}  // namespace game
