#pragma once
// What the sound and music tests share: an output that the test pulls by
// hand, a wait for a condition, short tunes written on the spot and the
// level of a rendered block.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/sound_output.h"
#include "tools/music/smf_writer.h"

namespace testing_support {

// An output with no thread: its sources are rendered when the test pulls.
class PulledOutput : public platform::audio::SoundOutput {
 public:
  void AddSource(std::shared_ptr<platform::audio::SoundSource> source) override { sources_.push_back(source); }
  void RemoveSource(const platform::audio::SoundSource* source) override {
    std::erase_if(sources_, [source](const auto& s) { return s.get() == source; });
  }
  bool HasDevice() const override { return false; }

  // The sum of the next `frames` frames of every source.
  std::vector<float> Pull(size_t frames) {
    std::vector<float> sum(frames * 2, 0.0f), block(frames * 2);
    for (const auto& source : sources_) {
      std::fill(block.begin(), block.end(), 0.0f);
      source->Render(block.data(), frames);
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += block[i];
    }
    return sum;
  }

 private:
  std::vector<std::shared_ptr<platform::audio::SoundSource>> sources_;
};

inline double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double{s} * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

inline float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Waits up to thirty seconds for the condition.
template <typename Condition>
bool WaitFor(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

inline std::vector<uint8_t> ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A short tune at 120 beats a minute: `notes` quarter notes of the
// instrument on channel 0 from the key up by steps, then the end.
inline std::vector<uint8_t> ShortTune(int notes, uint8_t program = 0, uint8_t key = 60) {
  tools::music::SmfTrack track;
  track.Tempo(0, 500000);
  track.Program(0, 0, program);
  for (int i = 0; i < notes; ++i)
    track.Note(static_cast<uint32_t>(i) * 480, 440, 0, static_cast<uint8_t>(key + 2 * i), 100);
  track.End(static_cast<uint32_t>(notes) * 480);
  return tools::music::WriteSmf(480, {track});
}

}  // namespace testing_support
