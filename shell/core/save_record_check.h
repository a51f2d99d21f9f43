#pragma once
// The values of a save record that the rules later use as an index or a
// count, checked before a load changes anything of the game.
#include <optional>
#include <string>

#include "shell/core/save_record.h"

namespace shell {

// The first value of the record that the game cannot take, as a CP932 text
// for the player; nothing when the whole record is sound. The all-zero record
// that a save on the title board writes is sound.
std::optional<std::string> FindSaveRecordFault(const SaveRecord& record);

}  // namespace shell
