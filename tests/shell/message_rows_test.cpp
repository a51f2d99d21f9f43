/*
 * Checks how message text is cut into two rows of at most 60 and 40 bytes and how a caption is cut
 * to 99 bytes, with double-byte characters kept whole at each limit.
 */
#include "shell/message_rows.h"

#include <gtest/gtest.h>

#include "game/cp932_literal.h"

namespace {

using game::operator""_sj;

std::string Ascii(std::size_t count) { return std::string(count, 'a'); }

TEST(MessageRows, SplitAtByteSixtyWithoutCuttingACharacter) {
  const std::string hyo = "表"_sj;  // 0x95 0x5C
  const std::string equals = "＝"_sj;  // 0x81 0x81: its trail byte looks like a lead byte
  // Sixty bytes in which lead and trail look alike. Looking at the last byte alone cannot tell
  // whether a character is cut there; its position counted from the start can.
  std::string thirtyEquals;
  for (int i = 0; i < 30; ++i) thirtyEquals += equals;
  struct Case {
    const char* what;
    std::string text;
    std::string first;
    std::string second;
  } cases[] = {
      {"empty", "", "", ""},
      {"sixty bytes fit the first row", Ascii(60), Ascii(60), ""},
      {"the 61st byte opens the second row", Ascii(61), Ascii(60), "a"},
      {"a character on bytes 59 and 60 moves whole", Ascii(59) + hyo + "b", Ascii(59), hyo + "b"},
      {"thirty double-byte characters fill the first row", thirtyEquals + "x", thirtyEquals, "x"},
      {"only the first 100 bytes are shown", Ascii(120), Ascii(60), Ascii(40)},
      {"a character that byte 100 would cut is dropped", Ascii(99) + hyo, Ascii(60), Ascii(39)},
  };
  // With 99 letters and a double-byte character the text is 101 bytes; the character would
  // straddle the limit of 100, so 99 bytes remain, split 60 and 39.
  for (const Case& c : cases) {
    shell::MessageRows rows = shell::SplitMessageRows(c.text.c_str());
    EXPECT_EQ(rows.first, c.first) << c.what;
    EXPECT_EQ(rows.second, c.second) << c.what;
  }
  // A null text counts as an empty one.
  EXPECT_EQ(shell::SplitMessageRows(nullptr).first, "");
}

TEST(MessageRows, CaptionKeepsAtMost99BytesOfWholeCharacters) {
  EXPECT_EQ(shell::BoundedCaption("ターン開始"_sj), "ターン開始"_sj);
  EXPECT_EQ(shell::BoundedCaption(Ascii(120).c_str()), Ascii(99));
  // 98 + 2 = 100 bytes is one too many, so the whole character goes and 98 bytes stay.
  EXPECT_EQ(shell::BoundedCaption((Ascii(98) + "表"_sj).c_str()), Ascii(98));
}

}  // namespace
