#pragma once
// The campaign edition's save file: one 17680-byte little-endian record with
// no header, holding the turn, phase, points, campaign flags and the whole
// unit table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/campaign_flags.h"
#include "game/constants.h"
#include "game/game_data.h"
#include "game/unit.h"
#include "shell/core/save_header.h"

namespace shell {

inline constexpr std::size_t SAVE_RECORD_SIZE = 17680;

struct SaveRecord {
  SaveHeader header;
  game::CampaignFlags campaign;
  std::array<game::Unit, game::UNIT_COUNT> units;
};

// The in-memory record mirrors the file; the codec below still goes field by field.
static_assert(sizeof(SaveRecord) == SAVE_RECORD_SIZE);
static_assert(offsetof(SaveRecord, header) == 0);
static_assert(offsetof(SaveRecord, campaign) == 24);
static_assert(offsetof(SaveRecord, units) == 80);

using SaveBytes = std::array<uint8_t, SAVE_RECORD_SIZE>;

SaveBytes EncodeSaveRecord(const SaveRecord& record);
// bytes must hold exactly SAVE_RECORD_SIZE bytes.
SaveRecord DecodeSaveRecord(std::span<const uint8_t, SAVE_RECORD_SIZE> bytes);

// What a save takes from the game, and what a load gives back to it. A load
// restores only these fields; the game state, selection, cursor and the rest
// stay as they are.
SaveRecord RecordFromGame(const game::GameData& data);
void RestoreGame(game::GameData& data, const SaveRecord& record);

}  // namespace shell
