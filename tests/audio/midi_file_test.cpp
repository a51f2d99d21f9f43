/*
 * Checks how ParseMidiFile turns bytes into events timed in frames, and what it refuses. The SMF
 * writer makes the files where timing matters; they are spelled out byte by byte where the
 * encoding itself is tested. The last test damages files at random and plays those that still
 * parse, so it exercises the synthesizer too.
 */
#include "platform/audio/midi_file.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "audio_test_support.h"
#include "platform/audio/midi_synth.h"

namespace {

using platform::audio::kSampleRate;
using platform::audio::ParseMidiFile;
using tools::music::SmfTrack;
using tools::music::WriteSmf;

TEST(MidiFileTest, TicksBecomeFramesByTheTempoMapAcrossTracks) {
  SmfTrack conductor;
  conductor.Tempo(0, 500000);        // 120 a minute: a beat is half a second
  conductor.Tempo(960, 1000000);     // from beat 2 on, 60 a minute
  SmfTrack melody;
  melody.Note(480, 480, 3, 64, 90);  // beat 1 to 2
  melody.Note(1440, 240, 3, 67, 90); // beat 3 for half a beat
  melody.End(1920);
  // The tempo changes at tick 960, one second in, and from there 480 ticks last a second. Tick
  // 1440 falls at 1 + 480/480 = 2 s, the second note's end at tick 1680 at 1 + 720/480 = 2.5 s,
  // and the track's end at 3 s.
  const auto tune = ParseMidiFile(WriteSmf(480, {conductor, melody}));
  ASSERT_TRUE(tune);
  ASSERT_EQ(tune->events.size(), 4u);
  EXPECT_EQ(tune->events[0].frame, kSampleRate / 2);
  EXPECT_EQ(tune->events[0].status, 0x93);
  EXPECT_EQ(tune->events[1].frame, kSampleRate);
  EXPECT_EQ(tune->events[1].status, 0x83);
  EXPECT_EQ(tune->events[2].frame, 2 * kSampleRate);
  EXPECT_EQ(tune->events[3].frame, 2 * kSampleRate + kSampleRate / 2);
  EXPECT_EQ(tune->lengthFrames, 3 * kSampleRate);
}

TEST(MidiFileTest, RunningStatusTimeCodeAndOtherChunksAreRead) {
  // Format 0, 25 frames a second of 40 ticks (a tick is a millisecond);
  // an unknown chunk before the track; a note on and its end by running status.
  const std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0xE7, 40,
                                     'X', 'x', 'y', 'z', 0, 0, 0, 2, 1, 2,
                                     'M', 'T', 'r', 'k', 0, 0, 0, 16,
                                     0x00, 0x90, 60, 100,
                                     0x81, 0x74, 60, 0,      // 244 ms later, velocity 0
                                     0x00, 0xF0, 0x01, 0xF7, // a system-exclusive message
                                     0x0A, 0xFF, 0x2F, 0x00};
  // 0xE7 is -25 as a signed byte, so 25 x 40 gives 1000 ticks a second. The delay 0x81 0x74 is 1 x
  // 128 + 116 = 244, and the end marker's delay of 10 makes the length 254. The exclusive message
  // yields no event.
  const auto tune = ParseMidiFile(file);
  ASSERT_TRUE(tune);
  ASSERT_EQ(tune->events.size(), 2u);
  // A note-on with velocity 0 keeps its status; the loader does not turn it into 0x80.
  EXPECT_EQ(tune->events[1].status, 0x90);
  EXPECT_EQ(tune->events[1].data2, 0);
  EXPECT_EQ(tune->events[1].frame, kSampleRate * 244 / 1000);
  EXPECT_EQ(tune->lengthFrames, kSampleRate * 254 / 1000);
}

TEST(MidiFileTest, WhatIsNotAWholeFileIsRefused) {
  const auto good = testing_support::ShortTune(2);
  ASSERT_TRUE(ParseMidiFile(good));
  auto with = [&](size_t at, uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // The offsets follow the file layout: the format ends at byte 9, the track count at 11, and the
  // first track's length starts at 18, where 0x7F claims over two billion bytes.
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {'M', 'T', 'h', 'd'},
      std::vector<uint8_t>(good.begin(), good.end() - 5),  // the track cut short
      with(0, 'X'),                                        // not a MIDI file
      with(9, 3),                                          // format 3
      with(11, 0),                                         // no track
      with(18, 0x7F),                                      // the track longer than the file
      std::vector<uint8_t>(100, 0xFF),
  };
  auto zeroDivision = good;
  zeroDivision[12] = zeroDivision[13] = 0;
  for (const auto& bytes : bad) EXPECT_FALSE(ParseMidiFile(bytes)) << bytes.size();
  EXPECT_FALSE(ParseMidiFile(zeroDivision));

  // Data with no status before it, and a quantity of five bytes.
  std::vector<uint8_t> header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0};
  // Both bodies finish with a proper end of track and a matching chunk length, so only the flaw
  // named above can cause the refusal.
  for (std::vector<uint8_t> body : {std::vector<uint8_t>{0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00},
                                    std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}}) {
    auto file = header;
    file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(body.size())});
    file.insert(file.end(), body.begin(), body.end());
    EXPECT_FALSE(ParseMidiFile(file));
  }
}

TEST(MidiFileTest, MutatedFilesNeitherCrashNorHangTheLoaderOrTheSynthesizer) {
  const std::vector<std::vector<uint8_t>> seeds = {testing_support::ShortTune(6, 19),
                                                   testing_support::ReadBytes(KAELMOOR_TUNE_FILE)};
  testing_support::PulledOutput output;
  platform::audio::MidiSynth synth(output);
  auto part = synth.OpenPart();
  ASSERT_TRUE(part);
  // The fixed seed and the plain remainders, in place of library distributions, repeat the same
  // damage on every run.
  std::mt19937 dice(11);
  int parsed = 0;
  for (int i = 0; i < 3000; ++i) {
    auto bytes = seeds[i % 2];
    const int mutations = 1 + static_cast<int>(dice() % 8);
    for (int m = 0; m < mutations; ++m) {
      const size_t at = dice() % bytes.size();
      switch (dice() % 4) {
        case 0: bytes[at] = static_cast<uint8_t>(dice()); break;
        case 1: bytes[at] ^= static_cast<uint8_t>(1u << (dice() % 8)); break;
        case 2: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(dice())); break;
        // At least one byte stays, because the next mutation takes a remainder by the size.
        case 3: bytes.resize(std::max<size_t>(1, at)); break;
      }
    }
    auto tune = ParseMidiFile(bytes);
    if (!tune) continue;
    ++parsed;
    for (const auto& event : tune->events) {
      ASSERT_GE(event.frame, 0);
      ASSERT_LE(event.frame, tune->lengthFrames);
    }
    // The tune is moved from here, so its events are checked first. Every third round loops, which
    // reaches both seeds since they alternate by twos.
    part->Play(std::make_shared<const platform::audio::MidiTune>(std::move(*tune)), i % 3 == 0, true);
    const auto block = output.Pull(256);
    for (float s : block) ASSERT_TRUE(std::isfinite(s));
  }
  EXPECT_GT(parsed, 100);  // the mutations also reach the synthesizer
}

}  // namespace
