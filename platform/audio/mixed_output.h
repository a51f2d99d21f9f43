#pragma once
// The one output: a thread that mixes the sources block by block and hands
// each block to the device. Without a device (none could be opened, or it
// failed while playing) the thread goes on pulling the sources at real-time
// pace and throws the samples away, so players keep their timing.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "sound_device.h"
#include "sound_output.h"
#include "source_mixer.h"

namespace platform::audio {

// Frames per mixed block: about 11.6 ms.
inline constexpr size_t kBlockFrames = 512;

class MixedOutput final : public SoundOutput {
 public:
  // device may be null: the null output.
  explicit MixedOutput(std::unique_ptr<SoundDevice> device);
  ~MixedOutput() override;
  MixedOutput(const MixedOutput&) = delete;
  MixedOutput& operator=(const MixedOutput&) = delete;

  void AddSource(std::shared_ptr<SoundSource> source) override { mixer_.Add(std::move(source)); }
  void RemoveSource(const SoundSource* source) override { mixer_.Remove(source); }
  bool HasDevice() const override { return hasDevice_; }

 private:
  void Run();
  // Waits until the block's real-time deadline; false when the output stops.
  bool WaitForDeadline(std::chrono::steady_clock::time_point& deadline);

  std::unique_ptr<SoundDevice> device_;
  std::atomic<bool> hasDevice_;
  SourceMixer mixer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

// The null output: no device, the sources pulled at real-time pace.
std::unique_ptr<SoundOutput> OpenNullOutput();

}  // namespace platform::audio
