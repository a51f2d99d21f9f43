#pragma once
// What the gunnery and the air strike share: their messages, the dice of a
// strike, the withdrawal of a unit that has struck twice, the damage states
// of a ship and the suppression or capture of a base.
#include <cstdint>
#include <string>

#include "game_data.h"
#include "host.h"
#include "unit_names.h"

namespace game {

// format (CP932, one %s) filled with the unit's name.
std::string Named(const char* format, const Unit& unit);
// An OK message without an owner window.
void Tell(Host& host, const std::string& text, const std::string& caption);

// Rolls dice dice and counts those that show hitOn or less: the aircraft
// points that anti-aircraft fire downs, the bombs that hit.
int32_t CountHits(GameData& data, int32_t dice, int32_t hitOn);

// Sends the unit away until returnTurn, never bringing it back sooner: a ship
// sunk earlier in the battle stays sunk when a later rule withdraws it for a turn.
void DelayReturn(Unit& unit, int32_t returnTurn);

// A striker or target (other than a base) that has already struck twice
// withdraws for a turn, striker first, and the strike does not take place.
bool WithdrawAfterTwoStrikes(GameData& data, Host& host, Unit& target, Unit& striker);

enum class DamageState { None, Moderate, Heavy, Sunk };
// The most severe state that the ship's hp reaches, equality counting.
DamageState DamageStateOf(const Unit& ship);

// Whether a damage state scores its points after its message (gunnery) or before it (air strike).
enum class PointsOrder { AfterMessage, BeforeMessage };
// The message, return turn and victory points of the ship's damage state;
// moderate damage does not count while peace talks are on.
void ApplyDamageState(GameData& data, Host& host, Unit& ship, PointsOrder order);

// NoResult: a base that its edition gives no base result (a first-edition base
// of a class that is neither a port nor a strongpoint).
enum class BaseOutcome { Held, Suppressed, Captured, NoResult };
// A base above 0 hp is no longer suppressed; at 0 or less it is captured for
// the striker's side when its class allows it yet, otherwise suppressed.
BaseOutcome StrikeBase(Host& host, Unit& base, const Unit& striker);

}  // namespace game
