#include "shell/core/save_record.h"

#include <concepts>
#include <type_traits>

#include "shell/core/unit_codec.h"

namespace shell {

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
  io.Field(r.turn);
  io.Field(r.phase);
  io.Field(r.vpJapan);
  io.Field(r.vpAllied);
  io.Field(r.gunSurpriseUsed);
  io.Field(r.reserved);
  io.Field(r.diveBombAttempts);
  Walk(io, r.campaign);
  for (auto& unit : r.units) Walk(io, unit);
}

static_assert(WalkedSize<game::CampaignFlags>() == sizeof(game::CampaignFlags));
static_assert(WalkedSize<SaveRecord>() == SAVE_RECORD_SIZE);

SaveBytes EncodeSaveRecord(const SaveRecord& record) { return EncodeRecord<SAVE_RECORD_SIZE>(record); }

SaveRecord DecodeSaveRecord(std::span<const uint8_t, SAVE_RECORD_SIZE> bytes) {
  return DecodeRecord<SaveRecord>(bytes);
}

// The fields that a save record shares with the game, under the same names;
// the copy runs either way.
template <class From, class To>
void CopyRecordedFields(const From& from, To& to) {
  to.units = from.units;
  to.vpJapan = from.vpJapan;
  to.diveBombAttempts = from.diveBombAttempts;
  to.turn = from.turn;
  to.vpAllied = from.vpAllied;
  to.phase = from.phase;
  to.gunSurpriseUsed = from.gunSurpriseUsed;
  to.campaign = from.campaign;
}

SaveRecord RecordFromGame(const game::GameData& data) {
  SaveRecord record{};
  CopyRecordedFields(data, record);
  return record;
}

void RestoreGame(game::GameData& data, const SaveRecord& record) { CopyRecordedFields(record, data); }

}  // namespace shell
