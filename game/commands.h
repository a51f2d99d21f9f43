#pragma once
// The menu commands that change the game state from outside a tick. The shell
// calls them when the player picks the command; the machine takes the change
// at its next tick, winding up whatever rule the change interrupted.
#include "game_data.h"

namespace game {

// "フェイズ終了": the player's step ends and the computer's begins, in
// whatever state the game is, also once it is over (play then goes on from
// the computer's step, and the next turn start leads to the verdict again);
// ignored before the game has been set up, which would start play on an
// empty unit table.
void EndPhaseCommand(GameData& data);
// "索敵": the last selected unit scouts; taken only while the player chooses a
// unit or its destination.
void ReconnaissanceCommand(GameData& data);

}  // namespace game
