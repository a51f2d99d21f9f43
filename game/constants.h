#pragma once
// The enumerations and constants of the unit table and the board.
#include <cstdint>

namespace game {

inline constexpr int BOARD_SIZE = 17;
// Cell (X, Y) sits at world position (CELL_SIZE X, 0, CELL_SIZE Y).
inline constexpr float CELL_SIZE = 20.0f;
inline constexpr int UNIT_COUNT = 55;
inline constexpr int SURFACE_UNIT_COUNT = 47;
inline constexpr int ROSTER_CAPACITY = 100;
inline constexpr int32_t PARK_JAPAN = 400;
inline constexpr int32_t PARK_ALLIED = 1000;
inline constexpr int32_t PARK_AIRCRAFT = 500;
// The parking places lie beyond this column: the step start and the end of
// the computer's step tell a parked unit by its x against it.
inline constexpr int32_t PARKED_X = 50;
inline constexpr int32_t GRID_BLOCKED = 99;
inline constexpr int32_t LAST_TURN = 4;
inline constexpr int32_t LAST_PHASE = 9;
inline constexpr int32_t SUPPLY_TURNS = 20;

// Unit.control: only its low byte is ever set, the controlling side in the
// low nibble and the acted flag above it.
inline constexpr uint32_t CONTROL_SIDE_MASK = 0x0F;
inline constexpr uint32_t CONTROL_PLAYER = 0;
inline constexpr uint32_t CONTROL_CPU = 1;
inline constexpr uint32_t CONTROL_ACTED = 0x10;
// Bits 4..7: the start of the side's step clears them, and any of them set
// counts as having acted.
inline constexpr uint32_t CONTROL_FLAGS_MASK = 0xF0;
inline constexpr uint32_t CONTROL_BYTE_MASK = 0xFF;

// The control word of a unit that controller moves and that has not acted in the current step.
inline constexpr bool IsReadyToAct(uint32_t control, uint32_t controller) {
  return (control & CONTROL_BYTE_MASK) == controller;
}

enum UnitKind : int32_t {
  KIND_BASE = 0,
  KIND_CRUISER = 1,
  KIND_CARRIER = 2,
  KIND_BATTLESHIP = 3,
  KIND_ZERO = 4,
  KIND_F4F = 5,
  KIND_TYPE99 = 6,
  KIND_SBD = 7,
  KIND_TYPE97 = 8,
  KIND_TBF = 9,
  KIND_TYPE1 = 10,
  KIND_B17 = 11,
};
// KIND_ZERO to KIND_B17, 4 to 11.
inline constexpr int AIRCRAFT_KIND_COUNT = 8;

enum UnitClass : int32_t {
  CLASS_PORT_1 = 0,
  CLASS_PORT_2 = 1,
  CLASS_STRONGPOINT = 2,
  CLASS_US_FLEET_CARRIER = 3,
  CLASS_JP_FLEET_CARRIER = 4,
  CLASS_JP_LIGHT_CARRIER = 5,
  CLASS_US_BATTLESHIP = 6,
  CLASS_US_HEAVY_CRUISER = 7,
  CLASS_US_ASIATIC_FLEET = 8,
  CLASS_JP_YAMATO = 9,
  CLASS_JP_BATTLESHIP = 10,
  CLASS_JP_FAST_BATTLESHIP = 11,
  CLASS_JP_HEAVY_CRUISER = 12,
};
inline constexpr int CLASS_COUNT = 13;

// Also the controlling side in the low nibble of Unit.control.
enum Side : int32_t { SIDE_JAPAN = 0, SIDE_ALLIED = 1 };
inline constexpr int32_t OtherSide(int32_t side) { return side == SIDE_JAPAN ? SIDE_ALLIED : SIDE_JAPAN; }
enum Camp : int32_t { CAMP_JAPAN = 0, CAMP_ALLIED = 1, CAMP_REBEL = 2 };

enum UnitStatus : int32_t {
  STATUS_OFF = 0,
  STATUS_ACTIVE = 2,
  STATUS_IN_BATTLE = 3,
  STATUS_LEAVING = 5,
};

// Unit.facing: the model's heading in quarter turns, in board terms: up is
// toward row 0, left toward column 0 (which the screen shows on the right).
enum Facing : int32_t { FACING_UP = 0, FACING_LEFT = 1, FACING_DOWN = 2, FACING_RIGHT = 3 };

enum PeaceStatus : int32_t { PEACE_NONE = 0, PEACE_ACCEPTED = 1, PEACE_BROKEN = 2 };

// inputCode bits
inline constexpr int32_t INPUT_CLICK = 0x10;
inline constexpr int32_t INPUT_SELECT_B = 0x20;
inline constexpr int32_t INPUT_CANCEL = 0x40;
inline constexpr int32_t INPUT_SELECT_C = 0x100;
inline constexpr int32_t INPUT_VIEW = 0x200;
inline constexpr int32_t INPUT_SELECT_MASK = INPUT_CLICK | INPUT_SELECT_B | INPUT_SELECT_C;
// The cursor reader takes an event again once inputCode has none of these bits.
inline constexpr int32_t INPUT_EVENT_MASK = 0xFFFF;

enum ViewMode : int32_t { VIEW_OVERVIEW = 0, VIEW_FOLLOW_HIGH = 1, VIEW_FOLLOW_LOW = 2 };
// The view commands step the modes round: overview, high, low, overview.
inline constexpr int32_t NextViewMode(int32_t mode) { return (mode + 1) % 3; }

// A cruiser, carrier or battleship: a ship, as opposed to a base or an aircraft-type marker.
inline constexpr bool IsShipKind(int32_t kind) {
  return kind == KIND_CRUISER || kind == KIND_CARRIER || kind == KIND_BATTLESHIP;
}

}  // namespace game
