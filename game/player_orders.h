#pragma once
// The player's orders: the cursor, the unit, the destination and the target.
#include <cstdint>

#include "game_data.h"

namespace game {

// Updates the cursor from the mouse; returns the pending input event once.
int32_t ReadMapCursor(GameData& data);
// -1 no unit under the cursor; 1 an own ready unit was clicked (its range is in
// workGrid); 2 the same, only hovered; 3 the unit there cannot be ordered.
int32_t PickUnitAtCursor(GameData& data, int32_t& index);
// -1 waiting; 1 move (destination in data.movement.destX, destY); 2 act in place; 3 cancelled.
int32_t ChooseMoveDestination(GameData& data, Unit& unit);
// -1 marks placed or still waiting; 1 target chosen; 2 nothing to attack, or cancelled.
// side: the controller whose units are no targets; the choice is the player's
// click when side is 0 and isPlayer is 1, automatic (the weakest) otherwise.
int32_t SelectAttackTarget(GameData& data, Unit& unit, int32_t& target, int32_t side, int32_t isPlayer);
// False when the mover is a battleship and a carrier of another control stands on (x, y).
bool CanTargetCell(const GameData& data, const Unit& mover, int32_t x, int32_t y);
// Winds up an order left half-done (the end-phase command can come in any
// state): the next order starts at its first step.
void AbandonOrders(GameData& data);

}  // namespace game
