/*
 * Fills the scenario tables from a comma-separated scenario text and two ship files found relative
 * to the scenario's path. ParseScenario reads the ship list first, then the ship data, which is
 * attached to listed ships by name, and last the group records of the text itself. Malformed or
 * out-of-range records are skipped without a message, while a ship file that cannot be opened is
 * reported and the parse goes on. The tables are added to, not cleared, and their shipTypes must
 * be filled beforehand for types to be recognised.
 */
#include "shell/core/scenario_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "platform/files/game_path.h"
#include "platform/text/cp932.h"

namespace shell {
namespace {

using namespace game;

// A record's pieces are its record number, the group, name2, name, x and y.
constexpr std::size_t SCENARIO_RECORD_PIECES = 6;
constexpr int32_t SCENARIO_GROUP_RECORD = 11;
// The lowest field counts that keep the indexing below in bounds: fields[2] for a ship list word,
// fields[7] for a ship data word.
constexpr std::size_t SHIP_LIST_FIELDS = 3;
constexpr std::size_t SHIP_DATA_FIELDS = 8;
// A ship type of a class above this one is heavy.
constexpr int32_t LAST_LIGHT_CLASS = 6;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// text cut at every comma; consecutive commas give empty pieces.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  // The pieces are views into text, which must outlive them. "A,,B" gives "A", "" and "B", and an
  // empty text gives one empty piece.
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t comma = text.find(',', start);
    // Without a further comma the length wraps to a huge number, which substr cuts to the rest of
    // the text.
    pieces.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

// Runs of white space give no empty words, unlike the commas above. A record in the ship files is
// one word, so no field of it can contain a space.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// A decimal number as atoi reads it (leading white space, a sign, digits up
// to the first other character), held to the range of int32.
int32_t ReadDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  int64_t value = 0;
  // The cap is one past the int32 maximum so that "-2147483648" keeps its value; "9999999999"
  // stops at 2147483648 and the clamp below makes it 2147483647. Capping at each digit also keeps
  // the int64 from overflowing.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{std::numeric_limits<int32_t>::max()} + 1);
  value = negative ? -value : value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Copies text into field, NUL-terminated, cut before the field's last byte
// and never inside a double-byte character.
template <std::size_t N>
void CopyText(std::array<char, N>& field, std::string_view text) {
  field.fill('\0');
  std::copy_n(text.begin(), platform::Cp932PrefixLength(text, N - 1), field.begin());
}

// A field without a NUL gives all its 52 bytes.
std::string_view FieldText(const std::array<char, 52>& field) {
  return {field.data(), static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin())};
}

struct SplitPath {
  std::string folder;  // drive and folder, with the closing separator
  std::string fileName;
};

// Cut after the last separator; the trail byte of a double-byte character
// may be a backslash and is no separator.
SplitPath Split(const std::string& path) {
  // For "D:\Maps\s1.txt" cut goes from 2 to 3 to 8, which gives "D:\Maps\" and "s1.txt". A path
  // with neither drive nor separator has an empty folder.
  std::size_t cut = path.size() >= 2 && path[1] == ':' ? 2 : 0;  // "C:name"
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (platform::IsCp932LeadByte(static_cast<unsigned char>(path[i]))) ++i;
    else if (IsSeparator(path[i])) cut = i + 1;
  }
  return {path.substr(0, cut), path.substr(cut)};
}

// "ShipData\<prefix>11.dat" beside the scenario, or in its folder when that
// already is a "ShipData" folder.
std::string ShipFilePath(const std::string& folder, const char* prefix) {
  // The match is case-sensitive and may lie anywhere in the folder. With prefix "j", "Maps\" leads
  // to "Maps\ShipData\j11.dat" and "ShipData\" to "ShipData\j11.dat".
  bool inShipData = folder.find("ShipData\\") != std::string::npos || folder.find("ShipData/") != std::string::npos;
  return folder + (inShipData ? "" : "ShipData\\") + prefix + std::to_string(11) + ".dat";
}

// The whole of a file named the game's way (CP932, '\' between folders);
// nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  // An empty file gives an empty string, so callers can tell it from one that did not open.
  std::ifstream in(platform::ResolveGamePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> ReadScenarioText(const std::string& path) {
  std::optional<std::string> text;
  if (std::FILE* file = std::fopen(platform::ResolveGamePath(path).c_str(), "rb")) {
    // Text beyond SCENARIO_TEXT_LIMIT bytes is dropped without notice, and so is everything from
    // the first NUL on. A read error gives nothing rather than a partial text.
    std::string bytes(SCENARIO_TEXT_LIMIT, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    if (!std::ferror(file)) text = bytes.substr(0, bytes.find('\0'));
    std::fclose(file);
  }
  return text;
}

std::string ScenarioWindowTitle(const std::string& path) {
  return FormatText("Quillamorエジタ[%s]"_sj, Split(path).fileName.c_str());
}

void ParseScenario(ScenarioTables& tables, CRandom& random, std::string_view text, const std::string& path,
                   const MessageSink& message) {
  // These two draws advance the caller's generator, so removing them would shift the numbers it
  // gives afterwards.
  random.rand();
  random.rand();
  message(path.c_str(), "Quillamorダイアログボックス100"_sj);
  std::string folder = Split(path).folder;
  message(folder.c_str(), "Quillamorダイアログボックス200"_sj);
  std::string shipList = ShipFilePath(folder, "j");
  message(shipList.c_str(), "Quillamorダイアログボックス500"_sj);
  // The list must be read before the ship data, because ReadShipSubData looks up ships by the
  // names entered here.
  ReadShipList(tables, shipList, message);
  message(folder.c_str(), "Quillamorダイアログボックス600"_sj);
  ReadShipSubData(tables, ShipFilePath(folder, "jp"), message);

  std::vector<std::string_view> pieces = SplitAtCommas(text);
  // Pieces left over at the end are ignored: 13 pieces give records at 0 and 6, and the last
  // piece, such as the empty one after a closing comma, is dropped. A skipped record still
  // advances by six, so the records stay aligned.
  for (std::size_t r = 0; r + SCENARIO_RECORD_PIECES <= pieces.size(); r += SCENARIO_RECORD_PIECES) {
    const std::string_view* p = &pieces[r];
    int32_t group = ReadDecimal(p[1]);
    if (ReadDecimal(p[0]) != SCENARIO_GROUP_RECORD || group < 0 || group >= SCENARIO_GROUP_COUNT) continue;
    ScenarioGroup& g = tables.groups[group];
    g.side = group <= LAST_JAPANESE_GROUP ? 0 : 1;
    CopyText(g.name2, p[2]);
    CopyText(g.name, p[3]);
    g.x = ReadDecimal(p[4]);
    g.y = ReadDecimal(p[5]);
    // A later record for the same group overwrites these fields but leaves the ships that the list
    // gave it.
    g.placed = 1;
  }
}

void ReadShipList(ScenarioTables& tables, const std::string& path, const MessageSink& message) {
  message(path.c_str(), "Quillamorダイアログボックス1000"_sj);
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    message("失敗"_sj, "Quillamorダイアログボックス"_sj);
    return;
  }
  for (std::string_view word : SplitWords(*text)) {
    std::vector<std::string_view> fields = SplitAtCommas(word);
    if (fields.size() < SHIP_LIST_FIELDS) continue;
    int32_t group = ReadDecimal(fields[0]);
    if (group < 0 || group >= SCENARIO_GROUP_COUNT) continue;
    ScenarioGroup& g = tables.groups[group];
    // Ships beyond the group's capacity are dropped. shipCount carries on from its earlier value,
    // so reading a second list into the same tables appends.
    if (g.shipCount >= SCENARIO_SHIPS_PER_GROUP) continue;
    ScenarioShip& ship = g.ships[g.shipCount];
    CopyText(ship.name, fields[2]);
    ship.typeIndex = FindShipType(tables, fields[1]);
    ship.inUse = 1;
    // FindShipType returns the table's size for an unknown name, so this test must come before the
    // lookup. Such a ship is still listed, as not heavy; class 6 gives 0 and class 7 gives 1.
    bool known = ship.typeIndex < static_cast<int32_t>(tables.shipTypes.size());
    ship.heavyType = known && tables.shipTypes[ship.typeIndex].classValue > LAST_LIGHT_CLASS ? 1 : 0;
    ++g.shipCount;
  }
}

void ReadShipSubData(ScenarioTables& tables, const std::string& path, const MessageSink& message) {
  message(path.c_str(), "Quillamorダイアログボックス"_sj);
  message(path.c_str(), "Quillamorダイアログボックス"_sj);
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    message("失敗100"_sj, "Quillamorダイアログボックス"_sj);
    return;
  }
  for (std::string_view word : SplitWords(*text)) {
    std::vector<std::string_view> fields = SplitAtCommas(word);
    int32_t group = 0, index = 0;
    // The size test comes first because the lookup already reads fields[2]. Data for a ship that
    // is not in the list is dropped.
    if (fields.size() < SHIP_DATA_FIELDS || !FindShipRecord(tables, fields[2], group, index)) continue;
    ScenarioShip& ship = tables.groups[group].ships[index];
    if (ship.entryCount >= SHIP_DATA_ENTRIES_PER_SHIP) continue;
    ShipDataEntry& entry = ship.entries[ship.entryCount];
    for (int v = 0; v < 4; ++v) entry.values[v] = ReadDecimal(fields[4 + v]);
    CopyText(entry.firstText, fields[1]);
    CopyText(entry.secondText, fields[3]);
    ++ship.entryCount;
  }
}

// Searches the groups in order and takes the first match, so of two ships with the same name only
// the earlier one receives data. The out parameters are left alone when nothing matches.
bool FindShipRecord(const ScenarioTables& tables, std::string_view name, int32_t& groupOut, int32_t& indexOut) {
  for (int32_t g = 0; g < SCENARIO_GROUP_COUNT; ++g) {
    const ScenarioGroup& group = tables.groups[g];
    for (int32_t s = 0; s < group.shipCount; ++s) {
      if (FieldText(group.ships[s].name) == name) {
        groupOut = g;
        indexOut = s;
        return true;
      }
    }
  }
  return false;
}

// An unknown name gives the number of types, one past the last valid index; callers must compare
// before indexing.
int32_t FindShipType(const ScenarioTables& tables, std::string_view name) {
  auto found = std::find_if(tables.shipTypes.begin(), tables.shipTypes.end(),
                            [&](const ShipType& type) { return type.name == name; });
  return static_cast<int32_t>(found - tables.shipTypes.begin());
}

}  // namespace shell
