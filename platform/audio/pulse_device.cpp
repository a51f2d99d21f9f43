#include "pulse_device.h"

#include <pulse/simple.h>

#include <cstdint>

#include "sound_output.h"

namespace platform::audio {

namespace {

constexpr uint32_t kFrameBytes = 2 * sizeof(float);
// About 70 ms queued in the server: short enough that what the players report
// is what is heard, long enough not to run dry between two blocks.
constexpr uint32_t kTargetFrames = 3072;
constexpr uint32_t kRequestFrames = 512;

class PulseDevice final : public SoundDevice {
 public:
  explicit PulseDevice(pa_simple* stream) : stream_(stream) {}
  ~PulseDevice() override { pa_simple_free(stream_); }
  PulseDevice(const PulseDevice&) = delete;
  PulseDevice& operator=(const PulseDevice&) = delete;

  bool Write(const float* interleavedStereo, size_t frames) override {
    int error = 0;
    return pa_simple_write(stream_, interleavedStereo, frames * kFrameBytes, &error) >= 0;
  }

 private:
  pa_simple* stream_;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenPulseDevice() {
  const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, static_cast<uint32_t>(kSampleRate), 2};
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.tlength = kTargetFrames * kFrameBytes;
  buffer.prebuf = static_cast<uint32_t>(-1);
  buffer.minreq = kRequestFrames * kFrameBytes;
  buffer.fragsize = static_cast<uint32_t>(-1);
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "kaelmoor", PA_STREAM_PLAYBACK, nullptr, "game", &spec,
                                    nullptr, &buffer, &error);
  if (!stream) return nullptr;
  return std::make_unique<PulseDevice>(stream);
}

}  // namespace platform::audio
