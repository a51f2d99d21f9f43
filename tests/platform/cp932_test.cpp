#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include "game/cp932_literal.h"

namespace {

using game::operator""_sj;

TEST(Cp932, ConvertsBothWaysIncludingBackslashTrailBytesAndNecRows) {
  // "表" is 0x95 0x5C: its trail byte is a backslash; "①" and "Ⅳ" are NEC rows.
  for (const char* utf8 : {"第1ターンが開始されます", "表示", "①Ⅳ", "A\\B", ""}) {
    std::string cp932 = platform::Utf8ToCp932(utf8);
    EXPECT_EQ(platform::Cp932ToUtf8(cp932), utf8);
  }
  EXPECT_EQ(platform::Utf8ToCp932("表"), "\x95\x5C");
  EXPECT_EQ(platform::Cp932ToUtf8("ターン開始"_sj), "ターン開始");
}

TEST(Cp932, ReplacesWhatCannotBeConverted) {
  // A lone lead byte at the end, an undefined byte, a character CP932 lacks.
  EXPECT_EQ(platform::Cp932ToUtf8("A\x82"), "A\xEF\xBF\xBD");
  EXPECT_EQ(platform::Cp932ToUtf8("\xA0Z"), "\xEF\xBF\xBDZ");
  EXPECT_EQ(platform::Utf8ToCp932("a😀b"), "a?b");
}

TEST(Cp932, PrefixNeverCutsADoubleByteCharacter) {
  // "ー" is 0x81 0x5B and "＝" 0x81 0x81: its trail byte looks like a lead byte.
  struct Case {
    const char* cp932;
    std::size_t maxBytes;
    std::size_t expected;
  } cases[] = {
      {"abc", 2, 2},
      {"abc", 10, 3},
      {"aー"_sj, 2, 1},
      {"aー"_sj, 3, 3},
      {"＝＝"_sj, 3, 2},
      {"＝a"_sj, 3, 3},
      {"a\x82", 5, 2},  // a lone lead byte at the end is kept as it stands
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::Cp932PrefixLength(c.cp932, c.maxBytes), c.expected) << c.cp932 << " " << c.maxBytes;
}

}  // namespace
