#pragma once
// Code page 932 (Shift-JIS with the NEC and IBM rows) <-> UTF-8, through the
// C library's iconv. The game keeps its texts as CP932 bytes; widgets and file
// names on this system want UTF-8.
#include <string>
#include <string_view>

namespace platform {

// A byte that CP932 cannot decode (or a lone lead byte) becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
// A character that CP932 lacks becomes '?'.
std::string Utf8ToCp932(std::string_view utf8);

// Whether the byte opens a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The length of a prefix of text of at most maxBytes bytes that ends on a
// character boundary (a double-byte character is never cut in two).
std::size_t Cp932PrefixLength(std::string_view text, std::size_t maxBytes);

}  // namespace platform
