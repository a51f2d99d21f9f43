/*
 * Checks a game against its edition's limits and sends its save record through encoding, decoding
 * and restoring. Each check stops at the first fault and returns its text; an empty optional means
 * that none was found. The rules object decides which last turn, last unit kind and record format
 * apply.
 */
#include "game_invariants.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "first_edition/constants_v1.h"
#include "game/constants.h"
#include "shell/core/save_record.h"
#include "shell/core/save_record_check.h"
#include "shell/core/save_record_v1.h"
#include "utf8_text.h"

namespace soak {
namespace {

using namespace game;

bool InRange(int32_t value, int32_t lo, int32_t hi) { return value >= lo && value <= hi; }

// Compares addresses, not contents: a copy of the campaign's rules would be taken for the first
// edition.
bool IsCampaign(const headless::EditionRules& rules) { return &rules == &headless::CAMPAIGN_RULES; }

int32_t LastTurn(const headless::EditionRules& rules) {
  return IsCampaign(rules) ? LAST_TURN : first_edition::LAST_TURN_V1;
}

int32_t LastKind(const headless::EditionRules& rules) { return IsCampaign(rules) ? KIND_B17 : KIND_BATTLESHIP; }

// Both records must have the same length, for mismatch is given no end for the second. The byte in
// the text counts from 0, so records that agree in their first 12 bytes and then differ report
// byte 12.
template <typename Bytes>
std::optional<std::string> CompareRecords(const Bytes& taken, const Bytes& reloaded) {
  auto diff = std::mismatch(taken.begin(), taken.end(), reloaded.begin());
  if (diff.first == taken.end()) return std::nullopt;
  return "save record differs after a load at byte " + std::to_string(diff.first - taken.begin());
}

}  // namespace

std::optional<std::string> FindInvariantFault(const GameData& data, const headless::EditionRules& rules) {
  if (!InRange(data.gameState, rules.stateTitle, rules.stateEnded))
    return "game state " + std::to_string(data.gameState);
  // One turn past the last is still accepted; two past is a fault.
  if (!InRange(data.turn, 0, LastTurn(rules) + 1)) return "turn " + std::to_string(data.turn);
  // A selection is a unit of the edition's table, or -1 for none.
  const int32_t lastUnit = data.edition->unitCount - 1;
  const std::pair<const char*, int32_t> selections[] = {
      {"selected unit", data.selectedUnit},       {"target unit", data.targetUnit},
      {"last selected unit", data.lastSelectedUnit}, {"panel unit", data.hudSelectedUnit},
      {"panel target", data.hudTargetUnit}};
  for (const auto& [what, index] : selections)
    if (!InRange(index, -1, lastUnit)) return std::string(what) + " " + std::to_string(index);
  const std::span<const Unit> units = Units(data);
  // FindUnitFault gives null for a sound unit, else the field's name in code page 932, converted
  // here for the report.
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (const char* field = shell::FindUnitFault(units[i], LastKind(rules)))
      return "unit " + std::to_string(i) + " " + headless::Utf8FromCp932(field);
  }
  return std::nullopt;
}

std::optional<std::string> FindSaveRoundTripFault(const GameData& data, const headless::EditionRules& rules) {
  if (IsCampaign(rules)) {
    const shell::SaveBytes taken = shell::EncodeSaveRecord(shell::RecordFromGame(data));
    const shell::SaveRecord record = shell::DecodeSaveRecord(taken);
    // The decoded record is checked before anything is restored from it, so a refused one never
    // reaches the fresh game.
    if (std::optional<std::string> fault = shell::FindSaveRecordFault(record)) return "a load refuses the save";
    GameData loaded;
    shell::RestoreGame(loaded, record);
    return CompareRecords(taken, shell::EncodeSaveRecord(shell::RecordFromGame(loaded)));
  }
  // Here the restore comes before the check, because FindGameFault takes the units from the loaded
  // game and only the header from the record.
  const shell::SaveBytesV1 taken = shell::EncodeSaveRecordV1(shell::RecordFromGameV1(data));
  const shell::SaveRecordV1 record = shell::DecodeSaveRecordV1(taken);
  GameData loaded;
  loaded.edition = data.edition;
  shell::RestoreGameV1(loaded, record);
  if (shell::FindGameFault(record.header, first_edition::LAST_TURN_V1, Units(loaded), KIND_BATTLESHIP))
    return "a load refuses the save";
  // Encoding the restored game again exposes a field that was lost or changed on the way, even
  // when the record passed the check.
  return CompareRecords(taken, shell::EncodeSaveRecordV1(shell::RecordFromGameV1(loaded)));
}

}  // namespace soak
