#pragma once
// The first edition's save file: one 10776-byte little-endian record with no
// header, holding the turn, phase, points, the two battle-surprise counters
// and the 48 units in the first edition's 224-byte layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "first_edition/constants_v1.h"
#include "first_edition/unit_record_v1.h"
#include "game/game_data.h"
#include "shell/core/save_header.h"

namespace shell {

inline constexpr std::size_t SAVE_RECORD_V1_SIZE = 10776;

struct SaveRecordV1 {
  SaveHeader header;
  std::array<first_edition::UnitRecordV1, first_edition::UNIT_COUNT_V1> units;
};

static_assert(sizeof(SaveRecordV1) == SAVE_RECORD_V1_SIZE);
static_assert(offsetof(SaveRecordV1, header) == 0);
static_assert(offsetof(SaveRecordV1, units) == 24);

using SaveBytesV1 = std::array<uint8_t, SAVE_RECORD_V1_SIZE>;

SaveBytesV1 EncodeSaveRecordV1(const SaveRecordV1& record);
SaveRecordV1 DecodeSaveRecordV1(std::span<const uint8_t, SAVE_RECORD_V1_SIZE> bytes);

// What a save takes from a first-edition game, and what a load gives back:
// the game state, the selection and everything else stay as they are.
SaveRecordV1 RecordFromGameV1(const game::GameData& data);
void RestoreGameV1(game::GameData& data, const SaveRecordV1& record);

}  // namespace shell
