/*
 * Moves the campaign game between memory and numbered slot files. A save turns the game into a
 * record, then bytes, and replaces the file; a load reverses this and tries the record on a copy
 * before touching the live game. The returned result tells the caller whether a message was
 * already shown.
 */
#include "shell/core/save_slots.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "shell/core/record_file.h"
#include "shell/core/save_record.h"
#include "shell/core/save_record_check.h"

namespace shell {
namespace {

using namespace game;

constexpr std::array<const char*, SLOT_COUNT> SLOT_FILE_NAMES = {
    "Pelloran.dat", "Pelloran1.dat", "Pelloran2.dat", "Pelloran3.dat", "Pelloran4.dat"};

std::filesystem::path SlotPath(const std::filesystem::path& folder, int slot) {
  return folder / SlotFileName(slot);
}

}  // namespace

// Slots count from 1 and the array from 0, so slot 1 is "Pelloran.dat" and slot 5 is
// "Pelloran4.dat". For slot 0 the index -1 wraps to a huge unsigned value, and at() throws
// std::out_of_range.
const char* SlotFileName(int slot) { return SLOT_FILE_NAMES.at(slot - 1); }

SlotResult SaveToSlot(const GameData& data, int slot, const MessageSink& message,
                      const std::filesystem::path& folder) {
  const SaveBytes bytes = EncodeSaveRecord(RecordFromGame(data));
  switch (ReplaceFile(SlotPath(folder, slot), bytes)) {
    case FileWrite::NotOpened: return SlotResult::NotOpened;
    case FileWrite::Failed:
      message(FormatText("データ%dを保存できませんでした。以前のデータはそのまま残っています。"_sj, slot).c_str(),
              "セーブ失敗"_sj);
      return SlotResult::Failed;
    case FileWrite::Written: break;
  }
  message("セーブが終わりました。"_sj, "セーブ終了"_sj);
  return SlotResult::Done;
}

SlotResult LoadFromSlot(GameData& data, int slot, const MessageSink& message,
                        const std::filesystem::path& folder) {
  auto fail = [&](const std::string& text) {
    message(text.c_str(), "ロード失敗"_sj);
    return SlotResult::Failed;
  };
  std::vector<uint8_t> bytes;
  switch (ReadFileUpTo(SlotPath(folder, slot), SAVE_RECORD_SIZE, bytes)) {
    case FileRead::NotOpened: return SlotResult::NotOpened;
    case FileRead::Failed: return fail(FormatText("データ%dを読み込めませんでした。"_sj, slot));
    case FileRead::Read: break;
  }
  if (bytes.size() != SAVE_RECORD_SIZE)
    return fail(FormatText("データ%dはこのゲームのセーブデータではありません（大きさが違います）。"_sj, slot));

  // Relies on the size check above, since the fixed-extent span must cover exactly that many
  // bytes.
  const SaveRecord record =
      DecodeSaveRecord(std::span<const uint8_t, SAVE_RECORD_SIZE>(bytes.data(), SAVE_RECORD_SIZE));
  // The check needs a whole game, so the record is restored onto a heap copy of the current one.
  auto loaded = std::make_unique<GameData>(data);
  RestoreGame(*loaded, record);
  if (std::optional<GameFault> fault = FindGameFault(*loaded, CAMPAIGN_BOUNDS)) return fail(LoadFaultText(*fault));

  // Reached once the copy has passed, so a refused file never leaves data half restored.
  RestoreGame(data, record);
  message("ロードが終わりました。"_sj, "ロード終了"_sj);
  return SlotResult::Done;
}

}  // namespace shell
