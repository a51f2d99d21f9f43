/*
 * Runs a headless game, formats its log and final state, and passes each text to
 * CompareWithStored, which reports a mismatch by its first differing line. A mismatch is a
 * non-fatal failure, so both texts are checked and the game still goes back to the caller.
 */
#include "golden_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

std::string GoldenPath(const std::string& file) { return std::string(KAELMOOR_GOLDEN_DIR) + "/" + file; }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first line where the texts differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "no difference";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(line) + "\n  stored: " + (moreA ? lineA : "<end>") +
             "\n  played: " + (moreB ? lineB : "<end>");
  }
}

}  // namespace

void CompareWithStored(const std::string& file, const std::string& played) {
  const std::string path = GoldenPath(file);
  // Presence alone counts: even an empty value rewrites the file and skips the check.
  if (std::getenv("KAELMOOR_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << played;
    return;
  }
  const std::string stored = ReadFile(path);
  EXPECT_TRUE(stored == played) << file << " differs at " << FirstDifference(stored, played);
}

std::unique_ptr<headless::HeadlessGame> PlayGolden(const std::string& name, headless::GameOptions options) {
  auto game = std::make_unique<headless::HeadlessGame>(std::move(options));
  game->Run();
  CompareWithStored(name + ".log", headless::FormatLog(*game));
  CompareWithStored(name + ".units", headless::FormatFinalState(game->Data()));
  return game;
}

}  // namespace testing_support
