#pragma once
// Units recognised by their exact names (CP932 bytes).
#include <cstdint>
#include <string>

#include "game_data.h"

namespace game {

// The unit's name up to its NUL (or the end of the field).
std::string UnitName(const Unit& unit);
bool HasName(const Unit& unit, const char* name);
// First unit of the table (0..54) whose name equals name byte for byte; -1 when none.
int32_t FindUnitNamed(const GameData& data, const char* name);

}  // namespace game
