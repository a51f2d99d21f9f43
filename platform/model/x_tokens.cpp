/*
 * Checks the header of an X file, inflates the rest if it is compressed, then splits the data into
 * tokens on demand. Open settles the format, the float size and the bytes to read; Next hands over
 * to the text or the binary scanner, which give the same token kinds, so a caller need not know
 * which one ran. Both share the read position at_, which only moves forward. The first fault ends
 * the stream for good, and later calls return End.
 */
#include "platform/model/x_tokens.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform::model {

namespace {

constexpr size_t kHeaderBytes = 16;
constexpr size_t kMaxInflatedBytes = 64u << 20;
constexpr size_t kMszipBlockBytes = 32768;  // the most one block inflates to, and the history it leaves

// Little-endian reads without a bounds check: the caller makes sure that the bytes are there.
uint32_t Read16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Read32(std::span<const uint8_t> b, size_t at) {
  // The top byte is made unsigned before its shift, so that values from 0x80000000 up do not pass
  // through a negative int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The compressed flavours: the inflated size (with or without the header's
// 16 bytes), then blocks of [inflated size][stored size]["CK"][deflate data],
// the stored size counting "CK", each block inflated with the data before it
// as its history.
bool Inflate(std::span<const uint8_t> data, std::vector<uint8_t>& out, std::string* error) {
  // Writes to error without a null test, so the caller must give a string; Open passes a local
  // one.
  auto fail = [&](const char* why) {
    *error = std::string("X: ") + why;
    return false;
  };
  if (data.size() < 4) return fail("compressed data cut short");
  const uint32_t total = Read32(data, 0);
  if (total > kMaxInflatedBytes) return fail("compressed file too large");
  size_t at = 4;
  while (at < data.size()) {
    if (data.size() - at < 6) return fail("compressed block header cut short");
    const uint32_t inflatedSize = Read16(data, at);
    const uint32_t storedSize = Read16(data, at + 2);
    if (data[at + 4] != 'C' || data[at + 5] != 'K' || storedSize < 2) return fail("not an MSZIP block");
    // The 6 bytes are the two sizes and "CK". Both subtractions stay above zero only because of
    // the checks before them.
    if (storedSize - 2 > data.size() - at - 6) return fail("compressed block cut short");
    // Holding the output to the declared total also holds it to kMaxInflatedBytes, however many
    // blocks follow.
    if (inflatedSize > kMszipBlockBytes || out.size() + inflatedSize > total) return fail("compressed block too large");

    z_stream stream{};
    // Negative window bits tell zlib to expect raw deflate data, without its own header and
    // checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return fail("inflate failed");
    const size_t history = std::min(out.size(), kMszipBlockBytes);
    // Each block has a fresh stream, so the last 32768 bytes of output are handed over as history;
    // back references into earlier blocks would fail without them.
    if (history > 0) inflateSetDictionary(&stream, out.data() + out.size() - history, static_cast<uInt>(history));
    const size_t start = out.size();
    out.resize(start + inflatedSize);
    stream.next_in = const_cast<Bytef*>(data.data() + at + 6);
    stream.avail_in = storedSize - 2;
    // Taken after the resize, which may have moved the buffer.
    stream.next_out = out.data() + start;
    stream.avail_out = inflatedSize;
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    // A full output buffer is what counts. Z_OK and Z_BUF_ERROR are accepted beside Z_STREAM_END
    // because inflate may stop for lack of room before it has seen the end of the stream.
    const bool whole = stream.avail_out == 0 && (result == Z_STREAM_END || result == Z_OK || result == Z_BUF_ERROR);
    inflateEnd(&stream);
    if (!whole) return fail("compressed block does not inflate to its size");
    // The stored size already counts "CK": with 102 stored, 100 bytes are deflate data and the
    // next block starts 106 bytes on.
    at += 4 + storedSize;
  }
  // Both ways of counting pass: 1000 inflated bytes match a total of 1000 or of 1016.
  if (out.size() != total && out.size() + kHeaderBytes != total) return fail("compressed file inflates to the wrong size");
  return true;
}

bool IsNameStart(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool IsNumberChar(uint8_t c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}
// Signs, dots and brackets do not end a token, so "Frame-1" is a single name.
bool IsDelimiter(uint8_t c) {
  return c <= ' ' || c == '{' || c == '}' || c == ';' || c == ',' || c == '"' || c == '<' || c == '>';
}

}  // namespace

std::optional<XTokenizer> XTokenizer::Open(std::span<const uint8_t> file, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<XTokenizer> {
    if (error) *error = std::string("X: ") + why;
    return std::nullopt;
  };
  if (file.size() < kHeaderBytes || std::memcmp(file.data(), "xof ", 4) != 0) return fail("not an X file");
  const std::string format(reinterpret_cast<const char*>(file.data()) + 8, 4);
  const std::string floatSize(reinterpret_cast<const char*>(file.data()) + 12, 4);
  XTokenizer tokenizer;
  if (floatSize == "0032") tokenizer.floatBytes_ = 4;
  else if (floatSize == "0064") tokenizer.floatBytes_ = 8;
  else return fail("unknown float size");
  tokenizer.data_ = file.subspan(kHeaderBytes);
  if (format == "txt " || format == "bin ") {
    tokenizer.binary_ = format == "bin ";
  } else if (format == "tzip" || format == "bzip") {
    tokenizer.binary_ = format == "bzip";
    std::string why;
    if (!Inflate(tokenizer.data_, tokenizer.inflated_, &why)) {
      if (error) *error = why;
      return std::nullopt;
    }
    tokenizer.data_ = tokenizer.inflated_;
  } else {
    return fail("unknown format");
  }
  return tokenizer;
}

// Keeps the first reason, moves to the end and drops any open number list. The default token it
// returns has kind End.
XToken XTokenizer::Fail(const std::string& why) {
  if (error_.empty()) error_ = "X: " + why;
  at_ = data_.size();
  listLeft_ = 0;
  return {};
}

XToken XTokenizer::Next() {
  if (!error_.empty()) return {};
  return binary_ ? NextBinary() : NextText();
}

XToken XTokenizer::NextText() {
  // Blanks and comments ("//" or "#" to the end of the line).
  while (at_ < data_.size()) {
    const uint8_t c = data_[at_];
    if (c <= ' ') {
      ++at_;
    } else if (c == '#' || (c == '/' && at_ + 1 < data_.size() && data_[at_ + 1] == '/')) {
      while (at_ < data_.size() && data_[at_] != '\n') ++at_;
    } else {
      break;
    }
  }
  if (at_ >= data_.size()) return {};
  const uint8_t c = data_[at_];
  const size_t start = at_;
  XToken token;
  switch (c) {
    case '{': ++at_; token.kind = XTokenKind::OpenBrace; return token;
    case '}': ++at_; token.kind = XTokenKind::CloseBrace; return token;
    case ';':
    case ',': ++at_; token.kind = XTokenKind::Separator; return token;
    case '"': {
      // There are no escapes: the next quote ends the string, which may run over several lines.
      const void* close = std::memchr(data_.data() + start + 1, '"', data_.size() - start - 1);
      if (!close) return Fail("string not closed");
      const size_t end = static_cast<const uint8_t*>(close) - data_.data();
      token.kind = XTokenKind::String;
      token.text.assign(reinterpret_cast<const char*>(data_.data()) + start + 1, end - start - 1);
      at_ = end + 1;
      return token;
    }
    case '<': {
      const void* close = std::memchr(data_.data() + start, '>', data_.size() - start);
      if (!close) return Fail("GUID not closed");
      at_ = static_cast<const uint8_t*>(close) - data_.data() + 1;
      token.kind = XTokenKind::Guid;
      return token;
    }
    default: break;
  }
  while (at_ < data_.size() && !IsDelimiter(data_[at_])) ++at_;
  // '>' is the one delimiter that the switch lets through. Without this step the position would
  // not move and the caller would get the same empty token forever.
  if (at_ == start) ++at_;  // a stray '>'
  token.text.assign(reinterpret_cast<const char*>(data_.data()) + start, at_ - start);
  // Tested before numbers, so "e5" is a name although all its characters may occur in a number.
  if (IsNameStart(c)) {
    token.kind = XTokenKind::Name;
    return token;
  }
  token.kind = XTokenKind::Other;
  // Keeps out spellings such as "-inf" and "-nan", which from_chars would accept.
  if (!std::all_of(token.text.begin(), token.text.end(), [](char x) { return IsNumberChar(static_cast<uint8_t>(x)); }))
    return token;
  // from_chars takes a leading minus but no plus, so the plus is stepped over.
  const char* first = token.text.data() + (token.text[0] == '+' ? 1 : 0);
  const char* last = token.text.data() + token.text.size();
  auto [end, result] = std::from_chars(first, last, token.number);
  // The whole text must be used up: "1.2.3" parses as far as "1.2" and stays Other, with its text
  // kept for use as a name.
  if (result == std::errc() && end == last) token.kind = XTokenKind::Number;
  return token;
}

XToken XTokenizer::NextBinary() {
  XToken token;
  // at_ never passes the end of the data, so the subtraction cannot wrap.
  auto need = [&](size_t bytes) { return data_.size() - at_ >= bytes; };
  // A list comes out as single Number tokens, one for each call, before any new token id is read.
  if (listLeft_ > 0) {
    const size_t bytes = listIsFloat_ ? floatBytes_ : 4;
    if (!need(bytes)) return Fail("number list cut short");
    if (!listIsFloat_) {
      // Integers are read as unsigned: four bytes of 0xFF give 4294967295, not -1.
      token.number = Read32(data_, at_);
    } else if (floatBytes_ == 4) {
      float value;
      std::memcpy(&value, data_.data() + at_, 4);
      token.number = value;
    } else {
      std::memcpy(&token.number, data_.data() + at_, 8);
    }
    at_ += bytes;
    --listLeft_;
    token.kind = XTokenKind::Number;
    return token;
  }
  uint32_t id = 0;
  do {  // empty number lists give no token
    if (at_ >= data_.size()) return {};
    if (!need(2)) return Fail("token cut short");
    id = Read16(data_, at_);
    at_ += 2;
    if (id == 6 || id == 7) {  // a list of integers or of floats
      if (!need(4)) return Fail("number list cut short");
      listLeft_ = Read32(data_, at_);
      listIsFloat_ = id == 7;
      at_ += 4;
      // Dividing the bytes left avoids a product that could overflow: 40 bytes hold ten 4-byte
      // values or five 8-byte ones. A false count is refused before any number is given out.
      if (listLeft_ > (data_.size() - at_) / (listIsFloat_ ? floatBytes_ : 4)) return Fail("number list cut short");
    }
  } while ((id == 6 || id == 7) && listLeft_ == 0);
  // The list is not empty here, so this call takes the branch at the top and goes no deeper.
  if (id == 6 || id == 7) return NextBinary();
  switch (id) {
    case 1:    // name
    case 2: {  // string
      if (!need(4)) return Fail("name cut short");
      const uint32_t length = Read32(data_, at_);
      at_ += 4;
      if (!need(length)) return Fail("name cut short");
      token.kind = id == 1 ? XTokenKind::Name : XTokenKind::String;
      token.text.assign(reinterpret_cast<const char*>(data_.data()) + at_, length);
      at_ += length;
      return token;
    }
    case 3:  // integer
      if (!need(4)) return Fail("integer cut short");
      token.kind = XTokenKind::Number;
      token.number = Read32(data_, at_);
      at_ += 4;
      return token;
    case 5:  // GUID
      if (!need(16)) return Fail("GUID cut short");
      // The value is passed over; the token only says that a GUID stood here.
      at_ += 16;
      token.kind = XTokenKind::Guid;
      return token;
    case 0x0A: token.kind = XTokenKind::OpenBrace; return token;
    case 0x0B: token.kind = XTokenKind::CloseBrace; return token;
    case 0x13:
    case 0x14: token.kind = XTokenKind::Separator; return token;
    // Given the same text as the keyword in a text file, so that one comparison serves both
    // formats.
    case 0x1F: token.kind = XTokenKind::Name; token.text = "template"; return token;
    default:
      // Brackets, dots and the type keywords of template declarations.
      if ((id >= 0x0C && id <= 0x12) || (id >= 0x28 && id <= 0x34)) {
        token.kind = XTokenKind::Other;
        return token;
      }
      return Fail("unknown binary token");
  }
}

}  // namespace platform::model
