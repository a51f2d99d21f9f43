/*
 * Checks how a game path written with backslashes or in another letter case is resolved against a
 * real folder tree, built for each test in the temporary directory and removed after it.
 */
#include "platform/files/game_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/text/cp932.h"

namespace {

namespace fs = std::filesystem;

class GamePathTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("game_path_test_" + std::to_string(getpid()));
    fs::create_directories(folder_ / "Data");
    std::ofstream(folder_ / "Data" / "back.BMP") << "x";
    fs::create_directories(folder_ / "表");
    std::ofstream(folder_ / "表" / "a.txt") << "x";
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(GamePathTest, BackslashesAndAnyCaseFindTheFile) {
  EXPECT_EQ(platform::ResolveGamePath("data\\Back.bmp", folder_), folder_ / "Data" / "back.BMP");
  EXPECT_EQ(platform::ResolveGamePath("DATA/BACK.BMP", folder_), folder_ / "Data" / "back.BMP");
}

TEST_F(GamePathTest, ABackslashTrailByteIsNoFolderSeparator) {
  // In CP932 this folder name is the two bytes 0x95 0x5C, and 0x5C alone is the backslash, so a
  // split byte by byte would cut the character in half.
  std::string path = platform::Utf8ToCp932("表\\A.TXT");
  EXPECT_EQ(platform::ResolveGamePath(path, folder_), folder_ / "表" / "a.txt");
}

TEST_F(GamePathTest, AMissingFileKeepsTheNamesAsWritten) {
  EXPECT_EQ(platform::ResolveGamePath("data\\Pelloran.dat", folder_), folder_ / "Data" / "Pelloran.dat");
  EXPECT_EQ(platform::ResolveGamePath("Pelloran.dat", folder_), folder_ / "Pelloran.dat");
}

}  // namespace
