#pragma once
// What the save slots told the player, in order: each message's text and
// caption, recorded through the message sink that the slots are handed.
#include <string>
#include <vector>

#include "shell/core/message_sink.h"

namespace testing_support {

struct Shown {
  std::string text;
  std::string caption;
};

struct ShownMessages {
  std::vector<Shown> shown;
  shell::MessageSink sink = [this](const char* text, const char* caption) { shown.push_back({text, caption}); };
};

}  // namespace testing_support
