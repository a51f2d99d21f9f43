/*
 * Saves games to slot files in a test folder and loads them back, checking the file's bytes, the
 * message shown and what the load changed. Recorded() gives the game's recorded part as file
 * bytes, so one comparison tells whether a load restored everything or touched nothing. The
 * refusal and edge tests start from a good save, alter bytes at fixed offsets, write the file back
 * and load it. Three results are told apart: Done and Failed each show a message, while NotOpened
 * shows none.
 */
#include "shell/core/save_slots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/cp932_literal.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "save_test_folder.h"
#include "shown_messages.h"
#include "shell/core/save_record.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using shell::SlotResult;

// Starts each test from a new game with some recorded fields set by hand. The messages of Save and
// Load arrive in shown, which adds up over a test until it is cleared, so a test that counts them
// must clear it or count from the start.
class SaveSlots : public ::testing::Test, protected testing_support::ShownMessages {
 protected:
  SaveSlots() {
    StartNewGame(data, host);
    data.turn = 2;
    data.phase = 4;
    data.vpJapan = 33;
    data.vpAllied = 12;
    data.campaign.peaceFiji = 1;
    data.units[3].chitCount = 1;
    // One chit is held, so the second place holds -1 for none.
    data.units[3].chits = {4, -1};
    data.units[5].x = 7;
    data.units[5].y = 9;
  }

  SlotResult Save(int slot) { return shell::SaveToSlot(data, slot, sink, folder.path()); }
  SlotResult Load(int slot) { return shell::LoadFromSlot(data, slot, sink, folder.path()); }

  // What a load may change, as bytes.
  std::vector<uint8_t> Recorded() const {
    // Goes through the same record and encoding as a save, so the result can be compared directly
    // with a slot file. Fields outside the record, such as the cursor, do not show here and are
    // checked by themselves.
    shell::SaveBytes bytes = shell::EncodeSaveRecord(shell::RecordFromGame(data));
    return {bytes.begin(), bytes.end()};
  }

  testing_support::TestFolder folder;
  testing_support::ScriptedHost host;
  GameData data;
};

TEST_F(SaveSlots, SaveThenLoadRoundTripsByteForByte) {
  std::vector<uint8_t> atSave = Recorded();
  ASSERT_EQ(Save(1), SlotResult::Done);
  std::vector<uint8_t> file = folder.Read("Pelloran.dat");
  EXPECT_EQ(file, atSave);

  // Play on, then load: the record's fields come back, the rest stays.
  data.turn = 4;
  data.vpJapan = 90;
  data.campaign.peaceFiji = 0;
  data.units[5].x = 400;
  data.units[5].y = 400;
  data.units[20].hp = 1;
  data.gameState = 9;
  data.selectedUnit = 8;
  data.cursorX = 13;
  ASSERT_EQ(Load(1), SlotResult::Done);
  EXPECT_EQ(Recorded(), atSave);
  EXPECT_EQ(data.gameState, 9);
  EXPECT_EQ(data.selectedUnit, 8);
  EXPECT_EQ(data.cursorX, 13);

  // Saving the same game again gives the same file.
  ASSERT_EQ(Save(1), SlotResult::Done);
  EXPECT_EQ(folder.Read("Pelloran.dat"), file);

  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "セーブが終わりました。"_sj);
  EXPECT_EQ(shown[0].caption, "セーブ終了"_sj);
  EXPECT_EQ(shown[1].text, "ロードが終わりました。"_sj);
  EXPECT_EQ(shown[1].caption, "ロード終了"_sj);
}

TEST_F(SaveSlots, EachSlotHasItsOwnFile) {
  const char* names[] = {"Pelloran.dat", "Pelloran1.dat", "Pelloran2.dat", "Pelloran3.dat", "Pelloran4.dat"};
  for (int slot = 1; slot <= shell::SLOT_COUNT; ++slot) {
    data.vpJapan = slot;
    ASSERT_EQ(Save(slot), SlotResult::Done);
    EXPECT_EQ(std::string(shell::SlotFileName(slot)), names[slot - 1]);
    EXPECT_EQ(folder.Read(names[slot - 1]).size(), shell::SAVE_RECORD_SIZE);
  }
  // The loop left vpJapan at the last slot's number, so a 3 can only have come from the third
  // file.
  ASSERT_EQ(Load(3), SlotResult::Done);
  EXPECT_EQ(data.vpJapan, 3);
  // Counting the folder's entries also shows that no temporary file was left beside the slots.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), shell::SLOT_COUNT);
}

TEST_F(SaveSlots, TheTitleBoardsAllZeroSaveLoads) {
  GameData title;
  ASSERT_EQ(shell::SaveToSlot(title, 2, sink, folder.path()), SlotResult::Done);
  // A game not yet set up encodes to zeros throughout, with no mark or version in front that would
  // differ.
  EXPECT_EQ(folder.Read("Pelloran1.dat"), std::vector<uint8_t>(shell::SAVE_RECORD_SIZE, 0));
  ASSERT_EQ(Load(2), SlotResult::Done);
  EXPECT_EQ(data.turn, 0);
  EXPECT_EQ(data.units[0].kind, KIND_BASE);
}

TEST_F(SaveSlots, AMissingFileOrFolderStaysSilent) {
  std::vector<uint8_t> before = Recorded();
  EXPECT_EQ(Load(4), SlotResult::NotOpened);
  EXPECT_EQ(shell::SaveToSlot(data, 4, sink, folder.path() / "no such folder"), SlotResult::NotOpened);
  EXPECT_EQ(Recorded(), before);
  EXPECT_TRUE(shown.empty());
}

// One crafted file per case: each must be refused with a message and leave
// the game exactly as it was.
struct Crafted {
  // Names the case in the trace when a check fails; craft then alters a copy of a good file in
  // place, and may change its length.
  const char* what;
  std::function<void(std::vector<uint8_t>&)> craft;
};

void PutInt(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value) {
  // Writes the low byte first, whatever the machine's own order. The cast to unsigned makes
  // negative values plain bit patterns: -1 becomes four bytes of 0xFF. The offset is not checked,
  // so the vector must already reach offset + 4.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}
// Sets an int32 field of unit u at its offset in the unit record.
std::function<void(std::vector<uint8_t>&)> UnitField(int u, std::size_t offset, int32_t value) {
  // Skips the 80 bytes of header and campaign and then u units of 320 bytes: X of unit 3 lies at
  // 80 + 960 + 76 = 1116. The arguments are captured by value because the function runs after this
  // call has returned.
  return [=](std::vector<uint8_t>& b) { PutInt(b, 80 + 320 * u + offset, value); };
}
std::function<void(std::vector<uint8_t>&)> Both(std::function<void(std::vector<uint8_t>&)> a,
                                                std::function<void(std::vector<uint8_t>&)> b) {
  // Applies a and then b to the same bytes, for faults that lie in two fields together, such as x
  // parked at 400 with y at 1000.
  return [=](std::vector<uint8_t>& bytes) { a(bytes), b(bytes); };
}

// Byte offsets inside one 320-byte unit record, not inside the file. They follow the saved layout
// and must move with it, or a case would spoil another field than the one it names. SUPPRESSED is
// a single byte and NAME a run of 104 bytes up to GUNNERY; the others are set as int32.
constexpr std::size_t X = 76, Y = 80, HOME_X = 84, ALT_HOME_Y = 100, INDEX = 68, KIND = 268, CAMP = 276,
                      SIDE = 280, OWNER = 284, STATUS = 292, CLASS = 308, CHIT_COUNT = 16, CHIT_2 = 24,
                      AA_DICE = 144, NAME = 156, MOVEMENT = 116, FACING = 104, HP_MAX = 112, GUNNERY = 260,
                      CONTROL = 272, DEFENSIVE = 288, SUPPRESS_TURNS = 312, SUPPRESSED = 316;
std::function<void(std::vector<uint8_t>&)> Byte(std::size_t offset, uint8_t value) {
  // Unlike UnitField, this takes an offset from the start of the file, so callers add 80 + 320 * u
  // themselves for a unit's byte.
  return [=](std::vector<uint8_t>& b) { b[offset] = value; };
}

TEST_F(SaveSlots, CraftedFilesAreRefusedAndChangeNothing) {
  ASSERT_EQ(Save(1), SlotResult::Done);
  const std::vector<uint8_t> good = folder.Read("Pelloran.dat");
  const std::vector<Crafted> cases = {
      {"empty", [](auto& b) { b.clear(); }},
      {"one byte short", [](auto& b) { b.pop_back(); }},
      {"one byte long", [](auto& b) { b.push_back(0); }},
      {"the first edition's size", [](auto& b) { b.resize(10776); }},
      {"turn -1", [](auto& b) { PutInt(b, 0, -1); }},
      {"turn 6", [](auto& b) { PutInt(b, 0, 6); }},
      {"the verdict's turn before the verdict", [](auto& b) { PutInt(b, 0, 5); }},
      {"phase 10", [](auto& b) { PutInt(b, 4, 10); }},
      {"phase -1", [](auto& b) { PutInt(b, 4, -1); }},
      {"a gun surprise, which the campaign has not", Byte(16, 1)},
      {"a dive-bomb attempt, likewise", [](auto& b) { PutInt(b, 20, 1); }},
      {"x off the board", UnitField(3, X, 17)},
      {"y negative", UnitField(40, Y, -1)},
      {"mixed parking", Both(UnitField(7, X, 400), UnitField(7, Y, 1000))},
      {"home off the board", UnitField(8, HOME_X, 50)},
      {"second home off the board", UnitField(9, ALT_HOME_Y, 600)},
      {"own index", UnitField(10, INDEX, 55)},
      {"kind 12", UnitField(11, KIND, 12)},
      {"kind -1", UnitField(11, KIND, -1)},
      {"class 13", UnitField(12, CLASS, 13)},
      {"camp 3", UnitField(13, CAMP, 3)},
      {"side 2", UnitField(14, SIDE, 2)},
      {"owner -1", UnitField(15, OWNER, -1)},
      {"status 1", UnitField(16, STATUS, 1)},
      {"status 4", UnitField(16, STATUS, 4)},
      {"status 6", UnitField(16, STATUS, 6)},
      {"three chits", UnitField(17, CHIT_COUNT, 3)},
      {"negative chit count", UnitField(17, CHIT_COUNT, -1)},
      {"chit row 10", UnitField(18, CHIT_2, 10)},
      {"chit row -2", UnitField(18, CHIT_2, -2)},
      {"too many anti-aircraft dice", UnitField(19, AA_DICE, 25)},
      {"movement far beyond any class's", UnitField(20, MOVEMENT, 9)},
      {"negative movement", UnitField(20, MOVEMENT, -1)},
      {"control 0x20", UnitField(21, CONTROL, 0x20)},
      {"control side 2", UnitField(21, CONTROL, 2)},
      {"facing 4", UnitField(22, FACING, 4)},
      {"gunnery 91", UnitField(23, GUNNERY, 91)},
      {"a ship's hpMax 0", UnitField(24, HP_MAX, 0)},
      {"a base's hpMax -1", UnitField(40, HP_MAX, -1)},
      {"defensive 2", UnitField(41, DEFENSIVE, 2)},
      {"more suppressed turns than turn starts", UnitField(42, SUPPRESS_TURNS, 3)},
      {"suppressed 255", Byte(80 + 320 * 42 + SUPPRESSED, 255)},
      {"empty name", Byte(80 + 320 * 25 + NAME, 0)},
      {"unterminated name", [](auto& b) { std::fill_n(b.begin() + 80 + 320 * 54 + NAME, 104, 'A'); }},
  };
  // The game is moved away from the saved one, where the turn is 2, so a refused load that had
  // already copied some of the file would show in Recorded().
  data.turn = 1;
  data.units[30].hp = 2;
  const std::vector<uint8_t> before = Recorded();
  for (const Crafted& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the good bytes again, so only its own fault can cause the refusal.
    std::vector<uint8_t> bytes = good;
    c.craft(bytes);
    folder.Write("Pelloran.dat", bytes);
    shown.clear();
    EXPECT_EQ(Load(1), SlotResult::Failed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ロード失敗"_sj);
    EXPECT_EQ(Recorded(), before);
  }
}

TEST_F(SaveSlots, ValuesAtTheEdgesOfTheirRangesLoad) {
  ASSERT_EQ(Save(1), SlotResult::Done);
  std::vector<uint8_t> bytes = folder.Read("Pelloran.dat");
  PutInt(bytes, 0, LAST_TURN + 1);  // saved on the result board
  // The state is not in the file, so it is set on the live game before the load. Without it the
  // verdict's turn is refused, as the crafted cases show.
  data.gameState = STATE_ENDED;
  UnitField(42, SUPPRESS_TURNS, 2)(bytes);
  bytes[80 + 320 * 42 + SUPPRESSED] = 1;
  UnitField(3, CONTROL, CONTROL_CPU | CONTROL_ACTED)(bytes);
  UnitField(3, FACING, 3)(bytes);
  UnitField(50, HP_MAX, 0)(bytes);  // an aircraft-type marker has no durability
  // Both coordinates take the same parking value; two different ones are refused as mixed parking.
  UnitField(50, X, PARK_AIRCRAFT)(bytes);
  UnitField(50, Y, PARK_AIRCRAFT)(bytes);
  // Column 16 is the last that loads, as 17 is refused above. Movement 8 against 9, chit row 9
  // against 10 and facing 3 against 4 make the same kind of pair.
  UnitField(1, X, 16)(bytes);
  UnitField(2, MOVEMENT, 8)(bytes);
  UnitField(1, Y, 0)(bytes);
  UnitField(2, CHIT_COUNT, 2)(bytes);
  UnitField(2, CHIT_2, 9)(bytes);
  UnitField(4, AA_DICE, -1)(bytes);
  UnitField(6, CAMP, CAMP_REBEL)(bytes);
  UnitField(6, STATUS, STATUS_LEAVING)(bytes);
  // 103 letters and the closing zero just fill the 104-byte name; 104 letters with no zero are
  // refused.
  std::fill_n(bytes.begin() + 80 + NAME, 103, 'A');
  bytes[80 + NAME + 103] = 0;
  folder.Write("Pelloran.dat", bytes);
  ASSERT_EQ(Load(1), SlotResult::Done);
  // The values come back exactly as written, so the load does not pull any of them into range.
  EXPECT_EQ(Recorded(), bytes);
}

TEST_F(SaveSlots, AFailedWriteKeepsTheOldSlotAndSaysSo) {
  ASSERT_EQ(Save(1), SlotResult::Done);
  const std::vector<uint8_t> old = folder.Read("Pelloran.dat");
  // Makes the new save differ from the old one, so an overwritten slot could not pass for a kept
  // one.
  data.vpJapan = 99;
  // The temporary file lands on a full disk.
  std::filesystem::create_symlink("/dev/full", folder.path() / "Pelloran.dat.tmp");
  shown.clear();
  EXPECT_EQ(Save(1), SlotResult::Failed);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "セーブ失敗"_sj);
  EXPECT_EQ(folder.Read("Pelloran.dat"), old);
  // symlink_status looks at the link itself and not at /dev/full behind it, so this checks that
  // the temporary name is gone from the folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() / "Pelloran.dat.tmp")));
}

}  // namespace
