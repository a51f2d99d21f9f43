/*
 * Converts text between CP932 and UTF-8 in pieces through a fixed buffer, and finds where CP932
 * text can be cut. Both directions share Convert and differ in the replacement and in how much bad
 * input it stands for.
 */
#include "cp932.h"

#include <iconv.h>

#include <cerrno>

namespace platform {

namespace {

// How many bytes of input form the unconvertible sequence that starts it.
using SequenceLength = std::size_t (*)(std::string_view input);

// Skipping a single byte lets the one after a bad lead byte be tried afresh.
std::size_t Cp932SequenceLength(std::string_view) { return 1; }

// Counts the lead and the continuation bytes really present, so E3 81 at the end of the input
// gives 2 and becomes one replacement. The input must not be empty.
std::size_t Utf8SequenceLength(std::string_view input) {
  unsigned char lead = static_cast<unsigned char>(input[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t i = 1;
  while (i < length && i < input.size() && (static_cast<unsigned char>(input[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Converts with iconv; each sequence that cannot be converted becomes replacement.
std::string Convert(const char* to, const char* from, std::string_view input, std::string_view replacement,
                    SequenceLength sequenceLength) {
  iconv_t cd = iconv_open(to, from);
  // Without such a converter the text comes back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::string output;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    output.append(buffer, out);
    // E2BIG only means that the buffer is full: the next round goes on with it emptied.
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a sequence cut off at the end.
    std::size_t skip = sequenceLength(std::string_view(in, inLeft));
    output.append(replacement);
    in += skip;
    inLeft -= skip;
    // Puts the converter back in its initial state after the skipped bytes.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return output;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", Cp932SequenceLength);
}

std::string Utf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, "?", Utf8SequenceLength); }

std::size_t Cp932PrefixLength(std::string_view text, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = IsCp932LeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + length > maxBytes) break;
    i += length;
  }
  // A lone lead byte at the end counts as 2 and can carry i past the text, hence the limit.
  return i < text.size() ? i : text.size();
}

}  // namespace platform
