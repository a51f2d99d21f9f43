#pragma once
// The steps of a turn start that both editions' state machines take alike:
// the ships parked off the board, the turn and phase messages and the count
// of the bases' suppressed turns.
#include "game_data.h"
#include "host.h"

namespace game {

// A ship (or aircraft-type marker) off the board: at the Japanese parking
// place when its whole control value is CONTROL_PLAYER (not acted), else at the Allied one.
void ParkOffBoard(Unit& unit);
// Every unit except the bases is parked off the board.
void ParkShipsOffBoard(GameData& data);
// Every suppressed base counts one more turn of its suppression.
void CountSuppressedTurns(GameData& data);
// "第<turn>ターンが開始されます" and "第<phase>フェイズが開始されます".
void AnnounceTurn(GameData& data, Host& host);
void AnnouncePhase(GameData& data, Host& host);

}  // namespace game
