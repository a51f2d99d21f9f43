#pragma once
// The values that a game of each edition can hold in the fields that its
// save record keeps, field by field. A load checks the game as the record
// would leave it before it changes anything, and the soak checks every game
// after every tick against the same bounds, so a file that loads is a game
// that plays on within them.
#include <cstdint>
#include <optional>
#include <string>

#include "game/game_data.h"

namespace shell {

struct GameBounds {
  int32_t lastTurn;
  int32_t lastPhase;
  int32_t lastKind;
  uint32_t statuses;  // bit 1 << status for each UnitStatus that a unit can have
  int32_t maxGunSurpriseUsed;
  int32_t maxDiveBombAttempts;
  // The states of a game not set up yet, whose units are all zero, and of
  // one past its verdict, whose turn is one past the last.
  int32_t stateTitle;
  int32_t stateNewGame;
  int32_t stateVerdict;
  int32_t stateEnded;
};

extern const GameBounds CAMPAIGN_BOUNDS;
extern const GameBounds FIRST_EDITION_BOUNDS;

struct GameFault {
  int32_t unit;       // the unit's index, or -1 for one of the game's counters
  const char* field;  // the field's name for the player, CP932
};

// The first field of the game's turn, phase, points, surprise counters and
// units (those of its edition) that a game of the edition cannot hold.
std::optional<GameFault> FindGameFault(const game::GameData& data, const GameBounds& bounds);

// What a refused load tells the player (CP932): the unit and the field.
std::string LoadFaultText(const GameFault& fault);

}  // namespace shell
