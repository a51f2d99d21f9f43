#pragma once
// A sound device that takes the mixed blocks at its own pace.
#include <cstddef>

namespace platform::audio {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Plays `frames` interleaved stereo frames at kSampleRate, blocking while
  // the device's buffer is full. False once the device has failed.
  virtual bool Write(const float* interleavedStereo, size_t frames) = 0;
};

}  // namespace platform::audio
