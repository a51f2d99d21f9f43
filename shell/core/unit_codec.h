/*
 * Names the fields of a unit once, for whatever coder supplies a Field method. No call states an
 * offset, so a field's place in the record follows from the calls before it, and reordering them
 * changes the layout.
 */
#pragma once
// The 320-byte unit record of the save files, field by field in file order.
#include <concepts>
#include <type_traits>

#include "game/unit.h"
#include "shell/core/byte_codec.h"

namespace shell {

// Stripping const in the constraint lets both a const and a mutable unit match.
template <class Io, class U>
  requires std::same_as<std::remove_const_t<U>, game::Unit>
constexpr void Walk(Io& io, U& u) {
  io.Field(u.attackReady);
  io.Field(u.reserved1);
  io.Field(u.spotCount);
  io.Field(u.flightX);
  io.Field(u.flightZ);
  io.Field(u.chitCount);
  io.Field(u.chits);
  io.Field(u.reservedA);
  io.Field(u.supplyCost);
  io.Field(u.inFlight);
  io.Field(u.reserved2);
  io.Field(u.index);
  io.Field(u.reservedB);
  io.Field(u.x);
  io.Field(u.y);
  io.Field(u.homeX);
  io.Field(u.homeY);
  io.Field(u.participating);
  io.Field(u.altHomeX);
  io.Field(u.altHomeY);
  io.Field(u.facing);
  io.Field(u.hp);
  io.Field(u.hpMax);
  io.Field(u.movement);
  io.Field(u.actionCount);
  io.Field(u.aircraft);
  io.Field(u.aircraftMax);
  io.Field(u.reservedC);
  io.Field(u.aaDice);
  io.Field(u.aaHit);
  io.Field(u.reservedD);
  io.Field(u.name);
  io.Field(u.gunnery);
  io.Field(u.auxValue);
  io.Field(u.kind);
  io.Field(u.control);
  io.Field(u.camp);
  io.Field(u.side);
  io.Field(u.owner);
  io.Field(u.defensive);
  io.Field(u.status);
  io.Field(u.leaveTicks);
  io.Field(u.returnTurn);
  io.Field(u.strikeCount);
  io.Field(u.unitClass);
  io.Field(u.suppressTurns);
  io.Field(u.suppressed);
  io.Field(u.reserved3);
}

// Stops the build when a field is added to the struct but not walked; two swapped fields of equal
// size would still pass.
static_assert(WalkedSize<game::Unit>() == sizeof(game::Unit));

}  // namespace shell
