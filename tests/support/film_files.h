#pragma once
// The films made while building, and small files made from them for the tests.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace video_testing {

inline std::filesystem::path Film(const std::string& name) {
  return std::filesystem::path(KAELMOOR_FILMS_DIR) / (name + ".wmv");
}

// A one-second film of 64 x 48 (WMV2 with WMA2, or WMV1 with WMA1).
inline std::filesystem::path TinyFilm(const std::string& name) {
  return std::filesystem::path(KAELMOOR_TEST_FILMS_DIR) / (name + ".wmv");
}

// Waits until condition holds (true) or timeoutMs passes (false).
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);

// A folder of its own, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace video_testing
