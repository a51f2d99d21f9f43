// Every reader of outside input takes every seed of its fuzz target and every
// input a fuzzing run once found faulty (kept in fixtures/fuzz_regressions/
// <reader>/ once mended): none may crash, hang, leak or give an answer that
// does not hold together.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/readers.h"

namespace {

const std::filesystem::path TESTS_DIR = KAELMOOR_TESTS_DIR;

class FuzzRegressions : public ::testing::TestWithParam<fuzz::Reader> {};

TEST_P(FuzzRegressions, EverySeedAndFindingIsRead) {
  const std::filesystem::path seeds = TESTS_DIR / "fuzz_seeds" / GetParam().name;
  const std::filesystem::path findings = TESTS_DIR / "fixtures" / "fuzz_regressions" / GetParam().name;
  ASSERT_FALSE(std::filesystem::is_empty(seeds)) << "every reader has seeds";
  for (const std::filesystem::path& folder : {seeds, findings}) {
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      // A failing reader stops the process: say first which file it had.
      std::fprintf(stderr, "%s\n", entry.path().c_str());
      GetParam().feed(bytes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegressions, ::testing::ValuesIn(fuzz::Readers().begin(), fuzz::Readers().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
