#pragma once
// Units recognised by their exact names (CP932 bytes).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "game_data.h"

namespace game {

// Copies a NUL-terminated text into a fixed field, cut so that the NUL fits.
template <std::size_t N>
void CopyName(std::array<char, N>& field, const char* text) {
  std::size_t length = std::min(std::strlen(text), N - 1);
  std::memcpy(field.data(), text, length);
  field[length] = '\0';
}

// The unit's name up to its NUL (or the end of the field).
std::string UnitName(const Unit& unit);
bool HasName(const Unit& unit, const char* name);
// First unit of the table (0..54) whose name equals name byte for byte; -1 when none.
int32_t FindUnitNamed(const GameData& data, const char* name);

}  // namespace game
