#pragma once
// The save files on disk: a record replaces its file only once every byte of
// it is written, and a file is read whole, up to a limit.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace shell {

enum class FileWrite {
  NotOpened,  // the temporary file could not be created; nothing changed
  Written,    // the file holds the bytes
  Failed,     // a write, flush, sync or the rename failed; the old file is unchanged
};

// Writes bytes into "<target>.tmp", makes them durable and renames the
// temporary file over target; on failure the temporary file is removed.
FileWrite ReplaceFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);

enum class FileRead { NotOpened, Read, Failed };

// The file's whole content when it has at most limit bytes; a longer file
// gives limit + 1 bytes, so that it shows as too long.
FileRead ReadFileUpTo(const std::filesystem::path& path, std::size_t limit, std::vector<uint8_t>& bytes);

}  // namespace shell
