#include "shell/core/save_slots.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "shell/core/save_record.h"
#include "shell/core/save_record_check.h"

namespace shell {
namespace {

using namespace game;

constexpr std::array<const char*, SLOT_COUNT> SLOT_FILE_NAMES = {
    "Pelloran.dat", "Pelloran1.dat", "Pelloran2.dat", "Pelloran3.dat", "Pelloran4.dat"};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::filesystem::path SlotPath(const std::filesystem::path& folder, int slot) {
  return folder / SlotFileName(slot);
}

// Writes all of bytes and makes them durable; false on any failed step. The
// file is closed either way.
bool WriteAndClose(File file, const SaveBytes& bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  ok = std::fflush(file.get()) == 0 && ok;
  ok = ::fsync(::fileno(file.get())) == 0 && ok;
  return std::fclose(file.release()) == 0 && ok;
}

// The file's whole content, up to one byte more than a record, so that a
// longer file shows as too long; nothing when reading failed.
std::optional<std::vector<uint8_t>> ReadRecordFile(std::FILE* file) {
  std::vector<uint8_t> bytes(SAVE_RECORD_SIZE + 1);
  std::size_t total = 0;
  while (total < bytes.size()) {
    std::size_t got = std::fread(bytes.data() + total, 1, bytes.size() - total, file);
    if (got == 0) break;
    total += got;
  }
  if (std::ferror(file)) return std::nullopt;
  bytes.resize(total);
  return bytes;
}

}  // namespace

const char* SlotFileName(int slot) { return SLOT_FILE_NAMES.at(slot - 1); }

SlotResult SaveToSlot(const GameData& data, int slot, const MessageSink& message,
                      const std::filesystem::path& folder) {
  std::filesystem::path target = SlotPath(folder, slot);
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  File file(std::fopen(temporary.c_str(), "wb"));
  if (!file) return SlotResult::NotOpened;

  bool written = WriteAndClose(std::move(file), EncodeSaveRecord(RecordFromGame(data)));
  std::error_code error;
  if (written) std::filesystem::rename(temporary, target, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    message(FormatText("データ%dを保存できませんでした。以前のデータはそのまま残っています。"_sj, slot).c_str(),
            "セーブ失敗"_sj);
    return SlotResult::Failed;
  }
  message("セーブが終わりました。"_sj, "セーブ終了"_sj);
  return SlotResult::Done;
}

SlotResult LoadFromSlot(GameData& data, int slot, const MessageSink& message,
                        const std::filesystem::path& folder) {
  File file(std::fopen(SlotPath(folder, slot).c_str(), "rb"));
  if (!file) return SlotResult::NotOpened;

  auto fail = [&](const std::string& text) {
    message(text.c_str(), "ロード失敗"_sj);
    return SlotResult::Failed;
  };
  std::optional<std::vector<uint8_t>> bytes = ReadRecordFile(file.get());
  if (!bytes) return fail(FormatText("データ%dを読み込めませんでした。"_sj, slot));
  if (bytes->size() != SAVE_RECORD_SIZE)
    return fail(FormatText("データ%dはこのゲームのセーブデータではありません（大きさが違います）。"_sj, slot));

  SaveRecord record = DecodeSaveRecord(std::span<const uint8_t, SAVE_RECORD_SIZE>(bytes->data(), SAVE_RECORD_SIZE));
  if (std::optional<std::string> fault = FindSaveRecordFault(record)) return fail(*fault);

  RestoreGame(data, record);
  message("ロードが終わりました。"_sj, "ロード終了"_sj);
  return SlotResult::Done;
}

}  // namespace shell
