/*
 * Lays out the campaign edition's record and copies it to and from the game's data. One Walk per
 * type serves counting, writing and reading, so the order of its calls is the file format.
 * RestoreGame checks nothing; a load runs FindSaveRecordFault on the decoded record first.
 */
#include "shell/core/save_record.h"

#include <concepts>
#include <type_traits>

#include "shell/core/unit_codec.h"

namespace shell {

// CampaignFlags lives in namespace game, so the codec templates find this overload through the
// namespace of their Io argument. F is const for writing and plain for reading.
template <class Io, class F>
  requires std::same_as<std::remove_const_t<F>, game::CampaignFlags>
constexpr void Walk(Io& io, F& f) {
  io.Field(f.peaceHawaii);
  io.Field(f.peaceSamoa);
  io.Field(f.peaceFiji);
  io.Field(f.peaceNoumea);
  io.Field(f.peaceCooktown);
  io.Field(f.peaceCanberra);
  io.Field(f.peaceStatus);
  io.Field(f.peaceSolomon);
  io.Field(f.peaceEspiritu);
  io.Field(f.declinedSolomonEspiritu);
  io.Field(f.declinedEspirituNoumea);
  io.Field(f.declinedFijiSamoa);
  io.Field(f.declinedCooktown);
  io.Field(f.declinedHawaii);
}

template <class Io, class R>
  requires std::same_as<std::remove_const_t<R>, SaveRecord>
constexpr void Walk(Io& io, R& r) {
  Walk(io, r.header);
  Walk(io, r.campaign);
  for (auto& unit : r.units) Walk(io, unit);
}

// A field added without its Field call breaks these sums and the build; two swapped fields of
// equal size would still pass.
static_assert(WalkedSize<game::CampaignFlags>() == sizeof(game::CampaignFlags));
static_assert(WalkedSize<SaveRecord>() == SAVE_RECORD_SIZE);

SaveBytes EncodeSaveRecord(const SaveRecord& record) { return EncodeRecord<SAVE_RECORD_SIZE>(record); }

SaveRecord DecodeSaveRecord(std::span<const uint8_t, SAVE_RECORD_SIZE> bytes) {
  return DecodeRecord<SaveRecord>(bytes);
}

SaveRecord RecordFromGame(const game::GameData& data) {
  return {.header = HeaderFromGame(data), .campaign = data.campaign, .units = data.units};
}

void RestoreGame(game::GameData& data, const SaveRecord& record) {
  RestoreHeader(data, record.header);
  data.campaign = record.campaign;
  data.units = record.units;
}

}  // namespace shell
