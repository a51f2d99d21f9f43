// The first edition's single save slot: its 10776-byte record, the round
// trip, and the files it refuses with the game unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "first_edition/battle_v1.h"
#include "first_edition/constants_v1.h"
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

void Put(std::vector<uint8_t>& bytes, std::size_t offset, int64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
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
    Put(bytes, offset, value, 4);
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
      patched(0, 12),              // turn beyond the verdict's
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
}

// Offsets in the file: the counters, and the fields of unit u.
constexpr std::size_t TURN = 0, PHASE = 4, GUN_SURPRISE = 16, DIVE_BOMB = 20;
constexpr std::size_t UnitAt(int u, std::size_t field) { return 24 + 224 * static_cast<std::size_t>(u) + field; }
constexpr std::size_t FACING = 16, HP_MAX = 24, NAME = 68, GUNNERY = 172, CONTROL = 184, STATUS = 196,
                      SUPPRESS_TURNS = 216, SUPPRESSED = 220;

// A value of one field that no first-edition game holds.
struct FieldCase {
  const char* what;
  std::size_t offset;
  int64_t value;
  int width;            // bytes: 4, or 1 for the byte fields
  const char* message;  // what the refusal says, CP932: the unit and the field
};

// Unit 5 is a battleship of the Allies, unit 29 the base Wake.
const FieldCase FIELD_CASES[] = {
    {"turn 11 in play", TURN, 11, 4, "セーブデータのターンが範囲外です。"_sj},
    {"phase -1", PHASE, -1, 4, "セーブデータのフェイズが範囲外です。"_sj},
    {"phase 10", PHASE, 10, 4, "セーブデータのフェイズが範囲外です。"_sj},
    {"phase 1000", PHASE, 1000, 4, "セーブデータのフェイズが範囲外です。"_sj},
    {"gun surprise 2", GUN_SURPRISE, 2, 1, "セーブデータの砲戦奇襲が範囲外です。"_sj},
    {"gun surprise 255", GUN_SURPRISE, 255, 1, "セーブデータの砲戦奇襲が範囲外です。"_sj},
    {"dive-bomb attempts -1", DIVE_BOMB, -1, 4, "セーブデータの急降下爆撃が範囲外です。"_sj},
    {"dive-bomb attempts 3", DIVE_BOMB, 3, 4, "セーブデータの急降下爆撃が範囲外です。"_sj},
    {"dive-bomb attempts 1000", DIVE_BOMB, 1000, 4, "セーブデータの急降下爆撃が範囲外です。"_sj},
    {"control 0x20", UnitAt(5, CONTROL), 0x20, 4, "セーブデータのユニット5の指揮が範囲外です。"_sj},
    {"control 0x100", UnitAt(5, CONTROL), 0x100, 4, "セーブデータのユニット5の指揮が範囲外です。"_sj},
    {"control 0xFFFFFFFF", UnitAt(5, CONTROL), 0xFFFFFFFF, 4, "セーブデータのユニット5の指揮が範囲外です。"_sj},
    {"control side 2", UnitAt(5, CONTROL), 0x12, 4, "セーブデータのユニット5の指揮が範囲外です。"_sj},
    {"facing -1", UnitAt(5, FACING), -1, 4, "セーブデータのユニット5の向きが範囲外です。"_sj},
    {"facing 4", UnitAt(5, FACING), 4, 4, "セーブデータのユニット5の向きが範囲外です。"_sj},
    {"facing 1000", UnitAt(5, FACING), 1000, 4, "セーブデータのユニット5の向きが範囲外です。"_sj},
    {"gunnery -1", UnitAt(5, GUNNERY), -1, 4, "セーブデータのユニット5の砲撃力が範囲外です。"_sj},
    {"gunnery 1000", UnitAt(5, GUNNERY), 1000, 4, "セーブデータのユニット5の砲撃力が範囲外です。"_sj},
    {"hpMax 0", UnitAt(5, HP_MAX), 0, 4, "セーブデータのユニット5の耐久力が範囲外です。"_sj},
    {"hpMax -1", UnitAt(5, HP_MAX), -1, 4, "セーブデータのユニット5の耐久力が範囲外です。"_sj},
    {"a base's hpMax 0", UnitAt(29, HP_MAX), 0, 4, "セーブデータのユニット29の耐久力が範囲外です。"_sj},
    {"status 5 for a ship", UnitAt(5, STATUS), 5, 4, "セーブデータのユニット5の状態が範囲外です。"_sj},
    {"status 0", UnitAt(5, STATUS), 0, 4, "セーブデータのユニット5の状態が範囲外です。"_sj},
    {"status 5 for a base", UnitAt(29, STATUS), 5, 4, "セーブデータのユニット29の状態が範囲外です。"_sj},
    {"suppressed turns 1,000,000", UnitAt(29, SUPPRESS_TURNS), 1000000, 4,
     "セーブデータのユニット29の制圧が範囲外です。"_sj},
    {"more suppressed turns than turn starts", UnitAt(29, SUPPRESS_TURNS), 8, 4,
     "セーブデータのユニット29の制圧が範囲外です。"_sj},
    {"suppressed turns -1", UnitAt(29, SUPPRESS_TURNS), -1, 4, "セーブデータのユニット29の制圧が範囲外です。"_sj},
    {"suppressed 255", UnitAt(29, SUPPRESSED), 255, 1, "セーブデータのユニット29の制圧が範囲外です。"_sj},
    {"suppressed 2", UnitAt(29, SUPPRESSED), 2, 1, "セーブデータのユニット29の制圧が範囲外です。"_sj},
    {"an empty name", UnitAt(5, NAME), 0, 1, "セーブデータのユニット5の名前が範囲外です。"_sj},
};

// Each value is refused in a game under way (its turn is 7), with a message
// that names the unit and the field, and nothing of the game changes.
TEST_F(SaveSlotV1, EachFieldRefusesTheValuesNoGameHolds) {
  data.gameState = first_edition::STATE_SELECT_UNIT;
  ASSERT_EQ(Save(), SlotResult::Done);
  const std::vector<uint8_t> good = folder.Read("Pelloran.dat");
  data.units[12].x = 6;
  data.units[12].y = 4;
  const std::vector<uint8_t> before = Recorded();
  for (const FieldCase& c : FIELD_CASES) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    Put(bytes, c.offset, c.value, c.width);
    folder.Write("Pelloran.dat", bytes);
    shown.clear();
    EXPECT_EQ(Load(), SlotResult::Failed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].caption, "ロード失敗"_sj);
    EXPECT_EQ(Recorded(), before);
    EXPECT_EQ(data.gameState, first_edition::STATE_SELECT_UNIT);
  }
}

// What play reaches loads: the last phase, both surprise counters spent, a
// ship in battle that has acted, headings and gunnery at the ends of their
// ranges, a base suppressed at every turn start so far, a one-letter name;
// and the verdict's turn on the result board.
TEST_F(SaveSlotV1, ValuesThatPlayReachesLoad) {
  data.gameState = first_edition::STATE_SELECT_UNIT;
  ASSERT_EQ(Save(), SlotResult::Done);
  std::vector<uint8_t> bytes = folder.Read("Pelloran.dat");
  Put(bytes, PHASE, first_edition::LAST_PHASE_V1, 4);
  Put(bytes, GUN_SURPRISE, 1, 1);
  Put(bytes, DIVE_BOMB, first_edition::DIVE_BOMB_ATTEMPTS, 4);
  Put(bytes, UnitAt(5, CONTROL), CONTROL_CPU | CONTROL_ACTED, 4);
  Put(bytes, UnitAt(5, STATUS), STATUS_IN_BATTLE, 4);
  Put(bytes, UnitAt(5, FACING), 3, 4);
  Put(bytes, UnitAt(6, FACING), 0, 4);
  Put(bytes, UnitAt(0, GUNNERY), 90, 4);
  Put(bytes, UnitAt(29, SUPPRESS_TURNS), 7, 4);
  Put(bytes, UnitAt(5, NAME), 'A', 1);
  Put(bytes, UnitAt(5, NAME) + 1, 0, 1);
  folder.Write("Pelloran.dat", bytes);
  ASSERT_EQ(Load(), SlotResult::Done);
  EXPECT_EQ(Recorded(), bytes);

  Put(bytes, TURN, first_edition::LAST_TURN_V1 + 1, 4);
  folder.Write("Pelloran.dat", bytes);
  EXPECT_EQ(Load(), SlotResult::Failed);
  data.gameState = first_edition::STATE_ENDED;
  ASSERT_EQ(Load(), SlotResult::Done);
  EXPECT_EQ(data.turn, 11);
}

// A save on the title board holds no game: all zero. It loads there, where
// the first click sets up a new game, and is refused in a game under way.
TEST_F(SaveSlotV1, TheTitleBoardsSaveLoadsOnTheTitleBoardOnly) {
  GameData title;
  first_edition::UseFirstEdition(title);
  ASSERT_EQ(shell::SaveToSlotV1(title, sink, folder.path()), SlotResult::Done);
  ASSERT_EQ(folder.Read("Pelloran.dat"), std::vector<uint8_t>(shell::SAVE_RECORD_V1_SIZE, 0));
  data.gameState = first_edition::STATE_CPU_STEP;
  EXPECT_EQ(Load(), SlotResult::Failed);
  EXPECT_EQ(data.turn, 7);
  data.gameState = first_edition::STATE_TITLE;
  ASSERT_EQ(Load(), SlotResult::Done);
  EXPECT_EQ(data.turn, 0);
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
