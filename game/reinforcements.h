#pragma once
// The reinforcements of a turn start.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// side SIDE_JAPAN, SIDE_ALLIED or CAMP_REBEL (the rebels); kind a ship kind; count the Allied ships wanted.
void Reinforce(GameData& data, Host& host, int32_t side, int32_t kind, int32_t count);
// b.priority - a.priority: the roster sorts by descending priority.
int32_t CompareRosterPriority(const RosterEntry& a, const RosterEntry& b);

// How a call ranks the roster: entries above lastIndex count as bases; with
// aircraftAndOtherSideLast, aircraft types and the other side's entries end
// at the lowest priority.
struct RosterRanking {
  int32_t lastIndex;
  bool aircraftAndOtherSideLast;
};
// Every entry's priority for a call of side, then the roster sorted by it
// with the C library's quicksort (entries of equal priority keep no order).
void RankRoster(GameData& data, int32_t side, const RosterRanking& ranking);
// The arrival's message: the unit's name and suffix, OK, no owner window.
void AnnounceArrival(Host& host, const Unit& unit, const char* suffix, const char* caption);

}  // namespace game
