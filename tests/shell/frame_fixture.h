#pragma once
// A started program frame whose ticks are the test's own.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include "shell/game_frame.h"
#include "window_driver.h"

namespace shell_testing {

class FrameTest : public testing::Test {
 protected:
  // Replaces what a tick does (by default it counts itself).
  std::function<void(game::GameData&, game::Host&)> onTick = [](game::GameData&, game::Host&) {};
  int ticks = 0;
  int depth = 0;
  int deepest = 0;

  shell::GameFrame frame{[this](game::GameData& data, game::Host& host) {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    onTick(data, host);
    --depth;
    return 0;
  }};

  void SetUp() override {
    startTime = std::time(nullptr);
    ASSERT_TRUE(frame.Start());
    Activate(frame.Window());
    ASSERT_TRUE(WaitUntil([this] { return frame.WindowActive(); }));
  }

  // Lets the timer beat count more times.
  bool WaitForBeats(int count = 5) {
    const int64_t until = frame.Beats() + count;
    return WaitUntil([this, until] { return frame.Beats() >= until; });
  }

  std::time_t startTime = 0;
};

}  // namespace shell_testing
