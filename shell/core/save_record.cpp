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

SaveBytes EncodeSaveRecord(const SaveRecord& record) {
  SaveBytes bytes{};
  ByteWriter writer(bytes);
  Walk(writer, record);
  return bytes;
}

SaveRecord DecodeSaveRecord(std::span<const uint8_t, SAVE_RECORD_SIZE> bytes) {
  SaveRecord record{};
  ByteReader reader(bytes);
  Walk(reader, record);
  return record;
}

SaveRecord RecordFromGame(const game::GameData& data) {
  SaveRecord record{};
  record.turn = data.turn;
  record.phase = data.phase;
  record.vpJapan = data.vpJapan;
  record.vpAllied = data.vpAllied;
  record.gunSurpriseUsed = data.gunSurpriseUsed;
  record.diveBombAttempts = data.diveBombAttempts;
  record.campaign = data.campaign;
  record.units = data.units;
  return record;
}

void RestoreGame(game::GameData& data, const SaveRecord& record) {
  data.units = record.units;
  data.vpJapan = record.vpJapan;
  data.diveBombAttempts = record.diveBombAttempts;
  data.turn = record.turn;
  data.vpAllied = record.vpAllied;
  data.phase = record.phase;
  data.gunSurpriseUsed = record.gunSurpriseUsed;
  data.campaign = record.campaign;
}

}  // namespace shell
