/*
 * Passes the first edition's game through a fixed-size record on its way to and from the slot's
 * file. A load checks the size before decoding and the values before the live game changes. When
 * the file cannot be opened, the caller learns it from the result alone, without a message.
 */
#include "shell/core/save_slot_v1.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cp932_literal.h"
#include "shell/core/record_file.h"
#include "shell/core/save_record_check.h"
#include "shell/core/save_record_v1.h"

namespace shell {

using namespace game;

SlotResult SaveToSlotV1(const GameData& data, const MessageSink& message, const std::filesystem::path& folder) {
  const SaveBytesV1 bytes = EncodeSaveRecordV1(RecordFromGameV1(data));
  switch (ReplaceFile(folder / SLOT_FILE_NAME_V1, bytes)) {
    case FileWrite::NotOpened: return SlotResult::NotOpened;
    case FileWrite::Failed:
      message("データを保存できませんでした。以前のデータはそのまま残っています。"_sj, "セーブ失敗"_sj);
      return SlotResult::Failed;
    case FileWrite::Written: break;
  }
  message("セーブが終わりました。"_sj, "セーブ終了"_sj);
  return SlotResult::Done;
}

SlotResult LoadFromSlotV1(GameData& data, const MessageSink& message, const std::filesystem::path& folder) {
  auto fail = [&](const std::string& text) {
    message(text.c_str(), "ロード失敗"_sj);
    return SlotResult::Failed;
  };
  std::vector<uint8_t> bytes;
  switch (ReadFileUpTo(folder / SLOT_FILE_NAME_V1, SAVE_RECORD_V1_SIZE, bytes)) {
    case FileRead::NotOpened: return SlotResult::NotOpened;
    case FileRead::Failed: return fail("データを読み込めませんでした。"_sj);
    case FileRead::Read: break;
  }
  // A campaign save under the same name is 17680 bytes.
  if (bytes.size() != SAVE_RECORD_V1_SIZE)
    return fail("データはこのゲームのセーブデータではありません（大きさが違います）。"_sj);

  // The span's extent is fixed, so the size check has to come first: with fewer bytes the decoder
  // would read past the vector's end.
  const SaveRecordV1 record =
      DecodeSaveRecordV1(std::span<const uint8_t, SAVE_RECORD_V1_SIZE>(bytes.data(), SAVE_RECORD_V1_SIZE));
  // The record holds just part of the game, so it is laid over a full copy and checked there; a
  // fault leaves data untouched.
  auto loaded = std::make_unique<GameData>(data);
  RestoreGameV1(*loaded, record);
  if (std::optional<GameFault> fault = FindGameFault(*loaded, FIRST_EDITION_BOUNDS))
    return fail(LoadFaultText(*fault));

  RestoreGameV1(data, record);
  message("ロードが終わりました。"_sj, "ロード終了"_sj);
  return SlotResult::Done;
}

}  // namespace shell
