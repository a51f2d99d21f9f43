#pragma once
// The dormant scenario editor's reader: a scenario text of group records, and
// beside it the folder "ShipData" with the ship list "j11.dat" and the ship
// data "jp11.dat". Every field is cut to the size of the table field it fills;
// a group, ship or entry beyond the tables' limits is not stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/c_random.h"
#include "shell/core/message_sink.h"
#include "shell/core/scenario_tables.h"

namespace shell {

inline constexpr std::size_t SCENARIO_TEXT_LIMIT = 65536;

// The first SCENARIO_TEXT_LIMIT bytes of the file at path (up to a NUL byte,
// which ends the text); nothing when it cannot be read.
std::optional<std::string> ReadScenarioText(const std::string& path);

// The main window's title while the editor has the file at path open (CP932).
std::string ScenarioWindowTitle(const std::string& path);

// Reads the ship files beside path, then the group records of text. Advances
// the game's random generator by two draws and tells each step in a message.
void ParseScenario(ScenarioTables& tables, game::CRandom& random, std::string_view text,
                   const std::string& path, const MessageSink& message);

// Appends a ship to its group for every word "group,type,name" of the file.
void ReadShipList(ScenarioTables& tables, const std::string& path, const MessageSink& message);
// Appends an entry to the named ship for every word of eight comma-separated fields.
void ReadShipSubData(ScenarioTables& tables, const std::string& path, const MessageSink& message);

// The first ship of that name, groups and ships in order; false (outputs
// untouched) when there is none.
bool FindShipRecord(const ScenarioTables& tables, std::string_view name, int32_t& groupOut,
                    int32_t& indexOut);
// The index of the ship type of that name, or the number of types when none.
int32_t FindShipType(const ScenarioTables& tables, std::string_view name);

}  // namespace shell
