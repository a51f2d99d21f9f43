/*
 * Plays MIDI segments through a synth and checks the result codes, the playing state and how loud
 * the output is. The calls build on each other: Init first, then a load, Download to make the
 * segment sound, and Play. Init, the loads, Download and Play answer 1 or 0, while Unload and the
 * stops answer kOk or kNoObject. The null output moves the tune along by itself, so a test waits
 * for its end; PulledOutput hands over samples when the test pulls them, which makes sound and
 * silence measurable.
 */
#include "media/cdx_audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "music_fixture.h"
#include "platform/audio/mixed_output.h"
#include "platform/text/cp932.h"

namespace {

using media::CDXAudio;
using media::Segment;
using media::SegmentState;
using platform::audio::kSampleRate;
using testing_support::PulledOutput;
using testing_support::Rms;
using testing_support::ShortTune;
using testing_support::WaitFor;

using CDXAudioTest = testing_support::MusicFolderTest;

TEST_F(CDXAudioTest, PlaysTheTuneIntoTheNullOutputUntilItsEnd) {
  WriteTunes(ShortTune(2));  // one second
  auto output = platform::audio::OpenNullOutput();
  platform::audio::MidiSynth synth(*output);
  CDXAudio audio(synth);
  std::shared_ptr<Segment> segment;
  ASSERT_EQ(audio.Init(), 1);
  // The file on disk is data/rbutai.mid, so the load has to accept backslashes and ignore letter
  // case.
  ASSERT_EQ(audio.LoadMidi(&segment, "DATA\\Rbutai.MID"), 1);
  ASSERT_EQ(audio.Download(segment.get()), 1);
  EXPECT_EQ(audio.IsPlaying(segment.get()), 0);
  ASSERT_EQ(audio.Play(segment.get(), 0, nullptr), 1);
  EXPECT_EQ(audio.IsPlaying(segment.get()), 1);
  EXPECT_TRUE(WaitFor([&] { return audio.IsPlaying(segment.get()) == 0; }));
  audio.Shutdown();
  audio.Shutdown();
}

TEST_F(CDXAudioTest, WithoutInitEveryOperationFailsAndShutdownReleasesNothing) {
  WriteTunes(ShortTune(2));
  PulledOutput output;
  platform::audio::MidiSynth synth(output);
  CDXAudio audio(synth);
  audio.Shutdown();
  std::shared_ptr<Segment> segment;
  EXPECT_EQ(audio.LoadSegment(&segment, "data\\rbutai.mid"), 0);
  EXPECT_EQ(audio.LoadMidi(&segment, "data\\rbutai.mid"), 0);
  EXPECT_EQ(segment, nullptr);
  // No load succeeds before Init, so the segment is made by hand around an empty tune.
  Segment loaded{std::make_shared<const platform::audio::MidiTune>()};
  EXPECT_EQ(audio.Download(&loaded), 0);
  EXPECT_EQ(audio.Unload(&loaded), media::kNoObject);
  std::shared_ptr<SegmentState> state;
  EXPECT_EQ(audio.Play(&loaded, 0, &state), 0);
  EXPECT_EQ(state, nullptr);
  EXPECT_EQ(audio.IsPlaying(&loaded), 0);
  EXPECT_EQ(audio.StopSegment(&loaded), media::kNoObject);
  EXPECT_EQ(audio.StopAll(), media::kNoObject);
  audio.Shutdown();
}

TEST_F(CDXAudioTest, PlaybacksStopBySegmentBySegmentStateOrAllAndAnUnloadedSegmentPlaysSilently) {
  WriteTunes(ShortTune(4));
  PulledOutput output;
  platform::audio::MidiSynth synth(output);
  CDXAudio audio(synth);
  std::shared_ptr<Segment> segment;
  ASSERT_EQ(audio.Init(), 1);
  ASSERT_EQ(audio.LoadMidi(&segment, "data\\rbutai.mid"), 1);
  ASSERT_EQ(audio.Download(segment.get()), 1);

  std::shared_ptr<SegmentState> state;
  ASSERT_EQ(audio.Play(segment.get(), 0, &state), 1);
  ASSERT_NE(state, nullptr);
  output.Pull(1000);
  EXPECT_EQ(audio.StopSegment(state.get()), media::kOk);
  EXPECT_EQ(audio.IsPlaying(segment.get()), 0);

  std::shared_ptr<SegmentState> newer;
  audio.Play(segment.get(), 0, &newer);
  EXPECT_EQ(audio.StopSegment(state.get()), media::kOk);  // an ended playback: the new one goes on
  EXPECT_EQ(audio.IsPlaying(segment.get()), 1);
  EXPECT_EQ(audio.StopSegment(segment.get()), media::kOk);
  EXPECT_EQ(audio.IsPlaying(segment.get()), 0);

  EXPECT_EQ(audio.Play(segment.get(), 0, nullptr), 1);
  EXPECT_GT(Rms(output.Pull(kSampleRate / 2)), 0.005);
  EXPECT_EQ(audio.StopAll(), media::kOk);
  EXPECT_EQ(audio.IsPlaying(segment.get()), 0);
  output.Pull(kSampleRate);  // the released notes fade

  EXPECT_EQ(audio.Unload(segment.get()), media::kOk);
  // Play still succeeds and the tune's time runs, so IsPlaying is 1 although the half second
  // pulled below is silent.
  ASSERT_EQ(audio.Play(segment.get(), 0, nullptr), 1);
  EXPECT_EQ(audio.IsPlaying(segment.get()), 1);
  EXPECT_LT(Rms(output.Pull(kSampleRate / 2)), 1e-4);
}

TEST_F(CDXAudioTest, RelativePathsResolveAgainstTheFolderCurrentAtInit) {
  WriteTunes(ShortTune(2));
  PulledOutput output;
  platform::audio::MidiSynth synth(output);
  CDXAudio audio(synth);
  ASSERT_EQ(audio.Init(), 1);
  // Were paths resolved against the folder current now, the first load would look for
  // data/data/rbutai.mid and fail.
  std::filesystem::current_path(folder_.path() / "data");
  std::shared_ptr<Segment> segment;
  EXPECT_EQ(audio.LoadMidi(&segment, "data\\rbutai.mid"), 1);
  EXPECT_EQ(audio.LoadMidi(&segment, "rbutai.mid"), 1);
  EXPECT_EQ(audio.LoadMidi(&segment, "data\\data\\rbutai.mid"), 0);
  auto throughHere = [](int times) {
    std::string path;
    // Each step adds two bytes and the name itself has 15, so 120 steps give 255 and 123 give 261.
    // The file named is the same one, which leaves the length as the cause of the failure.
    for (int i = 0; i < times; ++i) path += ".\\";
    return path + "data\\rbutai.mid";
  };
  EXPECT_EQ(audio.LoadMidi(&segment, throughHere(120).c_str()), 1);  // 255 bytes
  EXPECT_EQ(audio.LoadMidi(&segment, throughHere(123).c_str()), 0);  // 261 bytes
  EXPECT_NE(segment, nullptr);  // a failed load keeps what was there
}

// The folder is measured as the original read it, in bytes of the game's
// code page: a name of Japanese letters is shorter there than on this system.
TEST_F(CDXAudioTest, InitFailsInAFolderOfMoreThan260BytesOfTheGamesCodePage) {
  struct Case {
    std::string name;  // UTF-8
    int32_t init;
  };
  // A level of 40 letters costs 41 bytes with its separator in either encoding. A level of the
  // four Japanese letters costs 9 bytes in the code page but 13 in UTF-8, so that folder can stay
  // within 260 in the one and exceed it in the other.
  for (const Case& c : {Case{std::string(40, 'd'), 0}, Case{"航空母艦", 1}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::path deep = folder_.path() / "deep";
    auto cp932Bytes = [](const std::filesystem::path& path) { return platform::Utf8ToCp932(path.string()).size(); };
    while (cp932Bytes(deep / c.name) <= 260) deep /= c.name;
    // The loop stops at the deepest folder that still fits in 260 bytes; one more level takes the
    // failing case over the limit.
    if (c.init == 0) deep /= c.name;
    ASSERT_GT(deep.native().size(), 260u);
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    const auto tune = ShortTune(1);
    // The stream is a temporary and closes at the end of the statement, so the tune is completely
    // written before the load.
    std::ofstream(deep / "rbutai.mid", std::ios::binary).write(reinterpret_cast<const char*>(tune.data()),
                                                                 static_cast<std::streamsize>(tune.size()));
    PulledOutput output;
    platform::audio::MidiSynth synth(output);
    CDXAudio audio(synth);
    EXPECT_EQ(audio.Init(), c.init);
    std::shared_ptr<Segment> segment;
    EXPECT_EQ(audio.LoadMidi(&segment, "rbutai.mid"), c.init);
    std::filesystem::current_path(folder_.path());
  }
}

}  // namespace
