/*
 * Cuts CP932 text at byte limits that fall between whole characters.
 */
#include "message_rows.h"

#include <cstring>

#include "platform/text/cp932.h"

namespace shell {

namespace {

std::string_view Bounded(const char* text, std::size_t maxBytes) {
  if (text == nullptr) return {};
  // strnlen reads no further than maxBytes, so a longer text needs no NUL within the limit.
  std::string_view whole(text, strnlen(text, maxBytes));
  return whole.substr(0, platform::Cp932PrefixLength(whole, maxBytes));
}

}  // namespace

MessageRows SplitMessageRows(const char* text) {
  std::string_view message = Bounded(text, MESSAGE_TEXT_BYTES);
  // A double-byte character at offsets 59 and 60 gives a cut of 59.
  std::size_t cut = platform::Cp932PrefixLength(message, MESSAGE_FIRST_ROW_BYTES);
  return {std::string(message.substr(0, cut)), std::string(message.substr(cut))};
}

std::string BoundedCaption(const char* caption) { return std::string(Bounded(caption, MESSAGE_CAPTION_BYTES)); }

}  // namespace shell
