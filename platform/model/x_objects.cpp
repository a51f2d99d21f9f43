/*
 * Builds a tree of XObject from the tokens of XTokenizer by recursive descent. ReadFile takes the
 * top level and drops template declarations; ReadObject calls itself for a nested object and
 * ReadReference for a name in braces. Tokens are pulled strictly forwards and not put back, so
 * these methods start after the token that chose them and consume their own closing brace. A
 * failure returns false all the way up, and ReadXObjects then gives the reason and no objects.
 */
#include "platform/model/x_objects.h"

#include "platform/model/x_tokens.h"

namespace platform::model {

namespace {

// Deeper nesting than any model has is refused rather than followed.
constexpr int kMaxDepth = 32;

class ObjectReader {
 public:
  explicit ObjectReader(XTokenizer& tokens) : tokens_(tokens) {}

  bool ReadFile(std::vector<XObject>& objects) {
    for (XToken token = tokens_.Next();; token = tokens_.Next()) {
      switch (token.kind) {
        // End comes both at the end of the data and on a token fault; only error() tells them
        // apart.
        case XTokenKind::End: return tokens_.error().empty() || Fail(tokens_.error());
        case XTokenKind::Separator: break;
        case XTokenKind::Name:
          if (token.text == "template") {
            if (!SkipTemplate()) return false;
          } else {
            objects.emplace_back();
            if (!ReadObject(std::move(token.text), objects.back(), 0)) return false;
          }
          break;
        default: return Fail("X: data object expected");
      }
    }
  }

  const std::string& error() const { return error_; }

 private:
  bool Fail(const std::string& why) {
    // A token fault shows up here as an unexpected End, so the tokenizer's own reason goes before
    // the caller's.
    if (error_.empty()) error_ = tokens_.error().empty() ? why : tokens_.error();
    return false;
  }

  bool SkipTemplate() {
    XToken token = tokens_.Next();
    while (token.kind != XTokenKind::OpenBrace && token.kind != XTokenKind::End) token = tokens_.Next();
    for (int depth = 1; depth > 0;) {
      token = tokens_.Next();
      if (token.kind == XTokenKind::End) return Fail("X: template cut short");
      if (token.kind == XTokenKind::OpenBrace) ++depth;
      if (token.kind == XTokenKind::CloseBrace) --depth;
    }
    return true;
  }

  // Some writers begin names with a digit: such a name reads as a number or
  // as another token, and is a name all the same where a name may stand.
  static bool CanBeName(const XToken& token) {
    return token.kind == XTokenKind::Name || token.kind == XTokenKind::Number || token.kind == XTokenKind::Other;
  }

  // After the template name: [name] { [GUID] members and nested objects }.
  bool ReadObject(std::string type, XObject& object, int depth) {
    // Bounds the recursion: top-level objects have depth 0, so depth 32 is still read and 33 is
    // refused.
    if (depth > kMaxDepth) return Fail("X: objects nested too deep");
    object.type = std::move(type);
    XToken token = tokens_.Next();
    if (CanBeName(token)) {
      object.name = std::move(token.text);
      token = tokens_.Next();
    }
    if (token.kind != XTokenKind::OpenBrace) return Fail("X: '{' expected after " + object.type);
    token = tokens_.Next();
    if (token.kind == XTokenKind::Guid) token = tokens_.Next();
    for (;; token = tokens_.Next()) {
      switch (token.kind) {
        case XTokenKind::CloseBrace: return true;
        case XTokenKind::Separator: break;
        // Separators are dropped and no counts are checked here, so 2;0.5;1.5;; becomes 2, 0.5,
        // 1.5. Telling counts from values is left to whoever reads the object.
        case XTokenKind::Number: object.numbers.push_back(token.number); break;
        case XTokenKind::String: object.strings.push_back(std::move(token.text)); break;
        case XTokenKind::Name:
          object.children.emplace_back();
          if (!ReadObject(std::move(token.text), object.children.back(), depth + 1)) return false;
          break;
        // A brace with no template name before it can only open a reference, as a nested object
        // starts with its type.
        case XTokenKind::OpenBrace:
          if (!ReadReference(object.children.emplace_back())) return false;
          break;
        case XTokenKind::End: return Fail("X: " + object.type + " cut short");
        default: return Fail("X: unexpected token in " + object.type);
      }
    }
  }

  // After '{': name [GUID] }.
  bool ReadReference(XObject& reference) {
    XToken token = tokens_.Next();
    if (!CanBeName(token)) return Fail("X: a reference names no object");
    // type stays empty, which is what IsReference tests.
    reference.name = std::move(token.text);
    token = tokens_.Next();
    if (token.kind == XTokenKind::Guid) token = tokens_.Next();
    if (token.kind != XTokenKind::CloseBrace) return Fail("X: '}' expected after a reference");
    return true;
  }

  XTokenizer& tokens_;
  std::string error_;
};

}  // namespace

std::optional<std::vector<XObject>> ReadXObjects(std::span<const uint8_t> file, std::string* error) {
  std::optional<XTokenizer> tokens = XTokenizer::Open(file, error);
  if (!tokens) return std::nullopt;
  ObjectReader reader(*tokens);
  std::vector<XObject> objects;
  if (!reader.ReadFile(objects)) {
    if (error) *error = reader.error();
    return std::nullopt;
  }
  return objects;
}

}  // namespace platform::model
