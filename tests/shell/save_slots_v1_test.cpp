// The first edition's single save slot: its 10776-byte record, the round
// trip, and the files it refuses with the game unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "first_edition/edition_v1.h"
#include "first_edition/order_of_battle_v1.h"
#include "game/cp932_literal.h"
#include "save_test_folder.h"
#include "shown_messages.h"
#include "shell/core/save_record.h"
#include "shell/core/save_record_v1.h"
#include "shell/core/save_slot_v1.h"

namespace {

using namespace game;
using shell::SlotResult;

class SaveSlotV1 : public ::testing::Test, protected testing_support::ShownMessages {
 protected:
  SaveSlotV1() {
    first_edition::UseFirstEdition(data);
    first_edition::BuildOrderOfBattleV1(data);
    data.turn = 7;
    data.phase = 3;
    data.vpJapan = 41;
    data.vpAllied = 29;
    data.gunSurpriseUsed = 1;
    data.diveBombAttempts = 2;
    data.units[0].x = data.units[0].homeX;
    data.units[0].y = data.units[0].homeY;
    data.units[29].control = 0x11;
    data.units[29].suppressTurns = 1;
    data.units[29].suppressed = 1;
  }

  SlotResult Save() { return shell::SaveToSlotV1(data, sink, folder.path()); }
  SlotResult Load() { return shell::LoadFromSlotV1(data, sink, folder.path()); }

  std::vector<uint8_t> Recorded() const {
    const shell::SaveBytesV1 bytes = shell::EncodeSaveRecordV1(shell::RecordFromGameV1(data));
    return {bytes.begin(), bytes.end()};
  }

  testing_support::TestFolder folder;
  GameData data;
};

int32_t ReadI32(const std::vector<uint8_t>& bytes, std::size_t offset) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
  return static_cast<int32_t>(value);
}

TEST_F(SaveSlotV1, TheFileHoldsTheRecordFieldByField) {
  ASSERT_EQ(Save(), SlotResult::Done);
  const std::vector<uint8_t> file = folder.Read("Pelloran.dat");
  ASSERT_EQ(file.size(), 10776u);
  EXPECT_EQ(ReadI32(file, 0), 7);
  EXPECT_EQ(ReadI32(file, 4), 3);
  EXPECT_EQ(ReadI32(file, 8), 41);
  EXPECT_EQ(ReadI32(file, 12), 29);
  EXPECT_EQ(file[16], 1);
  EXPECT_EQ(file[17] | file[18] | file[19], 0);
  EXPECT_EQ(ReadI32(file, 20), 2);
  // Unit 0 at offset 24, unit 29 at 24 + 29 * 224.
  EXPECT_EQ(ReadI32(file, 24 + 0), 1);                    // x
  EXPECT_EQ(ReadI32(file, 24 + 16), 2);                   // facing
  EXPECT_EQ(ReadI32(file, 24 + 20), 80);                  // hp
  EXPECT_EQ(std::strcmp(reinterpret_cast<const char*>(&file[24 + 68]), "エンタープライズ・サラトガ"_sj), 0);
  EXPECT_EQ(ReadI32(file, 24 + 180), KIND_CARRIER);       // kind
  EXPECT_EQ(ReadI32(file, 24 + 196), STATUS_ACTIVE);      // status
  EXPECT_EQ(ReadI32(file, 24 + 204), 2);                  // return turn
  EXPECT_EQ(ReadI32(file, 24 + 212), CLASS_US_FLEET_CARRIER);
  const std::size_t wake = 24 + 29 * 224;
  EXPECT_EQ(ReadI32(file, wake + 184), 0x11);  // control
  EXPECT_EQ(ReadI32(file, wake + 188), 0);     // side
  EXPECT_EQ(ReadI32(file, wake + 216), 1);     // suppressed turns
  EXPECT_EQ(file[wake + 220], 1);              // suppressed
  EXPECT_EQ(shown.back().text, "セーブが終わりました。"_sj);
  EXPECT_EQ(shown.back().caption, "セーブ終了"_sj);
}

TEST_F(SaveSlotV1, SaveThenLoadRoundTripsByteForByte) {
  const std::vector<uint8_t> atSave = Recorded();
  ASSERT_EQ(Save(), SlotResult::Done);
  EXPECT_EQ(folder.Read("Pelloran.dat"), atSave);
  data.turn = 9;
  data.gunSurpriseUsed = 0;
  data.diveBombAttempts = 0;
  data.units[12].x = 6;
  data.units[40].hp = 3;
  data.gameState = 9;
  data.selectedUnit = 14;
  ASSERT_EQ(Load(), SlotResult::Done);
  EXPECT_EQ(Recorded(), atSave);
  EXPECT_EQ(data.gameState, 9);
  EXPECT_EQ(data.selectedUnit, 14);
  EXPECT_EQ(shown.back().text, "ロードが終わりました。"_sj);
  EXPECT_EQ(shown.back().caption, "ロード終了"_sj);
  // Saved again, the file is the same.
  ASSERT_EQ(Save(), SlotResult::Done);
  EXPECT_EQ(folder.Read("Pelloran.dat"), atSave);
}

// A file of another size (a campaign save under the same name, a cut file)
// or with a value that the rules would use out of range is refused with a
// message, and nothing of the game changes.
TEST_F(SaveSlotV1, OtherFilesAreRefusedAndTheGameStaysAsItWas) {
  ASSERT_EQ(Save(), SlotResult::Done);
  const std::vector<uint8_t> good = folder.Read("Pelloran.dat");
  auto patched = [&](std::size_t offset, int32_t value) {
    std::vector<uint8_t> bytes = good;
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes;
  };
  const std::size_t unit5 = 24 + 5 * 224;
  std::vector<uint8_t> unterminated = good;
  std::memset(&unterminated[unit5 + 68], 'A', 104);
  const std::vector<std::vector<uint8_t>> files = {
      std::vector<uint8_t>(shell::SAVE_RECORD_SIZE, 0),  // a campaign save
      std::vector<uint8_t>(good.begin(), good.end() - 1),
      std::vector<uint8_t>(),
      [&] {
        std::vector<uint8_t> longer = good;
        longer.push_back(0);
        return longer;
      }(),
      patched(0, 12),              // turn beyond the last
      patched(0, -1),
      patched(unit5 + 0, 17),      // x off the board and not parked
      patched(unit5 + 4, -3),      // y
      patched(unit5 + 180, 4),     // kind: no aircraft types in this edition
      patched(unit5 + 212, 13),    // class
      patched(unit5 + 196, 1),     // status
      patched(unit5 + 188, 2),     // side
      patched(unit5 + 56, 1 << 30),  // anti-aircraft dice
      patched(unit5 + 36, 131072),   // aircraft points: a bombing run would roll that many dice
      patched(unit5 + 40, 1 << 20),  // and their cap
      patched(unit5 + 20, -2147483618),  // hp: the next hit would run past the 32-bit range
      patched(unit5 + 28, INT32_MIN),    // movement
      patched(unit5 + 28, 1000000),      // and far beyond a class's: the path search would never end
      patched(8, INT32_MAX),             // Japan's points
      unterminated,
  };
  data.turn = 2;
  const std::vector<uint8_t> before = Recorded();
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    folder.Write("Pelloran.dat", files[i]);
    shown.clear();
    EXPECT_EQ(Load(), SlotResult::Failed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ロード失敗"_sj);
    EXPECT_EQ(Recorded(), before);
  }
  // Values the game itself writes still load: turn 11 on the ending board, parked at 1000.
  folder.Write("Pelloran.dat", patched(0, 11));
  EXPECT_EQ(Load(), SlotResult::Done);
  EXPECT_EQ(data.turn, 11);
}

TEST_F(SaveSlotV1, AFailedWriteKeepsTheOldSlotAndSaysSo) {
  ASSERT_EQ(Save(), SlotResult::Done);
  const std::vector<uint8_t> old = folder.Read("Pelloran.dat");
  data.vpJapan = 99;
  std::filesystem::create_symlink("/dev/full", folder.path() / "Pelloran.dat.tmp");
  shown.clear();
  EXPECT_EQ(Save(), SlotResult::Failed);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "データを保存できませんでした。以前のデータはそのまま残っています。"_sj);
  EXPECT_EQ(shown[0].caption, "セーブ失敗"_sj);
  EXPECT_EQ(folder.Read("Pelloran.dat"), old);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() / "Pelloran.dat.tmp")));
}

TEST_F(SaveSlotV1, AMissingSlotShowsNothing) {
  EXPECT_EQ(Load(), SlotResult::NotOpened);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
