#pragma once
// The first edition's battle between an attacker and the unit it attacked,
// one step per call: the two face each other, a pause, the whole exchange in
// one call, then both turn back to their side's heading.
#include <cstdint>

#include "game/game_data.h"
#include "game/host.h"
#include "game/progress.h"

namespace first_edition {

// The steps of the battle (battleStep).
enum BattleStepV1 : int32_t { BATTLE_FACE = 0, BATTLE_PAUSE = 1, BATTLE_RESOLVE = 2, BATTLE_FINISH = 4 };

// The Allies' dive-bomb surprise is tried in at most this many battles of a
// game (diveBombAttempts counts them).
inline constexpr int32_t DIVE_BOMB_ATTEMPTS = 2;

// FINISHED on the call that ends the battle (the 34th).
game::Progress ResolveBattleV1(game::GameData& data, game::Host& host, game::Unit& attacker, game::Unit& defender);
// Winds up a battle left half-done (the end-phase command): the units are out
// of battle and face their side's heading, and the next battle starts afresh.
void AbandonBattleV1(game::GameData& data);

}  // namespace first_edition
