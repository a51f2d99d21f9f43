/*
 * Turns CP932 bytes into UTF-8 in one pass: a byte below 0x80 goes through unchanged, and other
 * bytes, alone or in pairs, form a code that is looked up and encoded, or escaped when the table
 * lacks it.
 */
#include "utf8_text.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include "game/cp932_literal.h"

namespace headless {

namespace {

// CP932 code -> code point; where several code points share a code, the
// smallest wins.
const std::unordered_map<uint16_t, char32_t>& CodeTable() {
  // Built on the first call and then shared. emplace keeps the entry already there, so the order
  // of kTable decides which code point stays for a shared code.
  static const std::unordered_map<uint16_t, char32_t> table = [] {
    std::unordered_map<uint16_t, char32_t> codes;
    for (const auto& mapping : game::cp932_detail::kTable) codes.emplace(mapping.code, mapping.codePoint);
    return codes;
  }();
  return table;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+3042 becomes E3 81 82: 3 from the top bits, then 1 and 2 from the two groups of six.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

}  // namespace

std::string Utf8FromCp932(std::string_view text) {
  const auto& table = CodeTable();
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      continue;
    }
    uint16_t code = byte;
    // The second byte is consumed here even if the pair proves unknown, and both are then escaped
    // together. A lead byte that ends the text is looked up alone.
    if (IsLeadByte(byte) && i + 1 < text.size()) code = static_cast<uint16_t>(byte << 8 | static_cast<unsigned char>(text[++i]));
    const auto found = table.find(code);
    if (found != table.end()) {
      AppendUtf8(out, found->second);
      continue;
    }
    char escaped[16];
    if (code > 0xFF) std::snprintf(escaped, sizeof escaped, "\\x%02X\\x%02X", code >> 8, code & 0xFF);
    else std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
    out += escaped;
  }
  return out;
}

}  // namespace headless
