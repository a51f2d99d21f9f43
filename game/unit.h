/*
 * Ties the unit record to its file layout at compile time: the asserts fail the build when a field
 * moves or changes size. The game's routines share state through these fields, from a unit's place
 * and strength to its return turn, so a new value can only take the room of a reserved field.
 */
#pragma once
// One record of the unit table. The layout is that of the save files: 320
// bytes, little-endian, every offset fixed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace game {

inline constexpr std::size_t UNIT_NAME_SIZE = 104;

struct Unit {
  uint8_t attackReady;
  // Spelled-out padding, so that the next int32_t falls on offset 4 as the asserts demand.
  std::array<uint8_t, 3> reserved1;
  int32_t spotCount;
  // Flight position in board units, 20 to a cell; FlyTowards derives x and y from it, rounding
  // towards zero.
  float flightX;
  float flightZ;
  int32_t chitCount;
  // Rows of SUPPORT_CHITS, with chitCount of them in use; -1 marks an empty place.
  std::array<int32_t, 2> chits;
  std::array<int32_t, 8> reservedA;
  int32_t supplyCost;
  uint8_t inFlight;
  std::array<uint8_t, 3> reserved2;
  int32_t index;
  int32_t reservedB;
  int32_t x;
  int32_t y;
  int32_t homeX;
  int32_t homeY;
  int32_t participating;
  // Entry cell of the loyal ships during the peace talks; the other arrivals use homeX and homeY.
  int32_t altHomeX;
  int32_t altHomeY;
  int32_t facing;
  int32_t hp;
  int32_t hpMax;
  int32_t movement;
  int32_t actionCount;
  int32_t aircraft;
  int32_t aircraftMax;
  std::array<int32_t, 3> reservedC;
  int32_t aaDice;
  int32_t aaHit;
  int32_t reservedD;
  std::array<char, UNIT_NAME_SIZE> name;
  int32_t gunnery;
  int32_t auxValue;
  int32_t kind;
  uint32_t control;
  int32_t camp;
  int32_t side;
  int32_t owner;
  int32_t defensive;
  int32_t status;
  int32_t leaveTicks;
  // Arrivals that heed it wait until data.turn reaches it. Heavy damage in turn 2 makes it 6,
  // unless it is already later, as DelayReturn never lowers it.
  int32_t returnTurn;
  // From 2 on, a unit other than a base withdraws instead of fighting; arrival sets it back to 0.
  int32_t strikeCount;
  int32_t unitClass;
  int32_t suppressTurns;
  uint8_t suppressed;
  std::array<uint8_t, 3> reserved3;
};

// Standard layout makes offsetof reliable, and a trivially copyable record can be copied as raw
// bytes.
static_assert(std::is_standard_layout_v<Unit> && std::is_trivially_copyable_v<Unit>);
// suppressed sits at 316 and the 3 bytes after it end the record at 320.
static_assert(sizeof(Unit) == 320);
static_assert(offsetof(Unit, attackReady) == 0);
static_assert(offsetof(Unit, spotCount) == 4);
static_assert(offsetof(Unit, flightX) == 8);
static_assert(offsetof(Unit, flightZ) == 12);
static_assert(offsetof(Unit, chitCount) == 16);
static_assert(offsetof(Unit, chits) == 20);
static_assert(offsetof(Unit, reservedA) == 28);
static_assert(offsetof(Unit, supplyCost) == 60);
static_assert(offsetof(Unit, inFlight) == 64);
static_assert(offsetof(Unit, index) == 68);
static_assert(offsetof(Unit, reservedB) == 72);
static_assert(offsetof(Unit, x) == 76);
static_assert(offsetof(Unit, y) == 80);
static_assert(offsetof(Unit, homeX) == 84);
static_assert(offsetof(Unit, homeY) == 88);
static_assert(offsetof(Unit, participating) == 92);
static_assert(offsetof(Unit, altHomeX) == 96);
static_assert(offsetof(Unit, altHomeY) == 100);
static_assert(offsetof(Unit, facing) == 104);
static_assert(offsetof(Unit, hp) == 108);
static_assert(offsetof(Unit, hpMax) == 112);
static_assert(offsetof(Unit, movement) == 116);
static_assert(offsetof(Unit, actionCount) == 120);
static_assert(offsetof(Unit, aircraft) == 124);
static_assert(offsetof(Unit, aircraftMax) == 128);
static_assert(offsetof(Unit, reservedC) == 132);
static_assert(offsetof(Unit, aaDice) == 144);
static_assert(offsetof(Unit, aaHit) == 148);
static_assert(offsetof(Unit, reservedD) == 152);
static_assert(offsetof(Unit, name) == 156);
static_assert(offsetof(Unit, gunnery) == 260);
static_assert(offsetof(Unit, auxValue) == 264);
static_assert(offsetof(Unit, kind) == 268);
static_assert(offsetof(Unit, control) == 272);
static_assert(offsetof(Unit, camp) == 276);
static_assert(offsetof(Unit, side) == 280);
static_assert(offsetof(Unit, owner) == 284);
static_assert(offsetof(Unit, defensive) == 288);
static_assert(offsetof(Unit, status) == 292);
static_assert(offsetof(Unit, leaveTicks) == 296);
static_assert(offsetof(Unit, returnTurn) == 300);
static_assert(offsetof(Unit, strikeCount) == 304);
static_assert(offsetof(Unit, unitClass) == 308);
static_assert(offsetof(Unit, suppressTurns) == 312);
static_assert(offsetof(Unit, suppressed) == 316);

}  // namespace game
