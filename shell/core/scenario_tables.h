#pragma once
// The tables of the dormant scenario editor: groups of ships placed by a
// scenario file, the ships that the ship lists put into them, and the data
// entries of each ship. Only the editor fills them; nothing of the game reads
// them. Texts are CP932, NUL-terminated within their fields.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

inline constexpr int SCENARIO_GROUP_COUNT = 25;
inline constexpr int SCENARIO_SHIPS_PER_GROUP = 20;
inline constexpr int SHIP_DATA_ENTRIES_PER_SHIP = 10;
// Groups up to this number are the Japanese side's; the others the Allied side's.
inline constexpr int32_t LAST_JAPANESE_GROUP = 5;

struct ShipDataEntry {
  std::array<int32_t, 4> values{};
  std::array<int32_t, 3> reserved{};
  std::array<char, 50> firstText{};
  std::array<char, 50> secondText{};
};

struct ScenarioShip {
  std::array<char, 52> name{};
  int32_t typeIndex = 0;
  uint8_t inUse = 0;
  int32_t reserved = 0;
  uint8_t heavyType = 0;
  int32_t entryCount = 0;
  std::array<ShipDataEntry, SHIP_DATA_ENTRIES_PER_SHIP> entries{};
};

struct ScenarioGroup {
  int32_t x = 0;
  int32_t y = 0;
  int32_t placed = 0;
  int32_t side = 0;
  int32_t shipCount = 0;
  std::array<char, 40> name{};
  std::array<char, 40> name2{};
  std::array<ScenarioShip, SCENARIO_SHIPS_PER_GROUP> ships{};
};

struct ShipType {
  std::string name;
  int32_t classValue = 0;
};

struct ScenarioTables {
  ScenarioTables() {
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) groups[g].side = g <= LAST_JAPANESE_GROUP ? 0 : 1;
  }
  std::array<ScenarioGroup, SCENARIO_GROUP_COUNT> groups{};
  std::vector<ShipType> shipTypes;  // nothing fills it
};

}  // namespace shell
