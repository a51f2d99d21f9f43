#pragma once
// The program's one sound output. Sources (the music players, a movie's
// sound) are mixed into it; each is pulled for samples at the output's pace.
// With no sound device the null output pulls them at real-time pace and
// throws the samples away, so players behave the same with or without one.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::audio {

inline constexpr int32_t kSampleRate = 44100;  // frames per second, two channels

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  // Writes up to `frames` interleaved stereo frames; returns how many it wrote.
  // Fewer than asked is silence for the rest, not the end: a source leaves the
  // mix only when it is removed. Called on the output's own thread.
  virtual size_t Render(float* interleavedStereo, size_t frames) = 0;
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void AddSource(std::shared_ptr<SoundSource> source) = 0;
  virtual void RemoveSource(const SoundSource* source) = 0;
  // False for the null output.
  virtual bool HasDevice() const = 0;
};

}  // namespace platform::audio
