#pragma once
// The sources of one output and their sum. Every output pulls its blocks
// through Mix on its own thread; sources come and go from the program's thread.
#include <memory>
#include <mutex>
#include <vector>

#include "sound_output.h"

namespace platform::audio {

class SourceMixer {
 public:
  void Add(std::shared_ptr<SoundSource> source);
  // Once this returns the source is not rendered again. It waits for a block
  // being mixed, so never call it while holding a lock that Render takes.
  void Remove(const SoundSource* source);
  // Writes the sum of every source's next `frames` stereo frames into out,
  // each sample held within [-1, 1]; silence when there is no source.
  void Mix(float* interleavedStereo, size_t frames);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<SoundSource>> sources_;
  std::vector<float> scratch_;
};

}  // namespace platform::audio
