#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game_data.h"
#include "host.h"

namespace game {

// The numbers 0 to 25 in full-width digits (CP932): the aircraft points downed by anti-aircraft fire.
extern const std::array<const char*, 26> FULLWIDTH_NUMBERS;
// n in full-width digits; past the table's end the digits are spelled one by one.
std::string FullWidthNumber(uint32_t n);

// One air strike of a carrier or base on target.
void ResolveAirStrike(GameData& data, Host& host, Unit& target, Unit& striker);

}  // namespace game
