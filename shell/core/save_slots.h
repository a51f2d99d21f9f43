#pragma once
// The five save slots of the campaign edition, one file each in the game's
// folder: "Pelloran.dat", then "Pelloran1.dat" to "Pelloran4.dat".
#include <filesystem>

#include "game/game_data.h"
#include "shell/core/message_sink.h"

namespace shell {

inline constexpr int SLOT_COUNT = 5;

// The file name of slot 1..SLOT_COUNT.
const char* SlotFileName(int slot);

enum class SlotResult {
  NotOpened,  // the file could not be opened; nothing was shown or changed
  Done,       // saved or loaded; the success message was shown
  Failed,     // a message said why; the game (for a load) or the slot (for a save) is unchanged
};

// Writes the game into the slot through a temporary file that replaces the
// slot's file only once every byte of it is written.
SlotResult SaveToSlot(const game::GameData& data, int slot, const MessageSink& message,
                      const std::filesystem::path& folder = {});

// Reads the slot's whole file and, when it is 17680 bytes long and the game
// as the record would leave it holds only values that a campaign game can
// (save_record_check.h), restores the turn, phase, points, flags and units
// from it.
SlotResult LoadFromSlot(game::GameData& data, int slot, const MessageSink& message,
                        const std::filesystem::path& folder = {});

}  // namespace shell
