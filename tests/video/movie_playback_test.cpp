// A film playing against the sound output's clock: the picture follows the
// sound that the output has taken, and the last picture stays at the end.
#include "platform/video/movie_playback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/film_files.h"

namespace {

using platform::audio::kSampleRate;
using platform::video::MoviePlayback;
using platform::video::OpenMovieFile;

// An output that the test pulls by hand, so the film's clock is the test's.
class PulledOutput : public platform::audio::SoundOutput {
 public:
  void AddSource(std::shared_ptr<platform::audio::SoundSource> source) override { source_ = std::move(source); }
  void RemoveSource(const platform::audio::SoundSource* source) override {
    if (source_.get() == source) source_.reset();
  }
  bool HasDevice() const override { return true; }

  bool Added() const { return source_ != nullptr; }

  // Takes up to frames of sound at once; returns how many came.
  size_t Render(size_t frames) {
    buffer_.resize(2 * frames);
    return source_->Render(buffer_.data(), frames);
  }

  // Pulls frames of sound, waiting for the decoder when it has none ready;
  // returns the loudest sample.
  float Pull(size_t frames) {
    float loudest = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (frames > 0 && std::chrono::steady_clock::now() < deadline) {
      size_t got = Render(std::min<size_t>(frames, 512));
      for (size_t i = 0; i < 2 * got; ++i) loudest = std::max(loudest, std::abs(buffer_[i]));
      frames -= got;
      if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return loudest;
  }

 private:
  std::shared_ptr<platform::audio::SoundSource> source_;
  std::vector<float> buffer_;
};

TEST(MoviePlayback, ThePictureKeepsInStepWithTheSoundPlayed) {
  PulledOutput output;
  MoviePlayback playback(OpenMovieFile(video_testing::Film("nelson")), &output);
  EXPECT_FALSE(output.Added());
  uint64_t serial = 0;
  // Before it runs, the first picture is there and the clock stands.
  ASSERT_TRUE(video_testing::WaitFor([&] { return playback.CurrentPicture(&serial) != nullptr; }));
  EXPECT_EQ(serial, 1u);
  EXPECT_EQ(playback.CurrentPicture(&serial)->width, 320);

  playback.Run();
  ASSERT_TRUE(output.Added());
  EXPECT_GT(output.Pull(kSampleRate), 0.01f);
  EXPECT_NEAR(playback.Clock(), 1.0, 0.01);
  // One second in: the pictures of its first second have been due.
  ASSERT_TRUE(video_testing::WaitFor([&] { playback.CurrentPicture(&serial); return serial == 15; }));

  // Stopped, the sound gives nothing and the clock stands.
  playback.Stop();
  EXPECT_EQ(output.Render(256), 0u);
  EXPECT_EQ(playback.Clock(), 1.0);

  playback.Run();
  ASSERT_TRUE(video_testing::WaitFor([&] {
    output.Render(512);
    return playback.Finished();
  }));
  EXPECT_GE(playback.Clock(), 3.9);
  EXPECT_LT(playback.Clock(), 6.0);
  const platform::image::Image* last = playback.CurrentPicture(&serial);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(serial, 60u);
  EXPECT_EQ(last->rgba.size(), 320u * 240 * 4);
}

TEST(MoviePlayback, WithoutAnOutputTheFilmRunsByTheSteadyClock) {
  MoviePlayback playback(OpenMovieFile(video_testing::TinyFilm("tiny")), nullptr);
  playback.Run();
  ASSERT_TRUE(video_testing::WaitFor([&] { return playback.Finished(); }));
  // The last picture's time: 14/15 s, which the file keeps in whole milliseconds.
  EXPECT_GE(playback.Clock(), 0.933);
  uint64_t serial = 0;
  EXPECT_NE(playback.CurrentPicture(&serial), nullptr);
  EXPECT_EQ(serial, 15u);
}

}  // namespace
