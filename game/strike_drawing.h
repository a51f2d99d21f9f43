#pragma once
// The drawing of a battle's strikes on the board: the flight of an aircraft
// model from the striker to the target, or a water column, then smoke on the target.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// The flier takes off from the striker's cell (an air strike), or a water
// column rises at the target (gunnery); nothing for a strike that did not happen.
void StartDrawing(GameData& data, Host& host, int32_t strikeType, const Unit& striker, const Unit& target);
// One call of the strike's landing: a flight step, or the pause after the
// water column (gunneryTicks calls); then smoke on the target. True once it has landed.
bool StrikeLands(GameData& data, Host& host, int32_t strikeType, const Unit& target, int32_t gunneryTicks);
// A flier whose flight has ended waits far off the board; it keeps its inFlight flag.
void ParkFlier(Unit& flier);

}  // namespace game
