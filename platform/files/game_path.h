#pragma once
// The game names its files as the original platform does: relative to the
// current folder, folders separated by backslashes, letters in any case
// ("data\Back.bmp"). ResolveGamePath finds such a file on this system.
#include <filesystem>
#include <string_view>

namespace platform {

// The file that gamePath (CP932, '\' or '/' between names) names under folder.
// Each name matches a directory entry of the same spelling, or else the first
// one that differs only in the case of its ASCII letters. A name with no match
// is kept as written, so the result then names a file that does not exist (and
// that opening it for writing creates). A path that starts with '/' is
// looked up from the root instead of folder.
std::filesystem::path ResolveGamePath(std::string_view gamePath,
                                      const std::filesystem::path& folder = ".");

}  // namespace platform
