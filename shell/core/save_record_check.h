#pragma once
// The values of a save record that the rules later use as an index or a
// count, checked before a load changes anything of the game.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "shell/core/save_record.h"

namespace shell {

// The first value of the record that the game cannot take, as a CP932 text
// for the player; nothing when the whole record is sound. The all-zero record
// that a save on the title board writes is sound.
std::optional<std::string> FindSaveRecordFault(const SaveRecord& record);

// The checks of either edition's record: the header's turn within 0 to one
// past the last, its points, and every unit sound with kinds up to lastKind.
std::optional<std::string> FindGameFault(const SaveHeader& header, int32_t lastTurn, std::span<const game::Unit> units,
                                         int32_t lastKind);
// The name of the first unsound field of a unit (CP932), or nullptr.
const char* FindUnitFault(const game::Unit& unit, int32_t lastKind);

}  // namespace shell
