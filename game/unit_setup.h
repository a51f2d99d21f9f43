#pragma once
// The steps of a new game's set-up that both editions' orders of battle take
// alike around the fields of their own rows.
#include <cstdint>

#include "game_data.h"
#include "unit_names.h"

namespace game {

// The fields that a unit takes from its row in either edition's order of
// battle (kind, class, control value and side, its cell as its home cell,
// name and arrival turn), on a cleared record: in play, with no strikes and
// no suppression yet.
template <class Row>
void SetUpFromRow(Unit& unit, const Row& row) {
  unit = Unit{};
  unit.kind = row.kind;
  unit.unitClass = row.unitClass;
  unit.control = static_cast<uint32_t>(row.side);
  unit.side = row.side;
  unit.x = unit.homeX = row.x;
  unit.y = unit.homeY = row.y;
  unit.status = STATUS_ACTIVE;
  CopyName(unit.name, row.name);
  unit.returnTurn = row.arrivalTurn;
  unit.strikeCount = 0;
  unit.suppressed = 0;
  unit.suppressTurns = 0;
}

// The turn, the roster, both sides' points and the battle-surprise counters
// start again; no roster entry arrives (arrival turn 100, which never comes).
void ClearForNewGame(GameData& data);
// The anti-aircraft values of the unit's side, which its class's values
// replace where the class has them: 3 dice hitting on 2 for the player's
// units, 5 on 3 for the computer's.
void SetSideAntiAircraft(Unit& unit);
// A ship parked off the board and listed in the roster under its name,
// arrival turn, control value and kind; its priority is left to the
// reinforcements.
void ParkAndEnlist(GameData& data, Unit& unit);

}  // namespace game
