/*
 * Adds up the sources one by one through a scratch buffer, holding one mutex over list and buffer
 * throughout.
 */
#include "source_mixer.h"

#include <algorithm>

namespace platform::audio {

void SourceMixer::Add(std::shared_ptr<SoundSource> source) {
  if (!source) return;
  std::lock_guard lock(mutex_);
  sources_.push_back(std::move(source));
}

void SourceMixer::Remove(const SoundSource* source) {
  std::lock_guard lock(mutex_);
  std::erase_if(sources_, [source](const auto& s) { return s.get() == source; });
}

void SourceMixer::Mix(float* interleavedStereo, size_t frames) {
  const size_t samples = frames * 2;
  std::fill_n(interleavedStereo, samples, 0.0f);
  std::lock_guard lock(mutex_);
  scratch_.resize(samples);
  for (const auto& source : sources_) {
    // Samples past the written count are stale and stay out of the sum.
    const size_t written = std::min(source->Render(scratch_.data(), frames), frames);
    for (size_t i = 0; i < written * 2; ++i) interleavedStereo[i] += scratch_[i];
  }
  // Clamped only after summing: 0.8 + 0.7 - 0.6 gives 0.9, not 0.4.
  for (size_t i = 0; i < samples; ++i) interleavedStereo[i] = std::clamp(interleavedStereo[i], -1.0f, 1.0f);
}

}  // namespace platform::audio
