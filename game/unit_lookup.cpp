/*
 * Linear scans of the unit table that return the lowest matching index, so table order decides
 * between several matches.
 */
#include "unit_lookup.h"

namespace game {

int32_t FindUnitAt(const GameData& data, int32_t x, int32_t y) {
  for (int32_t i = 0; i < data.edition->unitCount; ++i) {
    const Unit& unit = data.units[i];
    if (unit.x == x && unit.y == y && unit.status != STATUS_OFF) return i;
  }
  return -1;
}

int32_t FindFirstBaseNotOwnedBy(const GameData& data, int32_t owner) {
  for (int32_t i = 0; i < SURFACE_UNIT_COUNT; ++i) {
    const Unit& unit = data.units[i];
    if (unit.kind == KIND_BASE && HolderOf(data, unit) != owner) return i;
  }
  return -1;
}

int32_t FindFirstShipNotOwnedBy(const GameData& data, int32_t owner) {
  for (int32_t i = 0; i < SURFACE_UNIT_COUNT; ++i) {
    const Unit& unit = data.units[i];
    // A ship at BOARD_SIZE or beyond lies past the board's columns and is skipped, whoever holds
    // it.
    if (IsShipKind(unit.kind) && unit.x < BOARD_SIZE && HolderOf(data, unit) != owner) return i;
  }
  return -1;
}

}  // namespace game
