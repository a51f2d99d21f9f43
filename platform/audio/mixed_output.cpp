#include "mixed_output.h"

#include <vector>

namespace platform::audio {

namespace {

constexpr auto kBlockDuration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(static_cast<double>(kBlockFrames) / kSampleRate));
// Behind by more than this (the machine was suspended, the thread starved),
// the pace starts afresh instead of rendering the missed time in a burst.
constexpr auto kMaxLag = std::chrono::milliseconds(250);

}  // namespace

MixedOutput::MixedOutput(std::unique_ptr<SoundDevice> device)
    : device_(std::move(device)), hasDevice_(device_ != nullptr), thread_([this] { Run(); }) {}

MixedOutput::~MixedOutput() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

bool MixedOutput::WaitForDeadline(std::chrono::steady_clock::time_point& deadline) {
  deadline += kBlockDuration;
  const auto now = std::chrono::steady_clock::now();
  if (now - deadline > kMaxLag) deadline = now;
  std::unique_lock lock(mutex_);
  return !wake_.wait_until(lock, deadline, [this] { return stopping_; });
}

void MixedOutput::Run() {
  std::vector<float> block(kBlockFrames * 2);
  auto deadline = std::chrono::steady_clock::now();
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    mixer_.Mix(block.data(), kBlockFrames);
    if (hasDevice_) {
      if (device_->Write(block.data(), kBlockFrames)) continue;
      hasDevice_ = false;  // the device failed: on without it
      deadline = std::chrono::steady_clock::now();
    }
    if (!WaitForDeadline(deadline)) return;
  }
}

std::unique_ptr<SoundOutput> OpenNullOutput() { return std::make_unique<MixedOutput>(nullptr); }

}  // namespace platform::audio
