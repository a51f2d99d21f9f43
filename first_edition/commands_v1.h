#pragma once
// The first edition's menu commands that change the game state from outside a tick.
#include "game/game_data.h"

namespace first_edition {

// "フェイズ終了": the Allied step begins, in whatever state the game is,
// also after the ending board; ignored on the title board, before any game
// has been set up.
void EndPhaseCommandV1(game::GameData& data);

}  // namespace first_edition
