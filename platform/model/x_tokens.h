#pragma once
// The tokens of an X file, one at a time, from any of its four flavours:
// text or binary, each plain or compressed (MSZIP blocks of deflate data).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::model {

enum class XTokenKind {
  End,         // no more tokens
  Name,        // a template, object or reference name, or a keyword
  String,      // a quoted string's characters
  Number,      // an integer or floating-point value
  Guid,        // <...>
  OpenBrace,
  CloseBrace,
  Separator,   // ';' or ','
  Other,       // anything else (found only inside template declarations)
};

struct XToken {
  XTokenKind kind = XTokenKind::End;
  std::string text;  // Name, String, Other; in text files also a Number as written
  double number = 0;
};

class XTokenizer {
 public:
  XTokenizer(XTokenizer&&) = default;  // data_ may point into inflated_, whose buffer moves along
  XTokenizer(const XTokenizer&) = delete;
  XTokenizer& operator=(const XTokenizer&) = delete;

  // Reads the file's 16-byte header and, for a compressed file, inflates the
  // rest; nothing (and why in *error) when the header or the data are wrong.
  static std::optional<XTokenizer> Open(std::span<const uint8_t> file, std::string* error);

  // The next token; on a fault, a token of kind End and error() says why.
  XToken Next();
  const std::string& error() const { return error_; }

 private:
  XTokenizer() = default;
  XToken NextText();
  XToken NextBinary();
  XToken Fail(const std::string& why);

  std::vector<uint8_t> inflated_;  // the data of a compressed file
  std::span<const uint8_t> data_;  // what follows the header
  size_t at_ = 0;
  bool binary_ = false;
  size_t floatBytes_ = 4;
  // A binary list of numbers being handed out one by one.
  uint32_t listLeft_ = 0;
  bool listIsFloat_ = false;
  std::string error_;
};

}  // namespace platform::model
