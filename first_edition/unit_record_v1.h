/*
 * Converts between the unit in memory and the fixed layout of the save file. ForEachSharedField is
 * the single list of field pairs, and ToRecordV1 and FromRecordV1 run it in opposite directions,
 * so the two cannot drift apart. The assertions stop the build when a member moves or changes
 * size. They do not notice a field left out of the list: it would compile and come out as zero, so
 * the struct, its assertion and the list have to change together.
 */
#pragma once
// The first edition's unit record as its save file holds it: 224 bytes,
// little-endian, every offset fixed. In memory the first edition keeps the
// shared unit record; these are the fields it has, in file order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/unit.h"

namespace first_edition {

inline constexpr std::size_t UNIT_RECORD_V1_SIZE = 224;

// Member order is the file format. Every member but the last two is made of 4-byte values or fills
// a multiple of 4 bytes, so the compiler has no gap to pad.
struct UnitRecordV1 {
  int32_t x;
  int32_t y;
  int32_t homeX;
  int32_t homeY;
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
  // The name has to take exactly 104 bytes, from offset 68 to gunnery at 172; another
  // UNIT_NAME_SIZE fails the assertions below.
  std::array<char, game::UNIT_NAME_SIZE> name;
  int32_t gunnery;
  int32_t auxValue;
  int32_t kind;
  uint32_t control;
  int32_t side;
  int32_t defensive;
  int32_t status;
  int32_t leaveTicks;
  int32_t returnTurn;
  int32_t strikeCount;
  int32_t unitClass;
  int32_t suppressTurns;
  uint8_t suppressed;
  // Fills the record from 221 to 224 with named bytes. Left as compiler padding, their content
  // would not be defined and could differ between two saves of the same unit.
  std::array<uint8_t, 3> reserved;  // zero
};

// Trivially copyable lets the record be copied as raw bytes, and standard layout is what makes
// offsetof dependable here.
static_assert(std::is_standard_layout_v<UnitRecordV1> && std::is_trivially_copyable_v<UnitRecordV1>);
static_assert(sizeof(UnitRecordV1) == UNIT_RECORD_V1_SIZE);
// Each offset is the previous one plus that member's size: reservedC starts at 44 and holds three
// 4-byte values, so aaDice starts at 56.
static_assert(offsetof(UnitRecordV1, x) == 0);
static_assert(offsetof(UnitRecordV1, y) == 4);
static_assert(offsetof(UnitRecordV1, homeX) == 8);
static_assert(offsetof(UnitRecordV1, homeY) == 12);
static_assert(offsetof(UnitRecordV1, facing) == 16);
static_assert(offsetof(UnitRecordV1, hp) == 20);
static_assert(offsetof(UnitRecordV1, hpMax) == 24);
static_assert(offsetof(UnitRecordV1, movement) == 28);
static_assert(offsetof(UnitRecordV1, actionCount) == 32);
static_assert(offsetof(UnitRecordV1, aircraft) == 36);
static_assert(offsetof(UnitRecordV1, aircraftMax) == 40);
static_assert(offsetof(UnitRecordV1, reservedC) == 44);
static_assert(offsetof(UnitRecordV1, aaDice) == 56);
static_assert(offsetof(UnitRecordV1, aaHit) == 60);
static_assert(offsetof(UnitRecordV1, reservedD) == 64);
static_assert(offsetof(UnitRecordV1, name) == 68);
static_assert(offsetof(UnitRecordV1, gunnery) == 172);
static_assert(offsetof(UnitRecordV1, auxValue) == 176);
static_assert(offsetof(UnitRecordV1, kind) == 180);
static_assert(offsetof(UnitRecordV1, control) == 184);
static_assert(offsetof(UnitRecordV1, side) == 188);
static_assert(offsetof(UnitRecordV1, defensive) == 192);
static_assert(offsetof(UnitRecordV1, status) == 196);
static_assert(offsetof(UnitRecordV1, leaveTicks) == 200);
static_assert(offsetof(UnitRecordV1, returnTurn) == 204);
static_assert(offsetof(UnitRecordV1, strikeCount) == 208);
static_assert(offsetof(UnitRecordV1, unitClass) == 212);
static_assert(offsetof(UnitRecordV1, suppressTurns) == 216);
static_assert(offsetof(UnitRecordV1, suppressed) == 220);
static_assert(offsetof(UnitRecordV1, reserved) == 221);

// Calls copy(from.field, to.field) for every field that the two records share
// under the same name; the copy runs either way.
template <class From, class To, class Copy>
constexpr void ForEachSharedField(From& from, To& to, Copy copy) {
  // The record's reserved bytes are left out on purpose, as they are not copied in either
  // direction.
  copy(from.x, to.x);
  copy(from.y, to.y);
  copy(from.homeX, to.homeX);
  copy(from.homeY, to.homeY);
  copy(from.facing, to.facing);
  copy(from.hp, to.hp);
  copy(from.hpMax, to.hpMax);
  copy(from.movement, to.movement);
  copy(from.actionCount, to.actionCount);
  copy(from.aircraft, to.aircraft);
  copy(from.aircraftMax, to.aircraftMax);
  copy(from.reservedC, to.reservedC);
  copy(from.aaDice, to.aaDice);
  copy(from.aaHit, to.aaHit);
  copy(from.reservedD, to.reservedD);
  copy(from.name, to.name);
  copy(from.gunnery, to.gunnery);
  copy(from.auxValue, to.auxValue);
  copy(from.kind, to.kind);
  copy(from.control, to.control);
  copy(from.side, to.side);
  copy(from.defensive, to.defensive);
  copy(from.status, to.status);
  copy(from.leaveTicks, to.leaveTicks);
  copy(from.returnTurn, to.returnTurn);
  copy(from.strikeCount, to.strikeCount);
  copy(from.unitClass, to.unitClass);
  copy(from.suppressTurns, to.suppressTurns);
  copy(from.suppressed, to.suppressed);
}

// The file's record of a unit.
inline UnitRecordV1 ToRecordV1(const game::Unit& unit) {
  // The braces zero the whole record first; the reserved bytes depend on it, since the copy never
  // touches them.
  UnitRecordV1 record{};
  // The lambda is generic because the pairs differ in type: single numbers, the name and reservedC
  // all go through the same assignment, arrays as a whole.
  ForEachSharedField(unit, record, [](const auto& from, auto& to) { to = from; });
  return record;
}

// The unit that a record describes; the fields that the first edition does
// not have are zero.
inline game::Unit FromRecordV1(const UnitRecordV1& record) {
  // Starts from a zeroed unit, so that a field unknown to the record holds zero and not a leftover
  // value.
  game::Unit unit{};
  ForEachSharedField(record, unit, [](const auto& from, auto& to) { to = from; });
  return unit;
}

}  // namespace first_edition
