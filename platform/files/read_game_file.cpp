/*
 * Resolves a game path, checks the file's size against the limit before taking any memory, then
 * reads it in one go; each failure returns early with a reason and no bytes.
 */
#include "platform/files/read_game_file.h"

#include <fstream>
#include <new>
#include <system_error>

#include "platform/files/game_path.h"

namespace platform {

GameFile ReadGameFile(std::string_view gamePath, size_t maxBytes, const std::filesystem::path& folder) {
  GameFile file;
  std::filesystem::path path = ResolveGamePath(gamePath, folder);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    file.error = "no such file: " + path.string();
    return file;
  }
  // Set before the later checks, so a file that is too large or unreadable still counts as found.
  file.found = true;
  uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    file.error = "cannot read " + path.string() + ": " + error.message();
    return file;
  }
  if (size > maxBytes) {
    file.error = "file too large: " + path.string();
    return file;
  }
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    file.error = "out of memory for " + path.string();
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  // A file that shrank since it was measured fails the read, one that grew fails the peek; an
  // empty file passes.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
      in.peek() != std::ifstream::traits_type::eof()) {
    file.error = "cannot read " + path.string();
    return file;
  }
  file.bytes = std::move(bytes);
  return file;
}

}  // namespace platform
