#pragma once
// Reads a whole game file (a name as the game writes it, see game_path.h)
// into memory, refusing files beyond a size limit.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct GameFile {
  bool found = false;                         // a regular file of that name exists
  std::optional<std::vector<uint8_t>> bytes;  // its content, when it could be read whole
  std::string error;                          // why there are no bytes
};

GameFile ReadGameFile(std::string_view gamePath, size_t maxBytes, const std::filesystem::path& folder = ".");

// What decode (bytes, error) → std::optional<T> makes of the file; on
// failure *error says why, after the file's name when the file was there.
template <typename Decode>
auto DecodeGameFile(std::string_view gamePath, size_t maxBytes, const std::filesystem::path& folder,
                    std::string* error, Decode decode) -> decltype(decode(std::span<const uint8_t>(), error)) {
  GameFile file = ReadGameFile(gamePath, maxBytes, folder);
  if (!file.bytes) {
    if (error) *error = file.error;
    return std::nullopt;
  }
  auto decoded = decode(std::span<const uint8_t>(*file.bytes), error);
  if (!decoded && error) *error = std::string(gamePath) + ": " + *error;
  return decoded;
}

}  // namespace platform
