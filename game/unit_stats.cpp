/*
 * Turns a unit's kind and class into numbers: two switch tables give a row of values, one for
 * set-up and one for the refit, and a shared path swaps in the edition's movement and writes the
 * row over the unit. Set-up has to come before the refit, because it fixes the aircraft ceiling
 * that the refit tops up to and the hpMax that the refit leaves as it is. A third table prices
 * units for the victory points and reads only kind, class and side.
 */
#include "unit_stats.h"

#include <optional>

namespace game {

namespace {

// One row of a statistics table; an empty field is left as it is.
struct StatsRow {
  // The rows below fill these by position, so a field moved here shifts the values of both tables.
  // An empty {} and a 0 differ: {80, 2, 0, {}, {}, 50, 40} sets aircraft to 0 but keeps the unit's
  // anti-aircraft values.
  std::optional<int32_t> hp, movement, aircraft, aaDice, aaHit, gunnery, auxValue;
};

// Carriers of a class without carrier values of their own (the Allied
// carriers that the order of battle lists as class 2) play as US fleet carriers.
int32_t CarrierClass(int32_t unitClass) {
  bool hasOwnValues = unitClass == CLASS_US_FLEET_CARRIER || unitClass == CLASS_JP_FLEET_CARRIER ||
                      unitClass == CLASS_JP_LIGHT_CARRIER;
  return hasOwnValues ? unitClass : CLASS_US_FLEET_CARRIER;
}

void Apply(Unit& unit, const StatsRow& row) {
  if (row.hp) unit.hp = *row.hp;
  if (row.movement) unit.movement = *row.movement;
  // The ceiling moves with the count, so the refit rows of bases and carriers leave this field
  // empty; a number there would overwrite the top-up and the lowered ceiling alike.
  if (row.aircraft) unit.aircraft = unit.aircraftMax = *row.aircraft;
  if (row.aaDice) unit.aaDice = *row.aaDice;
  if (row.aaHit) unit.aaHit = *row.aaHit;
  if (row.gunnery) unit.gunnery = *row.gunnery;
  if (row.auxValue) unit.auxValue = *row.auxValue;
  // Cleared with whichever row is applied; a unit that gets no row keeps its strike count.
  unit.strikeCount = 0;
}

// The row with the edition's movement for the class, where the row sets one.
StatsRow WithEditionMovement(StatsRow row, int32_t unitClass, const std::array<int32_t, CLASS_COUNT>& movement) {
  const bool known = unitClass >= 0 && unitClass < CLASS_COUNT;
  // The class is range-checked before it is used as an index. A 0 in the edition's table means no
  // change, so the row's own movement stands.
  if (row.movement && known && movement[unitClass] != 0) row.movement = movement[unitClass];
  return row;
}

// The statistics of SetUnitStats; empty for the kinds and classes it leaves alone.
std::optional<StatsRow> FullStats(int32_t kind, int32_t unitClass) {
  switch (kind) {
    case KIND_BASE:
      switch (unitClass) {
        case CLASS_PORT_1: return StatsRow{50, 2, 8, 3, 2, 5, 30};
        case CLASS_PORT_2: return StatsRow{30, 2, 8, 3, 2, 3, 30};
        case CLASS_STRONGPOINT: return StatsRow{15, 2, 4, 2, 2, 2, 30};
        default: return std::nullopt;
      }
    case KIND_CRUISER:
    case KIND_BATTLESHIP:
      // Tested before the two kinds part, so a battleship of a heavy cruiser class gets these
      // values too, while RefitStats gives it none.
      if (unitClass == CLASS_US_HEAVY_CRUISER) return StatsRow{30, 4, 0, 2, 1, 2, 30};
      if (unitClass == CLASS_JP_HEAVY_CRUISER) return StatsRow{30, 4, 0, 1, 1, 2, 30};
      if (kind == KIND_CRUISER) return StatsRow{80, 2, 0, {}, {}, 50, 40};
      switch (unitClass) {
        case CLASS_US_BATTLESHIP: return StatsRow{150, 3, 0, 4, 3, 4, 30};
        case CLASS_US_ASIATIC_FLEET: return StatsRow{80, 4, 0, 2, 1, 2, 30};
        case CLASS_JP_YAMATO: return StatsRow{200, 3, 0, 3, 2, 5, 30};
        case CLASS_JP_BATTLESHIP: return StatsRow{120, 3, 0, 2, 2, 4, 30};
        case CLASS_JP_FAST_BATTLESHIP: return StatsRow{80, 3, 4, 2, 2, 3, 30};
        default: return StatsRow{100, 2, 0, {}, {}, 65, 50};
      }
    case KIND_CARRIER:
      switch (CarrierClass(unitClass)) {
        case CLASS_US_FLEET_CARRIER: return StatsRow{80, 3, 6, 4, 3, 90, 30};
        case CLASS_JP_FLEET_CARRIER: return StatsRow{60, 3, 5, 3, 2, 90, 30};
        // CarrierClass returns one of three classes, so only CLASS_JP_LIGHT_CARRIER reaches this
        // default.
        default: return StatsRow{30, 3, 4, 2, 2, 90, 30};
      }
    default: return std::nullopt;
  }
}

// The refit's values; the aircraft of bases and carriers come from the top-up instead.
std::optional<StatsRow> RefitStats(int32_t kind, int32_t unitClass) {
  switch (kind) {
    case KIND_BASE:
      switch (unitClass) {
        case CLASS_PORT_1: return StatsRow{50, 2, {}, 3, 2, 5, 30};
        case CLASS_PORT_2: return StatsRow{30, 2, {}, 3, 2, 3, 30};
        case CLASS_STRONGPOINT: return StatsRow{15, 2, {}, 2, 2, 2, 30};
        default: return std::nullopt;
      }
    case KIND_CRUISER:
      switch (unitClass) {
        case CLASS_US_HEAVY_CRUISER: return StatsRow{30, 4, 0, 2, 1, 2, 30};
        case CLASS_JP_HEAVY_CRUISER: return StatsRow{30, 4, 0, 1, 1, 2, 30};
        default: return std::nullopt;
      }
    case KIND_CARRIER:
      switch (CarrierClass(unitClass)) {
        case CLASS_US_FLEET_CARRIER: return StatsRow{80, 3, {}, 4, 3, 90, 30};
        case CLASS_JP_FLEET_CARRIER: return StatsRow{60, 3, {}, 3, 2, 90, 30};
        default: return StatsRow{30, 3, {}, 2, 2, 90, 30};
      }
    case KIND_BATTLESHIP:
      switch (unitClass) {
        case CLASS_US_BATTLESHIP: return StatsRow{150, 3, 0, 4, 3, 4, 30};
        case CLASS_US_ASIATIC_FLEET: return StatsRow{80, 3, 0, 2, 1, 2, 30};
        case CLASS_JP_YAMATO: return StatsRow{200, 3, 0, 3, 2, 5, 30};
        case CLASS_JP_BATTLESHIP: return StatsRow{120, 3, 0, 2, 2, 4, 30};
        case CLASS_JP_FAST_BATTLESHIP: return StatsRow{80, 4, 4, 2, 2, 3, 30};
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

// Bases of classes 0 to 2 and every carrier replenish their aircraft.
void TopUpAircraft(Unit& unit) {
  // The whole control value is compared: anything but CONTROL_PLAYER gains 5.
  unit.aircraft += unit.control == CONTROL_PLAYER ? 3 : 5;
  if (unit.aircraft >= unit.aircraftMax) unit.aircraft = unit.aircraftMax;
  // A carrier's ceiling sinks to the count reached: 1 aircraft of 5 plus 3 gives 4, and later
  // refits stop at 4.
  if (unit.kind == KIND_CARRIER) unit.aircraftMax = unit.aircraft;
}

int32_t VictoryPointValue(const Unit& unit) {
  bool japanese = unit.side == SIDE_JAPAN;
  switch (unit.kind) {
    case KIND_BASE:
      switch (unit.unitClass) {
        case CLASS_PORT_1: return 10;
        case CLASS_PORT_2: return 6;
        case CLASS_STRONGPOINT: return 3;
        default: return 0;
      }
    case KIND_CRUISER:
      return unit.unitClass == (japanese ? CLASS_JP_HEAVY_CRUISER : CLASS_US_HEAVY_CRUISER) ? 1 : 0;
    case KIND_CARRIER:
      if (japanese) return unit.unitClass == CLASS_JP_FLEET_CARRIER ? 5 : unit.unitClass == CLASS_JP_LIGHT_CARRIER ? 3 : 0;
      // An Allied carrier of class 2 counts as a fleet carrier here and is worth 4; one of a
      // Japanese carrier class gives 0.
      return CarrierClass(unit.unitClass) == CLASS_US_FLEET_CARRIER ? 4 : 0;
    case KIND_BATTLESHIP:
      if (japanese) {
        switch (unit.unitClass) {
          case CLASS_JP_YAMATO: return 6;
          case CLASS_JP_BATTLESHIP: return 4;
          case CLASS_JP_FAST_BATTLESHIP: return 3;
          default: return 0;
        }
      }
      return unit.unitClass == CLASS_US_BATTLESHIP ? 3 : 0;
    default: return 0;
  }
}

}  // namespace

void SetUnitStats(Unit& unit, const Edition& edition) {
  if (std::optional<StatsRow> row = FullStats(unit.kind, unit.unitClass))
    Apply(unit, WithEditionMovement(*row, unit.unitClass, edition.statsMovement));
  // Also runs when no row was found: the maximum is then whatever hp the unit already had.
  unit.hpMax = unit.hp;
}

void RefitUnit(Unit& unit, const Edition& edition) {
  bool topsUp = unit.kind == KIND_CARRIER || (unit.kind == KIND_BASE && unit.unitClass >= CLASS_PORT_1 &&
                                              unit.unitClass <= CLASS_STRONGPOINT);
  if (topsUp) TopUpAircraft(unit);
  if (std::optional<StatsRow> row = RefitStats(unit.kind, unit.unitClass))
    Apply(unit, WithEditionMovement(*row, unit.unitClass, edition.refitMovement));
}

void AwardVictoryPoints(GameData& data, const Unit& unit, int32_t level) {
  // Level 2 against a Japanese battleship of CLASS_JP_YAMATO adds 2 x 6 = 12 to vpAllied.
  int32_t& total = unit.side == SIDE_JAPAN ? data.vpAllied : data.vpJapan;
  total += level * VictoryPointValue(unit);
}

}  // namespace game
