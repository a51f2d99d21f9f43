#include "game_path.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/cp932.h"

namespace platform {

namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

std::vector<std::string> SplitNames(std::string_view path) {
  std::vector<std::string> names;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) names.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) names.push_back(current);
  return names;
}

// The entry of directory spelled like name, or name itself.
std::string MatchEntry(const std::filesystem::path& directory, const std::string& name) {
  std::error_code error;
  if (name == "." || name == ".." || std::filesystem::exists(directory / name, error)) return name;
  std::vector<std::string> candidates;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    std::string entryName = entry.path().filename().string();
    if (SameIgnoringAsciiCase(entryName, name)) candidates.push_back(entryName);
  }
  if (candidates.empty()) return name;
  // Directory order is arbitrary: take the first in byte order so that the
  // answer is the same on every run.
  return *std::min_element(candidates.begin(), candidates.end());
}

}  // namespace

std::filesystem::path ResolveGamePath(std::string_view gamePath, const std::filesystem::path& folder) {
  // The names are converted first: a trail byte of CP932 may be '\\' (0x5C).
  std::string utf8 = Cp932ToUtf8(gamePath);
  std::filesystem::path result = !utf8.empty() && utf8.front() == '/' ? std::filesystem::path("/") : folder;
  for (const std::string& name : SplitNames(utf8)) result /= MatchEntry(result, name);
  return result;
}

}  // namespace platform
