#pragma once
// The support-chit checks of a battle's opening. Each picks the chit that
// applies, announces a computer-side chit or asks the player whether to play
// one, lets the other side cancel it with a counter chit, and sets the flags
// that cancel a strike or make the attacker withdraw.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// Rows of SUPPORT_CHITS that the checks play.
inline constexpr int32_t CHIT_OUTRANGE_STRIKE = 0;      // Japanese carrier
inline constexpr int32_t CHIT_LOOKOUT_BATTLESHIP = 1;   // Japanese battleship
inline constexpr int32_t CHIT_LOOKOUT_CRUISER = 2;      // Japanese cruiser
inline constexpr int32_t CHIT_ALLIED_CAUTION = 4;       // Japanese, any ship: the Allied attacker pulls back
inline constexpr int32_t CHIT_JAPANESE_TURNABOUT = 5;   // Allied, any ship: the Japanese attacker turns back
inline constexpr int32_t CHIT_FATEFUL_MINUTES = 6;      // Allied carrier
inline constexpr int32_t CHIT_RADAR_BATTLESHIP = 7;     // Allied battleship
inline constexpr int32_t CHIT_RADAR_CRUISER = 8;        // Allied battleship, whatever its title says

// Withdrawal chits (run when neither unit is a base): the attacker must
// withdraw (strike count 3) and the defender's first strike is vetoed.
void CheckWithdrawalChits(Host& host, Unit& attacker, Unit& defender, bool& firstStrikeVetoed);
// Carrier chits (the defender a carrier with aircraft, the attacker not a base):
// cancel an air strike.
void CheckCarrierChits(GameData& data, Host& host, Unit& attacker, Unit& defender, bool& firstStrikeVetoed);
// Gunnery chits (the defender a cruiser or battleship that may strike, the
// attacker not a base): radar and lookouts cancel a gunnery.
void CheckGunneryChits(GameData& data, Host& host, Unit& attacker, Unit& defender);

}  // namespace game
