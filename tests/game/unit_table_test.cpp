// The unit record as a file format, the grids, and the CP932 texts.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>

#include "game/cp932_literal.h"
#include "game/game_data.h"
#include "game/grid.h"
#include "game/names.h"
#include "game/order_of_battle.h"

namespace {

using namespace game;

// Stops at the first zero byte, so it suits only terminated text. Without the cast to unsigned
// char, a CP932 lead byte such as 0x90 could be sign-extended and print as ffffff90, cut to "ff"
// by the three-byte buffer.
std::string Hex(const char* bytes) {
  std::string out;
  char pair[3];
  for (const char* p = bytes; *p; ++p) {
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(*p));
    out += pair;
  }
  return out;
}

TEST(UnitTable, NamesAreCp932Bytes) {
  GameData data;
  BuildOrderOfBattle(data);
  EXPECT_EQ(Hex(data.units[19].name.data()), "90d48fe9814589c189ea");  // 赤城・加賀
  EXPECT_EQ(Hex(data.units[54].name.data()), "826182508256");          // Ｂ１７
  // Plain ASCII, one byte a letter, unlike the full-width name above, which takes two bytes for
  // each of its three characters.
  EXPECT_STREQ(data.units[48].name.data(), "F4F");
  EXPECT_EQ(Hex(SIDE_NAMES[1]), "98418d878c52");                         // 連合軍
  EXPECT_EQ(Hex(CLASS_NAMES[0]), "82508b898d609870");                    // １級港湾
}

// Every entry of the compile-time table agrees with the system's iconv.
TEST(UnitTable, Cp932TableAgreesWithIconv) {
  // The byte order is named so that a char32_t can be passed as it lies in memory on a
  // little-endian machine.
  iconv_t cd = iconv_open("CP932", "UTF-32LE");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int checked = 0;
  for (const cp932_detail::Mapping& m : cp932_detail::kTable) {
    char32_t in[1] = {m.codePoint};
    char out[4];
    char* inPtr = reinterpret_cast<char*>(in);
    char* outPtr = out;
    size_t inLeft = sizeof in, outLeft = sizeof out;
    // Puts the converter back in its initial state, so no entry depends on the one before.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<size_t>(-1)) << std::hex << static_cast<uint32_t>(m.codePoint);
    // iconv has moved outPtr past what it wrote, which gives the length. Two bytes are joined lead
    // byte first, as the table stores them: 90 d4 becomes 0x90d4.
    unsigned code = outPtr - out == 1 ? static_cast<unsigned char>(out[0])
                                      : static_cast<unsigned char>(out[0]) << 8 | static_cast<unsigned char>(out[1]);
    ASSERT_EQ(code, m.code) << std::hex << static_cast<uint32_t>(m.codePoint);
    ++checked;
  }
  iconv_close(cd);
  // Keeps an empty or cut-down table from passing with few or no comparisons.
  EXPECT_GT(checked, 7000);
  EXPECT_EQ(Hex("\\"_sj), "5c");  // the backslash stays a backslash
}

TEST(UnitTable, EveryReservedByteIsZeroAfterANewGame) {
  GameData data;
  // A reserved byte that BuildOrderOfBattle fails to write would still hold 0xA5 and be caught
  // below.
  for (Unit& unit : data.units) std::memset(&unit, 0xA5, sizeof unit);  // an earlier game's leftovers
  BuildOrderOfBattle(data);
  for (const Unit& unit : data.units) {
    for (uint8_t b : unit.reserved1) EXPECT_EQ(b, 0);
    for (uint8_t b : unit.reserved2) EXPECT_EQ(b, 0);
    for (uint8_t b : unit.reserved3) EXPECT_EQ(b, 0);
    for (int32_t v : unit.reservedA) EXPECT_EQ(v, 0);
    for (int32_t v : unit.reservedC) EXPECT_EQ(v, 0);
    EXPECT_EQ(unit.reservedB, 0);
    EXPECT_EQ(unit.reservedD, 0);
    size_t length = std::strlen(unit.name.data());
    // The bytes behind the terminator count as well, since the whole name field belongs to the
    // record.
    for (size_t i = length; i < unit.name.size(); ++i) ASSERT_EQ(unit.name[i], 0) << unit.index;
    // With the next two checks this makes control, camp, side and owner equal: at the start
    // control holds the bare side number with no other flag set.
    EXPECT_EQ(static_cast<int32_t>(unit.control), unit.camp);
    EXPECT_EQ(unit.camp, unit.side);
    EXPECT_EQ(unit.side, unit.owner);
  }
}

TEST(Grid, CellsAreRowMajorAndFillAndCopyKeepTheEdge) {
  // The index is y * 17 + x: 15 * 17 + 1 = 256, and with the coordinates swapped 1 * 17 + 15 = 32.
  EXPECT_EQ(CellIndex(1, 15), 256);
  EXPECT_EQ(CellIndex(15, 1), 32);
  EXPECT_EQ(TERRAIN[CellIndex(0, 5)], 0);
  EXPECT_EQ(TERRAIN[CellIndex(16, 16)], 0);
  EXPECT_EQ(TERRAIN[CellIndex(1, 1)], 1);

  Grid grid;
  // A value FillGrid is not asked to write, so the untouched edge can be recognised.
  grid.fill(-7);
  FillGrid(grid, GRID_BLOCKED);
  for (int y = 0; y < BOARD_SIZE; ++y)
    for (int x = 0; x < BOARD_SIZE; ++x) {
      bool edge = x == 0 || y == 0 || x == 16 || y == 16;
      ASSERT_EQ(grid[CellIndex(x, y)], edge ? -7 : GRID_BLOCKED) << x << "," << y;
    }

  Grid source;
  // Each cell holds its own index, so a copied cell also tells where it came from: (8, 8) must
  // hold 144. Had the edge been copied, (16, 8) would hold 152 instead of 5.
  for (int i = 0; i < static_cast<int>(source.size()); ++i) source[i] = i;
  Grid destination;
  destination.fill(5);
  CopyGrid(source, destination);
  EXPECT_EQ(destination[CellIndex(0, 0)], 5);
  EXPECT_EQ(destination[CellIndex(16, 8)], 5);
  EXPECT_EQ(destination[CellIndex(8, 8)], CellIndex(8, 8));
}

}  // namespace
