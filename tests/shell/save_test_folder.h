#pragma once
// A fresh, empty folder of its own in the temporary folder, named after the
// test (or as given) and removed with everything in it when it goes, however
// the test ends; the save and scenario tests keep their files in it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

class TestFolder {
 public:
  explicit TestFolder(const std::string& name = CurrentTestName()) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("kaelmoor-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::filesystem::filesystem_error("mkdtemp", pattern, {errno, std::generic_category()});
    path_ = pattern;
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::vector<uint8_t> Read(const std::string& file) const {
    std::ifstream in(path_ / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(path_ / file, std::ios::binary) << text;
  }
  void Write(const std::string& file, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path_ / file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  // "Suite.Name" of the running test, with no folder separators.
  static std::string CurrentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    return name;
  }

  std::filesystem::path path_;
};

// Runs the test inside folder, as the game runs in its own folder.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    // The game folder's data/ serves the scene's models and pictures there too.
    if (std::filesystem::exists(previous_ / "data") && !std::filesystem::exists(folder / "data"))
      std::filesystem::create_directory_symlink(previous_ / "data", folder / "data");
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

// A game folder as the current folder of the test, its files linked into a
// fresh folder (its folders copied) so that the slots the test writes go away
// with it; the game folder's own slots are left out.
class InGameFolderCopy {
 public:
  explicit InGameFolderCopy(const std::filesystem::path& gameFolder) : home_(std::filesystem::current_path()) {
    for (const auto& entry : std::filesystem::directory_iterator(gameFolder)) {
      const std::filesystem::path target = folder.path() / entry.path().filename();
      const std::string name = entry.path().filename().string();
      if (entry.is_directory())
        std::filesystem::copy(entry.path(), target, std::filesystem::copy_options::recursive);
      else if (!(name.starts_with("Pelloran") && name.ends_with(".dat")))
        std::filesystem::create_symlink(entry.path(), target);
    }
    std::filesystem::current_path(folder.path());
  }
  ~InGameFolderCopy() { std::filesystem::current_path(home_); }
  InGameFolderCopy(const InGameFolderCopy&) = delete;
  InGameFolderCopy& operator=(const InGameFolderCopy&) = delete;

  TestFolder folder;

 private:
  std::filesystem::path home_;
};

}  // namespace testing_support
