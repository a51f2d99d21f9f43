#pragma once
// The first edition as the shared rules see it.
#include "game/edition.h"
#include "game/game_data.h"

namespace first_edition {

// 48 units held by their control nibble, the first edition's movement points,
// its home-base search and its order of battle.
extern const game::Edition FIRST_EDITION;

// Makes the game one of the first edition (a fresh game is of the campaign's).
inline void UseFirstEdition(game::GameData& data) { data.edition = &FIRST_EDITION; }

}  // namespace first_edition
