/*
 * Reads and compares names in fixed-size fields, bounding each read by the field's size.
 */
#include "unit_names.h"

#include <cstring>

namespace game {

std::string UnitName(const Unit& unit) {
  return std::string(unit.name.data(), strnlen(unit.name.data(), unit.name.size()));
}

bool HasName(const Unit& unit, const char* name) {
  // strncmp stops at the field's end, so a longer name with the same beginning could pass; the
  // length test rejects it.
  return std::strncmp(unit.name.data(), name, unit.name.size()) == 0 &&
         std::strlen(name) < unit.name.size();
}

int32_t FindUnitNamed(const GameData& data, const char* name) {
  for (int32_t i = 0; i < UNIT_COUNT; ++i)
    if (HasName(data.units[i], name)) return i;
  return -1;
}

}  // namespace game
