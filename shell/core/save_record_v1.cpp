/*
 * Lays out the first edition's record and converts its units between the game's form and the older
 * one. A save runs RecordFromGameV1 and then EncodeSaveRecordV1; a load decodes first and converts
 * with RestoreGameV1.
 */
#include "shell/core/save_record_v1.h"

#include <concepts>
#include <type_traits>

#include "shell/core/byte_codec.h"

namespace shell {

using first_edition::UnitRecordV1;

template <class Io, class U>
  requires std::same_as<std::remove_const_t<U>, UnitRecordV1>
constexpr void Walk(Io& io, U& u) {
  // The visitor gets fields in pairs; passing u twice lets the shared field list serve the codec,
  // which ignores the second of each pair.
  first_edition::ForEachSharedField(u, u, [&](auto& field, auto&) { io.Field(field); });
  io.Field(u.reserved);
}

template <class Io, class R>
  requires std::same_as<std::remove_const_t<R>, SaveRecordV1>
constexpr void Walk(Io& io, R& r) {
  Walk(io, r.header);
  for (auto& unit : r.units) Walk(io, unit);
}

// 48 units of 224 bytes make 10752, and the 24-byte header brings the record to 10776.
static_assert(WalkedSize<UnitRecordV1>() == first_edition::UNIT_RECORD_V1_SIZE);
static_assert(WalkedSize<SaveRecordV1>() == SAVE_RECORD_V1_SIZE);

SaveBytesV1 EncodeSaveRecordV1(const SaveRecordV1& record) { return EncodeRecord<SAVE_RECORD_V1_SIZE>(record); }

SaveRecordV1 DecodeSaveRecordV1(std::span<const uint8_t, SAVE_RECORD_V1_SIZE> bytes) {
  return DecodeRecord<SaveRecordV1>(bytes);
}

SaveRecordV1 RecordFromGameV1(const game::GameData& data) {
  SaveRecordV1 record{.header = HeaderFromGame(data), .units = {}};
  for (int i = 0; i < first_edition::UNIT_COUNT_V1; ++i) record.units[i] = first_edition::ToRecordV1(data.units[i]);
  return record;
}

void RestoreGameV1(game::GameData& data, const SaveRecordV1& record) {
  RestoreHeader(data, record.header);
  // Entries from UNIT_COUNT_V1 on keep their values.
  for (int i = 0; i < first_edition::UNIT_COUNT_V1; ++i) data.units[i] = first_edition::FromRecordV1(record.units[i]);
}

}  // namespace shell
