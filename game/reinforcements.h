#pragma once
// The reinforcements of a turn start.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// side 0 Japanese, 1 Allied, 2 rebels; kind a ship kind; count the Allied ships wanted.
void Reinforce(GameData& data, Host& host, int32_t side, int32_t kind, int32_t count);
// b.priority - a.priority: the roster sorts by descending priority.
int32_t CompareRosterPriority(const RosterEntry& a, const RosterEntry& b);

}  // namespace game
