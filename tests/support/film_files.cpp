/*
 * Gives film tests a polling wait, whole-file reads and scratch folders whose files last only as
 * long as the TempFolder that wrote them.
 */
#include "film_files.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <fstream>
#include <iterator>

namespace video_testing {

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TempFolder::TempFolder() {
  static std::atomic<int> made{0};
  // The process id keeps parallel runs apart, the counter keeps the folders of one run apart.
  path_ = std::filesystem::temp_directory_path() /
          ("kaelmoor_films_" + std::to_string(getpid()) + "_" + std::to_string(made++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::filesystem::path path = path_ / name;
  // The temporary stream closes here, so its buffer is flushed before the path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace video_testing
