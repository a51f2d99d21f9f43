#pragma once
// The text of a message dialog: its first 100 bytes, shown in two rows, the
// first up to byte 60 and the second from there. A double-byte character is
// never cut: when it would straddle byte 60 it opens the second row, and one
// that the 100-byte limit would cut is dropped. Plain byte work, no widgets.
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

inline constexpr std::size_t MESSAGE_TEXT_BYTES = 100;
inline constexpr std::size_t MESSAGE_FIRST_ROW_BYTES = 60;
inline constexpr std::size_t MESSAGE_CAPTION_BYTES = 99;

struct MessageRows {
  std::string first;
  std::string second;
};

// text: NUL-terminated CP932 (read up to its NUL or its 100th byte).
MessageRows SplitMessageRows(const char* text);

// A caption as the dialog keeps it: at most 99 bytes, whole characters.
std::string BoundedCaption(const char* caption);

}  // namespace shell
