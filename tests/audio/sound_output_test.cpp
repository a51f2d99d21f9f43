/*
 * Checks that the mixer sums its sources within range and that an output without a device still
 * plays at real-time pace. ConstantSource stands in for real sound: it writes a fixed value and
 * counts the frames requested. The mixer test calls Mix directly, so its results are exact. The
 * output tests add a source, then poll its counter through WaitFor while the output pulls in the
 * background.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio/mixed_output.h"
#include "platform/audio/open_sound_output.h"
#include "platform/audio/source_mixer.h"

namespace {

using namespace platform::audio;

// Writes `written` frames of a constant value and counts the frames asked of it.
class ConstantSource : public SoundSource {
 public:
  // The default SIZE_MAX never limits a block, so such a source fills whatever it is asked for.
  ConstantSource(float value, size_t written = SIZE_MAX) : value_(value), written_(written) {}
  size_t Render(float* out, size_t frames) override {
    const size_t n = std::min(frames, written_);
    // A frame is two floats, so n frames fill n * 2 values; the rest of the block is left
    // untouched.
    std::fill_n(out, n * 2, value_);
    // Counts the request, not n, so a source that runs short still shows how often it was pulled.
    pulled += frames;
    return n;
  }
  // Atomic because the test reads it while the output is still rendering.
  std::atomic<size_t> pulled = 0;

 private:
  float value_;
  size_t written_;
};

// Waits up to ten seconds for the condition.
template <typename Condition>
bool WaitFor(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(SourceMixerTest, SumsTheSourcesHoldsTheSumInRangeAndFillsShortBlocksWithSilence) {
  struct Case {
    std::vector<float> values;
    size_t written;
    float expectedFirst;
    float expectedLast;
  };
  // 0.8 + 0.8 = 1.6 is held at 1.0. In the last case 3 of 8 frames are written, so the first value
  // is 0.5 and the last is silence.
  const Case cases[] = {
      {{}, SIZE_MAX, 0.0f, 0.0f},
      {{0.25f, 0.5f}, SIZE_MAX, 0.75f, 0.75f},
      {{0.8f, 0.8f}, SIZE_MAX, 1.0f, 1.0f},
      {{-0.8f, -0.8f}, SIZE_MAX, -1.0f, -1.0f},
      {{0.5f}, 3, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SourceMixer mixer;
    for (float v : c.values) mixer.Add(std::make_shared<ConstantSource>(v, c.written));
    // 9.0 lies outside the valid range, so any value Mix failed to write would show.
    std::vector<float> block(16, 9.0f);
    mixer.Mix(block.data(), 8);
    EXPECT_FLOAT_EQ(block.front(), c.expectedFirst);
    EXPECT_FLOAT_EQ(block.back(), c.expectedLast);
  }
}

TEST(NullOutputTest, PullsItsSourcesNoFasterThanRealTime) {
  auto output = OpenNullOutput();
  EXPECT_FALSE(output->HasDevice());
  auto source = std::make_shared<ConstantSource>(0.5f);
  const auto start = std::chrono::steady_clock::now();
  output->AddSource(source);
  ASSERT_TRUE(WaitFor([&] { return source->pulled >= kSampleRate / 5; }));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The clock started before AddSource, so the elapsed time covers every pull; two blocks are
  // allowed for buffering ahead.
  EXPECT_LE(static_cast<double>(source->pulled.load()), seconds * kSampleRate + 2 * kBlockFrames);
}

TEST(NullOutputTest, ARemovedSourceIsNotPulledAgainWhileOthersGoOn) {
  auto output = OpenNullOutput();
  auto removed = std::make_shared<ConstantSource>(0.1f);
  auto kept = std::make_shared<ConstantSource>(0.1f);
  output->AddSource(removed);
  output->AddSource(kept);
  ASSERT_TRUE(WaitFor([&] { return removed->pulled > 0; }));
  output->RemoveSource(removed.get());
  const size_t pulledAtRemoval = removed->pulled;
  const size_t keptAtRemoval = kept->pulled;
  // Once the kept source has advanced more than four blocks, the output has had several chances to
  // pull the removed one.
  ASSERT_TRUE(WaitFor([&] { return kept->pulled > keptAtRemoval + 4 * kBlockFrames; }));
  EXPECT_EQ(removed->pulled, pulledAtRemoval);
  EXPECT_EQ(removed.use_count(), 1);  // the output let go of it
}

TEST(OpenSoundOutputTest, WithNoSoundServerTheNullOutputPlays) {
  // The socket path does not exist, so connecting fails even on a machine with a running sound
  // server.
  setenv("PULSE_SERVER", "unix:/nonexistent/kaelmoor-no-server", 1);
  auto output = OpenSoundOutput();
  unsetenv("PULSE_SERVER");
  ASSERT_NE(output, nullptr);
  EXPECT_FALSE(output->HasDevice());
  auto source = std::make_shared<ConstantSource>(0.5f);
  output->AddSource(source);
  EXPECT_TRUE(WaitFor([&] { return source->pulled > 0; }));
}

}  // namespace
