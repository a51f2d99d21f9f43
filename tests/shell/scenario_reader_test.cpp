/*
 * Runs the scenario reader on small files written to a fresh folder and checks the tables it
 * fills. A scenario text places groups, and the ship files under ShipData then add ships to groups
 * and entries to ships. The fixture's Parse reads the text and hands it to the parser with a
 * recording sink, so the tests can also check which messages came and in what order.
 */
#include "shell/core/scenario_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/cp932_literal.h"
#include "platform/text/cp932.h"
#include "save_test_folder.h"

namespace {

using namespace game;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

template <std::size_t N>
std::string Text(const std::array<char, N>& field) {
  return field.data();  // every field ends in a NUL
}

class ScenarioReader : public ::testing::Test {
 protected:
  // scenario: the game's name of the file (CP932).
  void Parse(const std::string& scenario) {
    // A missing file fails here, but ASSERT_TRUE only leaves this helper; the calling test goes on
    // with unfilled tables. An empty file passes, since the optional then holds an empty text.
    std::optional<std::string> text = shell::ReadScenarioText(scenario);
    ASSERT_TRUE(text);
    shell::ParseScenario(tables, random, *text, scenario, sink);
  }
  void Parse(const std::filesystem::path& scenario) { Parse(scenario.string()); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const auto& [text, caption] : shown) out.push_back(caption);
    return out;
  }

  testing_support::TestFolder folder;
  shell::ScenarioTables tables;
  CRandom random;
  std::vector<std::pair<std::string, std::string>> shown;
  // Copies both strings, so the checks after Parse do not depend on the parser's buffers; first is
  // the text, second the caption.
  shell::MessageSink sink = [this](const char* text, const char* caption) { shown.emplace_back(text, caption); };
};

const std::string A = "あ"_sj;  // one double-byte character

TEST_F(ScenarioReader, ReadsGroupsShipsAndEntriesWithEveryFieldBounded) {
  std::filesystem::create_directory(folder.path() / "ShipData");
  // Fields run 11, group, name2, name, x, y. The record for group 8 overruns both names, and its y
  // is too large for 32 bits, so it must end at INT_MAX.
  folder.Write("scen.snr", "11,3," + std::string("第二艦隊"_sj) + ",x," + "5,7,\n" +  // group 3
                               "11,30,a,b,1,1,\n4,2,a,b,1,1,\n" +                     // no such group; not kind 11
                               "11,8," + Repeat(A, 30) + ",b" + Repeat(A, 30) + ",-3,99999999999,\n" +
                               "11,1");                                                // incomplete: ignored
  // Fields are group, type, name. Group 30 does not exist and the lone 3 lacks fields, so group 3
  // keeps two ships.
  std::string ships = "3,BB," + std::string("大和"_sj) + "\n3,CA," + Repeat("z", 80) + "\n30,BB,far\n3\n";
  // One ship more than a group holds, separated by spaces instead of newlines: s0 to s19 stay, s20
  // is dropped.
  for (int i = 0; i < 21; ++i) ships += "5,CA,s" + std::to_string(i) + " ";
  folder.Write("ShipData/j11.dat", ships);
  // The third field names the ship that gets the entry. The leading 1 is not its group, as s0 sits
  // in group 5. No ship is called nobody, and of the eleven entries for s0 the last finds no room.
  std::string entries = "1,a,nobody,b,1,2,3,4\n1,a," + std::string("大和"_sj) + "\n";
  for (int i = 0; i < 11; ++i) entries += "1," + Repeat("f", 70) + ",s0,second,1,-2,3," + std::to_string(i) + "\n";
  folder.Write("ShipData/jp11.dat", entries);

  // Must be taken before Parse: replaying two draws from this state and comparing shows that
  // parsing draws exactly twice.
  uint32_t seed = random.state();
  Parse(folder.path() / "scen.snr");

  CRandom twoDraws;
  twoDraws.srand(seed);
  twoDraws.rand();
  twoDraws.rand();
  EXPECT_EQ(random.state(), twoDraws.state());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Quillamorダイアログボックス100"_sj, "Quillamorダイアログボックス200"_sj,
                                                  "Quillamorダイアログボックス500"_sj, "Quillamorダイアログボックス1000"_sj,
                                                  "Quillamorダイアログボックス600"_sj, "Quillamorダイアログボックス"_sj,
                                                  "Quillamorダイアログボックス"_sj}));
  // The message shows the name with a backslash, yet the ships checked below come from
  // ShipData/j11.dat on disk.
  EXPECT_EQ(shown[2].first, (folder.path() / "ShipData\\j11.dat").string());

  const shell::ScenarioGroup& g3 = tables.groups[3];
  EXPECT_EQ(g3.placed, 1);
  EXPECT_EQ(g3.side, 0);
  EXPECT_EQ(Text(g3.name2), "第二艦隊"_sj);
  EXPECT_EQ((std::pair{g3.x, g3.y}), (std::pair{5, 7}));
  const shell::ScenarioGroup& g8 = tables.groups[8];
  EXPECT_EQ(g8.side, 1);
  EXPECT_EQ(Text(g8.name2), Repeat(A, 19));       // 38 bytes: a 20th character would not fit
  EXPECT_EQ(Text(g8.name), std::string("b").append(Repeat(A, 19)));  // 39 bytes
  EXPECT_EQ((std::pair{g8.x, g8.y}), (std::pair{-3, INT_MAX}));
  EXPECT_EQ(tables.groups[1].placed, 0);

  ASSERT_EQ(g3.shipCount, 2);
  EXPECT_EQ(Text(g3.ships[0].name), "大和"_sj);
  EXPECT_EQ(Text(g3.ships[1].name), Repeat("z", 51));
  EXPECT_EQ(g3.ships[0].inUse, 1);
  EXPECT_EQ(g3.ships[0].typeIndex, 0);  // no ship types: every name answers their count
  EXPECT_EQ(g3.ships[0].heavyType, 0);
  EXPECT_EQ(tables.groups[5].shipCount, 20);
  EXPECT_EQ(Text(tables.groups[5].ships[19].name), "s19");

  const shell::ScenarioShip& s0 = tables.groups[5].ships[0];
  ASSERT_EQ(s0.entryCount, 10);
  EXPECT_EQ(s0.entries[9].values, (std::array<int32_t, 4>{1, -2, 3, 9}));
  EXPECT_EQ(Text(s0.entries[0].firstText), Repeat("f", 49));
  EXPECT_EQ(Text(s0.entries[0].secondText), "second");
  EXPECT_EQ(g3.ships[0].entryCount, 0);  // its one word had too few fields
}

// No ShipData folder is made here, so neither ship file can be opened.
TEST_F(ScenarioReader, MissingShipFilesAreReportedAndTheGroupsStillRead) {
  folder.Write("scen.snr", "11,2,a,b,3,4,");
  Parse(folder.path() / "scen.snr");
  std::vector<std::string> texts;
  for (const auto& [text, caption] : shown) texts.push_back(text);
  EXPECT_EQ(texts[4], "失敗"_sj);
  EXPECT_EQ(shown[4].second, "Quillamorダイアログボックス"_sj);
  EXPECT_EQ(texts.back(), "失敗100"_sj);
  EXPECT_EQ(tables.groups[2].placed, 1);
  for (const auto& group : tables.groups) EXPECT_EQ(group.shipCount, 0);
}

// The folder must not be appended twice, as in ShipData/ShipData. The scenario is empty, so the
// ship also shows that a group takes ships without having been placed.
TEST_F(ScenarioReader, AScenarioInsideShipDataReadsThatFolder) {
  std::filesystem::create_directory(folder.path() / "ShipData");
  folder.Write("ShipData/scen.snr", "");
  folder.Write("ShipData/j11.dat", "0,BB,kongo");
  Parse(folder.path() / "ShipData" / "scen.snr");
  EXPECT_EQ(shown[2].first, (folder.path() / "ShipData/j11.dat").string());
  EXPECT_EQ(tables.groups[0].shipCount, 1);
}

TEST_F(ScenarioReader, ABackslashTrailByteInTheFileNameIsNoSeparator) {
  // "表" is 0x95 0x5C in CP932, and the game names its files in CP932.
  std::filesystem::create_directory(folder.path() / "ShipData");
  folder.Write("表.snr", "");
  folder.Write("ShipData/j11.dat", "4,CA,mogami");
  // The file on disk has the UTF-8 name, while the reader gets the whole path in CP932. Taking the
  // byte 0x5C for a separator would look for ShipData in the wrong place and cut the title to
  // ".snr".
  std::string path = platform::Utf8ToCp932((folder.path() / "表.snr").string());
  Parse(path);
  EXPECT_EQ(tables.groups[4].shipCount, 1);
  EXPECT_EQ(shell::ScenarioWindowTitle(path), "Quillamorエジタ[表.snr]"_sj);
}

TEST_F(ScenarioReader, TheTextStopsAtItsLimitOrANul) {
  folder.Write("big.snr", Repeat("x", 70000));
  // The explicit length 5 keeps the NUL and "cd" in the file; without it the string would end at
  // "ab" and the check would prove nothing.
  folder.Write("nul.snr", std::string("ab\0cd", 5));
  EXPECT_EQ(shell::ReadScenarioText((folder.path() / "big.snr").string())->size(), shell::SCENARIO_TEXT_LIMIT);
  EXPECT_EQ(*shell::ReadScenarioText((folder.path() / "nul.snr").string()), "ab");
  EXPECT_EQ(shell::ReadScenarioText((folder.path() / "none.snr").string()), std::nullopt);
  EXPECT_EQ(shell::ScenarioWindowTitle((folder.path() / "big.snr").string()), "Quillamorエジタ[big.snr]"_sj);
}

}  // namespace
