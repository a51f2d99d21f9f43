/*
 * Follows a game from memory to the bytes of a save and back. RecordFromGame and EncodeSaveRecord
 * lead out, DecodeSaveRecord and RestoreGame lead back, and FindGameFault judges a game against
 * the campaign's bounds. The codec tests compare whole records as raw memory and then look at
 * single offsets, so a field misplaced alike in both directions still shows.
 */
#include "shell/core/save_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/game_state.h"
#include "game/new_game.h"
#include "shell/core/save_record_check.h"
#include "support/scripted_host.h"

namespace {

using shell::SAVE_RECORD_SIZE;
using shell::SaveRecord;

// A record whose every byte differs from its neighbours, reserved bytes of the
// units included, so that a field out of place shows.
SaveRecord PatternedRecord() {
  SaveRecord record;
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  for (std::size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  // The header's reserved bytes are zero here, so the comparisons do not tell whether the codec
  // carries them or writes zeros.
  record.header.reserved = {0, 0, 0};
  return record;
}

std::vector<uint8_t> RawBytes(const SaveRecord& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return {bytes, bytes + sizeof record};
}

TEST(SaveRecordCodec, WritesTheFileLayoutFieldByField) {
  static_assert(std::endian::native == std::endian::little, "the comparison below assumes it");
  SaveRecord record = PatternedRecord();
  shell::SaveBytes encoded = shell::EncodeSaveRecord(record);
  // The struct's memory can stand for the file only while it has no padding: a gap would hold
  // pattern bytes and shift all that follows.
  EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), RawBytes(record));

  SaveRecord decoded = shell::DecodeSaveRecord(encoded);
  EXPECT_EQ(RawBytes(decoded), RawBytes(record));
}

TEST(SaveRecordCodec, PlacesFieldsAtTheirOffsetsLittleEndian) {
  SaveRecord record{};
  record.header.turn = 0x04030201;
  record.header.vpAllied = -2;
  record.campaign.declinedHawaii = 0x11223344;
  record.units[54].suppressed = 0xAB;
  record.units[1].flightX = 1.0f;
  shell::SaveBytes bytes = shell::EncodeSaveRecord(record);
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(bytes[12], 0xFE);
  EXPECT_EQ(bytes[15], 0xFF);
  EXPECT_EQ(bytes[24 + 52], 0x44);
  EXPECT_EQ(bytes[24 + 55], 0x11);
  // Header and campaign take 80 bytes and a unit 320, so this is byte 80 + 17280 + 316 = 17676.
  EXPECT_EQ(bytes[80 + 54 * 320 + 316], 0xAB);
  EXPECT_EQ(bytes[80 + 320 + 8 + 3], 0x3F);  // 1.0f is 0x3F800000
  EXPECT_EQ(bytes.size(), SAVE_RECORD_SIZE);
}

// The title board's units are all zero until the first click sets up a game;
// in play they would be no game's.
TEST(SaveRecordCheck, AcceptsTheTitleBoardsBlankUnitsAndANewGame) {
  game::GameData data;
  EXPECT_FALSE(shell::FindGameFault(data, shell::CAMPAIGN_BOUNDS).has_value());
  data.gameState = game::STATE_NEW_GAME;
  EXPECT_FALSE(shell::FindGameFault(data, shell::CAMPAIGN_BOUNDS).has_value());
  // Only the state changes and the units stay zero, so it is the two together that make the fault.
  data.gameState = game::STATE_SELECT_UNIT;
  EXPECT_TRUE(shell::FindGameFault(data, shell::CAMPAIGN_BOUNDS).has_value());

  testing_support::ScriptedHost host;
  game::StartNewGame(data, host);
  EXPECT_FALSE(shell::FindGameFault(data, shell::CAMPAIGN_BOUNDS).has_value());
}

TEST(SaveRecord, RestoresOnlyTheRecordedFields) {
  game::GameData saved;
  testing_support::ScriptedHost host;
  game::StartNewGame(saved, host);
  saved.turn = 3;
  saved.phase = 7;
  saved.vpJapan = 41;
  saved.vpAllied = 17;
  saved.gunSurpriseUsed = 1;
  saved.diveBombAttempts = 2;
  saved.campaign.peaceStatus = game::PEACE_ACCEPTED;
  saved.campaign.declinedCooktown = 2;
  SaveRecord record = shell::RecordFromGame(saved);

  game::GameData data;
  data.gameState = 5;
  data.selectedUnit = 9;
  data.cursorX = 4;
  data.tickCount = 77;
  data.supplyPoints[0] = -3;
  shell::RestoreGame(data, record);
  // Taking the record again from the restored game compares all recorded fields at once, without
  // listing them.
  EXPECT_EQ(RawBytes(shell::RecordFromGame(data)), RawBytes(record));
  EXPECT_EQ(data.gameState, 5);
  EXPECT_EQ(data.selectedUnit, 9);
  EXPECT_EQ(data.cursorX, 4);
  EXPECT_EQ(data.tickCount, 77);
  EXPECT_EQ(data.supplyPoints[0], -3);
}

}  // namespace
