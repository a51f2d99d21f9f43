#pragma once
// Message texts are formatted as sprintf would, into a bounded buffer: a text
// longer than the buffer is cut at its end, never written past it.
#include <cstdio>
#include <string>

namespace game {

inline constexpr std::size_t MESSAGE_BUFFER_SIZE = 256;

template <class... Args>
std::string FormatText(const char* format, Args... args) {
  char buffer[MESSAGE_BUFFER_SIZE];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

}  // namespace game
