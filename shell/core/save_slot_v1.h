#pragma once
// The first edition's single save slot, "Pelloran.dat" in the game's folder.
#include <filesystem>

#include "game/game_data.h"
#include "shell/core/message_sink.h"
#include "shell/core/save_slots.h"

namespace shell {

inline constexpr const char* SLOT_FILE_NAME_V1 = "Pelloran.dat";

// Writes the game into the slot through a temporary file that replaces the
// slot's file only once every byte of it is written; a failure says so and
// keeps the old slot.
SlotResult SaveToSlotV1(const game::GameData& data, const MessageSink& message,
                        const std::filesystem::path& folder = {});

// Reads the slot's whole file and, when it is a first-edition record of
// exactly 10776 bytes and the game as the record would leave it holds only
// values that a first-edition game can (save_record_check.h), restores the
// turn, phase, points, surprise counters and units from it.
SlotResult LoadFromSlotV1(game::GameData& data, const MessageSink& message,
                          const std::filesystem::path& folder = {});

}  // namespace shell
