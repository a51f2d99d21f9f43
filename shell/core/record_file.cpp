/*
 * Puts a byte buffer on disk through a sibling temporary file and reads a file back with a cap on
 * its length. ReplaceFile renames only after WriteAndClose reports success, so target holds either
 * the old bytes or the new ones.
 */
#include "shell/core/record_file.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace shell {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Writes all of bytes and makes them durable; false on any failed step. The
// file is closed either way.
bool WriteAndClose(File file, std::span<const uint8_t> bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // ok stands last in each test so that the later steps still run, and the file is closed, after a
  // failure.
  ok = std::fflush(file.get()) == 0 && ok;
  // The data must reach the disk before the rename does, or a power loss could leave target naming
  // an incomplete file.
  ok = ::fsync(::fileno(file.get())) == 0 && ok;
  // release gives up ownership first, or FileCloser would close the file a second time.
  return std::fclose(file.release()) == 0 && ok;
}

}  // namespace

FileWrite ReplaceFile(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  File file(std::fopen(temporary.c_str(), "wb"));
  if (!file) return FileWrite::NotOpened;
  const bool written = WriteAndClose(std::move(file), bytes);
  std::error_code error;
  if (written) std::filesystem::rename(temporary, target, error);
  if (written && !error) return FileWrite::Written;
  std::filesystem::remove(temporary, error);
  return FileWrite::Failed;
}

FileRead ReadFileUpTo(const std::filesystem::path& path, std::size_t limit, std::vector<uint8_t>& bytes) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return FileRead::NotOpened;
  bytes.assign(limit + 1, 0);
  std::size_t total = 0;
  while (total < bytes.size()) {
    const std::size_t got = std::fread(bytes.data() + total, 1, bytes.size() - total, file.get());
    if (got == 0) break;
    total += got;
  }
  // A zero count means end of file or an error, and ferror tells them apart.
  if (std::ferror(file.get())) return FileRead::Failed;
  bytes.resize(total);
  return FileRead::Read;
}

}  // namespace shell
