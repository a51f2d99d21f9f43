/*
 * Gives the process one temporary folder of its own and writes input files into it, for readers
 * that take a path instead of bytes.
 */
#include "fuzz/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fuzz/readers.h"

namespace fuzz {

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kaelmoor-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so the path returned below is the folder
    // really made.
    Require(::mkdtemp(pattern.data()) != nullptr, "the scratch folder can be made");
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

void WriteScratchFile(const std::filesystem::path& relative, std::span<const uint8_t> bytes) {
  const std::filesystem::path path = ScratchFolder() / relative;
  std::filesystem::create_directories(path.parent_path());
  // Truncation matters because a path may be written again: a shorter input must not keep the tail
  // of a longer one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "the scratch file can be written");
}

}  // namespace fuzz
