#pragma once
// The game's CP932 texts as UTF-8, for logs that people read.
#include <string>
#include <string_view>

namespace headless {

// Bytes that no CP932 character starts are written as "\xNN".
std::string Utf8FromCp932(std::string_view text);

}  // namespace headless
