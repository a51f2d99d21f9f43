/*
 * Two independent checks of a game, both choosing their bounds by edition and neither changing the
 * game passed in. The first reads the live data, cheap range tests before the full bounds check.
 * The second works on a copy: it encodes a record, restores it there, applies the same bounds
 * check and encodes again to compare the bytes.
 */
#include "game_invariants.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "shell/core/save_record.h"
#include "shell/core/save_record_check.h"
#include "shell/core/save_record_v1.h"
#include "utf8_text.h"

namespace soak {
namespace {

using namespace game;

bool InRange(int32_t value, int32_t lo, int32_t hi) { return value >= lo && value <= hi; }

// Compares addresses, not contents: a copy of CAMPAIGN_RULES would be treated as the first
// edition, so pass the global object itself.
bool IsCampaign(const headless::EditionRules& rules) { return &rules == &headless::CAMPAIGN_RULES; }

const shell::GameBounds& BoundsOf(const headless::EditionRules& rules) {
  return IsCampaign(rules) ? shell::CAMPAIGN_BOUNDS : shell::FIRST_EDITION_BOUNDS;
}

// A negative unit marks a fault that belongs to no single unit, so the field stands alone. The
// field's name is held in CP932 and is converted for the UTF-8 output.
std::string Describe(const shell::GameFault& fault) {
  const std::string field = headless::Utf8FromCp932(fault.field);
  return fault.unit < 0 ? field : "unit " + std::to_string(fault.unit) + " " + field;
}

template <typename Bytes>
std::optional<std::string> CompareRecords(const Bytes& taken, const Bytes& reloaded) {
  // Only the end of taken is given, so reloaded must be at least as long; both having one type is
  // what the template relies on. The offset reported counts from 0.
  auto diff = std::mismatch(taken.begin(), taken.end(), reloaded.begin());
  if (diff.first == taken.end()) return std::nullopt;
  return "save record differs after a load at byte " + std::to_string(diff.first - taken.begin());
}

}  // namespace

std::optional<std::string> FindInvariantFault(const GameData& data, const headless::EditionRules& rules) {
  // Relies on the edition's states being numbered from stateTitle up to stateEnded, both included.
  if (!InRange(data.gameState, rules.stateTitle, rules.stateEnded))
    return "game state " + std::to_string(data.gameState);
  // A selection is a unit of the edition's table, or -1 for none.
  const int32_t lastUnit = data.edition->unitCount - 1;
  // With a unitCount of 80, for example, -1 to 79 pass and 80 is reported.
  const std::pair<const char*, int32_t> selections[] = {
      {"selected unit", data.selectedUnit},       {"target unit", data.targetUnit},
      {"last selected unit", data.lastSelectedUnit}, {"panel unit", data.hudSelectedUnit},
      {"panel target", data.hudTargetUnit}};
  for (const auto& [what, index] : selections)
    if (!InRange(index, -1, lastUnit)) return std::string(what) + " " + std::to_string(index);
  if (std::optional<shell::GameFault> fault = shell::FindGameFault(data, BoundsOf(rules))) return Describe(*fault);
  return std::nullopt;
}

std::optional<std::string> FindSaveRoundTripFault(const GameData& data, const headless::EditionRules& rules) {
  // The game as a load of the record would leave it: the record's fields
  // from a fresh decoding, all else as it is.
  auto loaded = std::make_unique<GameData>(data);
  // Looks at the copy at the time of the call, so it means something only after the restore below.
  auto refused = [&]() -> std::optional<std::string> {
    std::optional<shell::GameFault> fault = shell::FindGameFault(*loaded, BoundsOf(rules));
    if (fault) return "a load refuses the save: " + Describe(*fault);
    return std::nullopt;
  };
  if (IsCampaign(rules)) {
    const shell::SaveBytes taken = shell::EncodeSaveRecord(shell::RecordFromGame(data));
    shell::RestoreGame(*loaded, shell::DecodeSaveRecord(taken));
    if (std::optional<std::string> fault = refused()) return fault;
    // The bytes differ when decoding and restoring turn a field into a value that encodes
    // otherwise.
    return CompareRecords(taken, shell::EncodeSaveRecord(shell::RecordFromGame(*loaded)));
  }
  // The same steps with the first edition's own record type and functions.
  const shell::SaveBytesV1 taken = shell::EncodeSaveRecordV1(shell::RecordFromGameV1(data));
  shell::RestoreGameV1(*loaded, shell::DecodeSaveRecordV1(taken));
  if (std::optional<std::string> fault = refused()) return fault;
  return CompareRecords(taken, shell::EncodeSaveRecordV1(shell::RecordFromGameV1(*loaded)));
}

}  // namespace soak
