#pragma once
// How the shell's commands tell the player something: an OK-only message with
// no owner window. Text and caption are CP932 bytes, NUL-terminated.
#include <functional>

namespace shell {

using MessageSink = std::function<void(const char* text, const char* caption)>;

}  // namespace shell
