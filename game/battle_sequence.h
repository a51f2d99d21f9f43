#pragma once
// One battle between an attacker and the unit it attacked, one step per call.
#include <cstdint>

#include "game_data.h"
#include "host.h"
#include "progress.h"

namespace game {

// FINISHED on the call that ends the battle.
Progress ResolveBattle(GameData& data, Host& host, Unit& attacker, Unit& defender);
// 0 or 1: the unit's slot that holds chitId; -1 when neither does.
int32_t FindChitSlot(const Unit& unit, int32_t chitId);
// The peace-talk rule after a rebel's strike.
void CheckRebelAttack(GameData& data, Host& host, Unit& target, Unit& attacker);
// Winds up a battle left half-done (the end-phase command, or a rebel strike
// that broke the talks): fliers parked, units out of battle, the next battle
// starts at its first step with its own units.
void AbandonBattle(GameData& data);

}  // namespace game
