/*
 * Plays short tunes and the game's own through MidiSynth and judges the sound by its level. No
 * thread or device is involved: time passes only when a test pulls frames from the output, so a
 * playback's end can be checked to the exact frame. Tests that need loudness rely on an installed
 * sound font.
 */
#include "platform/audio/midi_synth.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/audio/sound_font.h"

namespace {

using namespace platform::audio;
using testing_support::PulledOutput;
using testing_support::Rms;

// This uses EXPECT because ASSERT works only in functions that return void.
std::shared_ptr<const MidiTune> Tune(const std::vector<uint8_t>& bytes) {
  auto tune = ParseMidiFile(bytes);
  EXPECT_TRUE(tune);
  return std::make_shared<const MidiTune>(std::move(*tune));
}

TEST(MidiSynthTest, TheGameTuneSoundsAtANormalLevelOnDebiansDefaultFont) {
  ASSERT_EQ(FindSoundFont(), std::filesystem::path("/usr/share/sounds/sf2/default-GM.sf2"));
  const auto tune = Tune(testing_support::ReadBytes(KAELMOOR_TUNE_FILE));
  PulledOutput output;
  MidiSynth synth(output);
  auto part = synth.OpenPart();
  ASSERT_TRUE(part);
  ASSERT_TRUE(part->HasInstruments());
  part->Play(tune, false, true);
  const auto sound = output.Pull(10 * kSampleRate);
  // About -20 dB below full scale, with its peaks clear of it.
  EXPECT_GT(Rms(sound), 0.03);
  // The two bounds are about -30 and -12 dB, on either side of the expected level.
  EXPECT_LT(Rms(sound), 0.25);
  EXPECT_LT(testing_support::Peak(sound), 0.5);
}

TEST(MidiSynthTest, ATuneEndsAtItsLengthALoopGoesOnAndASilentOneKeepsTime) {
  const auto tune = Tune(testing_support::ShortTune(2));  // one second
  PulledOutput output;
  MidiSynth synth(output);
  auto once = synth.OpenPart(), looping = synth.OpenPart(), silent = synth.OpenPart();
  ASSERT_TRUE(once && looping && silent);
  once->Play(tune, false, true);
  looping->Play(tune, true, true);
  // Two quarter notes at 120 a minute last exactly kSampleRate frames: one frame short the tune
  // still plays, and the next frame ends it.
  output.Pull(kSampleRate - 1);
  EXPECT_TRUE(once->IsPlaying(tune.get()));
  output.Pull(1);
  EXPECT_FALSE(once->IsPlaying(tune.get()));
  EXPECT_TRUE(looping->IsPlaying(tune.get()));
  looping->StopAll();
  output.Pull(kSampleRate / 2);  // the released notes fade
  silent->Play(tune, false, false);
  EXPECT_TRUE(silent->IsPlaying(tune.get()));
  // The part played with its last argument false has to be inaudible yet count time: after half of
  // its second it still plays, and after the other half it has ended.
  EXPECT_LT(Rms(output.Pull(kSampleRate / 2)), 1e-4);
  EXPECT_TRUE(silent->IsPlaying(tune.get()));
  output.Pull(kSampleRate / 2);
  EXPECT_FALSE(silent->IsPlaying(tune.get()));
}

TEST(MidiSynthTest, TwoPartsSoundTogetherWithoutTouchingEachOthersNotes) {
  // A held organ chord on one part, a piano scale with its own program on
  // the other: together they sound as the sum of each alone.
  const auto organ = Tune(testing_support::ShortTune(4, 19, 48));
  const auto piano = Tune(testing_support::ShortTune(4, 0, 72));
  // Each render has a fresh synthesizer and opens both parts even if one stays idle, so the organ
  // and the piano keep the same parts in all three.
  auto render = [&](bool withOrgan, bool withPiano) {
    PulledOutput output;
    MidiSynth synth(output);
    auto a = synth.OpenPart(), b = synth.OpenPart();
    if (withOrgan) a->Play(organ, false, true);
    if (withPiano) b->Play(piano, false, true);
    return output.Pull(kSampleRate);
  };
  const auto both = render(true, true), organAlone = render(true, false), pianoAlone = render(false, true);
  std::vector<float> difference(both.size());
  for (size_t i = 0; i < both.size(); ++i) difference[i] = both[i] - organAlone[i] - pianoAlone[i];
  EXPECT_GT(Rms(organAlone), 0.01);
  EXPECT_GT(Rms(pianoAlone), 0.01);
  // Any note cut or program changed by the other part would leave a remainder; up to one percent
  // of the mix is allowed for rounding.
  EXPECT_LT(Rms(difference), Rms(both) * 0.01);
}

TEST(MidiSynthTest, StoppingOnePartLeavesTheOtherPlayingAndPartsAreFreedForReuse) {
  const auto tune = Tune(testing_support::ShortTune(4));
  PulledOutput output;
  MidiSynth synth(output);
  std::vector<std::unique_ptr<MidiPart>> parts;
  for (int i = 0; i < kMaxMidiParts; ++i) parts.push_back(synth.OpenPart());
  EXPECT_EQ(synth.OpenPart(), nullptr);  // every part taken
  const uint64_t first = parts[0]->Play(tune, false, true);
  const uint64_t second = parts[1]->Play(tune, false, true);
  EXPECT_NE(first, second);
  output.Pull(1000);
  // Stop takes the number that Play returned, so a number from another part's playback leaves this
  // one running.
  parts[0]->Stop(second);  // not its playback
  EXPECT_TRUE(parts[0]->IsPlaying(tune.get()));
  parts[0]->Stop(first);
  EXPECT_FALSE(parts[0]->IsPlaying(tune.get()));
  EXPECT_TRUE(parts[1]->IsPlaying(tune.get()));
  EXPECT_GT(Rms(output.Pull(kSampleRate / 2)), 0.005);
  parts[1].reset();
  // The other parts are still held, so this can succeed only with the part just released.
  EXPECT_NE(synth.OpenPart(), nullptr);
}

}  // namespace
