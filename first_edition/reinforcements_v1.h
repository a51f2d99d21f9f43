#pragma once
// The first edition's sorties of a turn start.
#include <cstdint>

#include "game/game_data.h"
#include "game/host.h"

namespace first_edition {

// Up to count ships of side (0 Japanese, 1 Allied) and kind from the roster,
// each whose return turn has come, onto their entry cells.
void ReinforceV1(game::GameData& data, game::Host& host, int32_t side, int32_t kind, int32_t count);

}  // namespace first_edition
