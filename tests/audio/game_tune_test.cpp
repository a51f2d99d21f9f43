// The composed tune: a march of a minute or more on General MIDI
// instruments, with melody, bass, harmony and drums, that closes on the
// tonic so that its loop leads back into the opening.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "audio_test_support.h"
#include "platform/audio/midi_file.h"

namespace {

using platform::audio::kSampleRate;

TEST(GameTuneTest, AMarchOfAMinuteWithItsFourVoicesClosingOnTheTonic) {
  const auto tune = platform::audio::ParseMidiFile(testing_support::ReadBytes(KAELMOOR_TUNE_FILE));
  ASSERT_TRUE(tune);
  EXPECT_GE(tune->lengthFrames, 60 * kSampleRate);
  EXPECT_LE(tune->lengthFrames, 180 * kSampleRate);

  std::map<int, int> programs;    // channel -> program
  std::map<int, int> notes;       // channel -> notes started
  std::map<int, int> lastKey;     // channel -> its last note
  int lastBarBass = -1;           // the tuba on the last bar's downbeat
  // A bar of four beats at 116 a minute.
  const int64_t lastBar = tune->lengthFrames - 4 * 60 * kSampleRate / 116;
  for (const auto& event : tune->events) {
    const int channel = event.status & 0x0F;
    if ((event.status & 0xF0) == 0xC0) programs[channel] = event.data1;
    if ((event.status & 0xF0) == 0x90 && event.data2 > 0) {
      ++notes[channel];
      lastKey[channel] = event.data1;
      if (channel == 2 && std::abs(event.frame - lastBar) < 2) lastBarBass = event.data1;
    }
  }
  EXPECT_EQ(programs[0], 56);  // trumpet: the melody
  EXPECT_EQ(programs[1], 60);  // horns: the off-beat harmony
  EXPECT_EQ(programs[2], 58);  // tuba: the bass
  EXPECT_EQ(programs[3], 48);  // strings: the held chords
  for (int channel : {0, 1, 2, 3, 9}) EXPECT_GT(notes[channel], 30) << channel;
  constexpr int kTonic = 10;  // B-flat
  EXPECT_EQ(lastKey[0] % 12, kTonic);
  EXPECT_EQ(lastBarBass % 12, kTonic);
  // Nothing sounds past the end: every note has ended by the loop point.
  EXPECT_LE(tune->events.back().frame, tune->lengthFrames);
}

}  // namespace
