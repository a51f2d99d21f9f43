#pragma once
// Game texts are written in the source as UTF-8 and stored as code page 932
// (Shift-JIS) bytes: "赤城・加賀"_sj is a NUL-terminated array of CP932 bytes,
// converted while compiling. A character that CP932 cannot hold stops the build.
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

namespace cp932_detail {

struct Mapping {
  char32_t codePoint;
  uint16_t code;
};

inline constexpr Mapping kTable[] = {
#include "cp932_table.inc"
};

template <std::size_t N>
struct Utf8Text {
  char bytes[N]{};
  consteval Utf8Text(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

// Decodes the UTF-8 sequence at text[i], advancing i.
constexpr char32_t Decode(const char* text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return text[i++];
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) throw "malformed UTF-8 in a game text";
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) throw "malformed UTF-8 in a game text";
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

constexpr uint16_t Lookup(char32_t cp) {
  if (cp < 0x80) return static_cast<uint16_t>(cp);
  std::size_t lo = 0, hi = sizeof kTable / sizeof kTable[0];
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    if (kTable[mid].codePoint < cp) lo = mid + 1;
    else hi = mid;
  }
  if (lo == sizeof kTable / sizeof kTable[0] || kTable[lo].codePoint != cp)
    throw "a game text holds a character that code page 932 lacks";
  return kTable[lo].code;
}

// Bytes of the CP932 form, without the terminating NUL.
template <std::size_t N>
constexpr std::size_t EncodedSize(const Utf8Text<N>& text) {
  std::size_t size = 0;
  for (std::size_t i = 0; i + 1 < N;) size += Lookup(Decode(text.bytes, i)) > 0xFF ? 2 : 1;
  return size;
}

template <Utf8Text Text>
struct Encoded {
  static constexpr std::size_t size = EncodedSize(Text);
  static constexpr std::array<char, size + 1> bytes = [] {
    std::array<char, size + 1> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < sizeof Text.bytes;) {
      uint16_t code = Lookup(Decode(Text.bytes, i));
      if (code > 0xFF) out[o++] = static_cast<char>(code >> 8);
      out[o++] = static_cast<char>(code & 0xFF);
    }
    return out;
  }();
};

}  // namespace cp932_detail

template <cp932_detail::Utf8Text Text>
constexpr const char* operator""_sj() {
  return cp932_detail::Encoded<Text>::bytes.data();
}

}  // namespace game
