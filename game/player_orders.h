#pragma once
// The player's orders: the cursor, the unit, the destination and the target.
#include <cstdint>

#include "game_data.h"

namespace game {

// How the cursor reader lays the board over the window: blocks of
// CURSOR_BLOCK_WIDTH x CURSOR_BLOCK_HEIGHT pixels, with column
// CURSOR_LEFT_COLUMN at the left edge (the columns grow to the left) and
// CURSOR_ROWS_ABOVE rows of blocks above row 0.
inline constexpr int32_t CURSOR_BLOCK_WIDTH = 50;
inline constexpr int32_t CURSOR_BLOCK_HEIGHT = 37;
inline constexpr int32_t CURSOR_LEFT_COLUMN = 16;
inline constexpr int32_t CURSOR_ROWS_ABOVE = 2;
// Updates the cursor from the mouse; returns the pending input event once.
int32_t ReadMapCursor(GameData& data);
// What PickUnitAtCursor found under the cursor.
enum UnitPick : int32_t {
  PICK_NONE = -1,          // no unit in play there
  PICK_CLICKED = 1,        // one of the player's ready units, clicked: its range is in workGrid
  PICK_HOVERED = 2,        // the same, only under the cursor: its range shows, no order starts
  PICK_NOT_ORDERABLE = 3,  // units in play there, none of them one of the player's ready units
};
// index receives the unit under the cursor whenever there is one.
UnitPick PickUnitAtCursor(GameData& data, int32_t& index);

enum DestinationChoice : int32_t {
  DESTINATION_WAITING = -1,
  DESTINATION_MOVE = 1,  // the destination is in data.movement.destX, destY
  DESTINATION_IN_PLACE = 2,
  DESTINATION_CANCELLED = 3,
};
DestinationChoice ChooseMoveDestination(GameData& data, Unit& unit);

enum TargetChoice : int32_t {
  TARGET_WAITING = -1,  // the marks were placed, or the choice is still to come
  TARGET_CHOSEN = 1,
  TARGET_NONE = 2,  // nothing to attack, or cancelled: the unit's action ends without a battle
};
// SelectAttackTarget's isPlayer: the player's unit acts, or the computer's.
inline constexpr int32_t CHOSEN_BY_CPU = 0;
inline constexpr int32_t CHOSEN_BY_PLAYER = 1;
// side: the controller whose units are no targets; the choice is the player's
// click when side is SIDE_JAPAN and isPlayer is CHOSEN_BY_PLAYER, automatic
// (the weakest) otherwise.
TargetChoice SelectAttackTarget(GameData& data, Unit& unit, int32_t& target, int32_t side, int32_t isPlayer);
// False when the mover is a battleship and a carrier of another control stands on (x, y).
bool CanTargetCell(const GameData& data, const Unit& mover, int32_t x, int32_t y);
// Winds up an order left half-done (the end-phase command can come in any
// state): the next order starts at its first step.
void AbandonOrders(GameData& data);

}  // namespace game
