#pragma once
// The player's orders: the cursor, the unit, the destination and the target.
#include <cstdint>

#include "game_data.h"

namespace game {

// Updates the cursor from the mouse; returns the pending input event once.
int32_t ReadMapCursor(GameData& data);
int32_t PickUnitAtCursor(GameData& data, int32_t& index);
int32_t ChooseMoveDestination(GameData& data, Unit& unit);
int32_t SelectAttackTarget(GameData& data, Unit& unit, int32_t& target, int32_t side, int32_t isPlayer);
bool CanTargetCell(const GameData& data, const Unit& mover, int32_t x, int32_t y);
// Winds up an order left half-done (the end-phase command can come in any
// state): the next order starts at its first step.
void AbandonOrders(GameData& data);

}  // namespace game
