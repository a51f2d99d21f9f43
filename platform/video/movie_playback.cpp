/*
 * Plays a film by passing decoded sound and pictures through one shared state under one mutex. A
 * decoding thread fills two bounded queues, Render empties the sound queue for the output, and
 * CurrentPicture and Finished take the due pictures; taking from either queue wakes the decoding
 * thread. The frames Render hands out drive the clock, so pictures wait when sound runs short, and
 * the steady clock takes over when there is no sound to follow. Decoding starts in the
 * constructor, playing with Run.
 */
#include "movie_playback.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace platform::video {

namespace {

using SteadyClock = std::chrono::steady_clock;

// How far the decoding thread keeps ahead of what is played.
constexpr size_t SOUND_AHEAD_FRAMES = audio::kSampleRate / 2;
// A count, not a time: at 25 pictures a second, eight cover 0.32 s.
constexpr size_t PICTURES_AHEAD = 8;

}  // namespace

struct MoviePlayback::Shared {
  std::unique_ptr<MovieDecoder> decoder;  // the decoding thread's alone
  std::thread thread;

  std::mutex mutex;
  std::condition_variable wake;
  bool quit = false;
  bool running = false;

  std::deque<float> sound;  // interleaved stereo, decoded and not yet played
  bool soundEnded = false;
  uint64_t framesPlayed = 0;
  // Set before the thread starts and not changed afterwards.
  bool soundClock = false;  // the clock follows the sound played

  std::deque<Picture> pictures;
  bool videoEnded = false;
  Picture current;
  bool hasCurrent = false;
  uint64_t serial = 0;

  // The steady part of the clock: it runs while the film runs with no sound
  // to follow (none at all, or none left).
  double steadySeconds = 0;
  std::optional<SteadyClock::time_point> steadySince;

  bool SoundDrained() const { return soundEnded && sound.empty(); }

  // Must be called under the mutex after each change to running, soundEnded or the sound queue, or
  // the steady clock starts or stops late.
  void UpdateSteady() {
    bool ticking = running && (!soundClock || SoundDrained());
    if (ticking && !steadySince) steadySince = SteadyClock::now();
    if (!ticking && steadySince) {
      steadySeconds += std::chrono::duration<double>(SteadyClock::now() - *steadySince).count();
      steadySince.reset();
    }
  }

  // Both parts add up: after 10 s of sound and 3 s of steady time the clock reads 13 s, so it does
  // not jump when the sound runs out.
  double ClockLocked() const {
    double seconds = steadySeconds;
    if (soundClock) seconds += static_cast<double>(framesPlayed) / audio::kSampleRate;
    if (steadySince) seconds += std::chrono::duration<double>(SteadyClock::now() - *steadySince).count();
    return seconds;
  }

  // Makes the pictures whose time has come the current one in turn; the
  // first one shows at once, before its time.
  void Advance() {
    double now = ClockLocked();
    // Several pictures may be due at once; the late ones are passed over but still raise serial.
    while (!pictures.empty() && (!hasCurrent || pictures.front().seconds <= now)) {
      current = std::move(pictures.front());
      pictures.pop_front();
      hasCurrent = true;
      ++serial;
      wake.notify_all();
    }
  }

  size_t Render(float* interleavedStereo, size_t frames) {
    std::lock_guard lock(mutex);
    if (!running) return 0;
    // A short queue gives fewer frames than asked, and framesPlayed grows by just those.
    size_t count = std::min(frames, sound.size() / 2);
    std::copy_n(sound.begin(), 2 * count, interleavedStereo);
    sound.erase(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(2 * count));
    framesPlayed += count;
    UpdateSteady();
    wake.notify_all();
    return count;
  }

  void Decode() {
    std::unique_lock lock(mutex);
    while (!quit) {
      // The queue holds two floats a frame, so the limit is half a second; a long piece may
      // overshoot it.
      bool needSound = !soundEnded && sound.size() < 2 * SOUND_AHEAD_FRAMES;
      bool needPicture = !videoEnded && pictures.size() < PICTURES_AHEAD;
      if (!needSound && !needPicture) {
        wake.wait(lock);
        continue;
      }
      // Decoding runs unlocked so that Render and the window need not wait for it. Sound comes
      // first because the clock may depend on it.
      lock.unlock();
      if (needSound) {
        std::vector<float> piece;
        bool more = decoder->NextSound(piece);
        lock.lock();
        sound.insert(sound.end(), piece.begin(), piece.end());
        soundEnded = !more;
        // Render may have emptied the queue during this last decode, so the change to the steady
        // clock can fall here.
        UpdateSteady();
      } else {
        Picture picture;
        bool more = decoder->NextPicture(picture);
        lock.lock();
        if (more) pictures.push_back(std::move(picture));
        videoEnded = !more;
      }
    }
  }
};

namespace {

class PlaybackSound : public audio::SoundSource {
 public:
  explicit PlaybackSound(std::shared_ptr<MoviePlayback::Shared> shared) : shared_(std::move(shared)) {}
  size_t Render(float* interleavedStereo, size_t frames) override {
    return shared_->Render(interleavedStereo, frames);
  }

 private:
  std::shared_ptr<MoviePlayback::Shared> shared_;
};

}  // namespace

MoviePlayback::MoviePlayback(std::unique_ptr<MovieDecoder> decoder, audio::SoundOutput* output)
    : info_(decoder->Info()), shared_(std::make_shared<Shared>()), output_(output) {
  // The sound must be dropped before the thread takes the decoder over, and soundEnded set so that
  // the steady clock can run.
  if (output_ == nullptr || !info_.hasSound) {
    decoder->DropSound();
    shared_->soundEnded = true;
  } else {
    shared_->soundClock = true;
    sound_ = std::make_shared<PlaybackSound>(shared_);
  }
  shared_->videoEnded = !info_.hasVideo;
  shared_->decoder = std::move(decoder);
  shared_->thread = std::thread([shared = shared_.get()] { shared->Decode(); });
}

MoviePlayback::~MoviePlayback() {
  if (soundInMix_) output_->RemoveSource(sound_.get());
  {
    std::lock_guard lock(shared_->mutex);
    // Set under the mutex so that Decode cannot miss the wake-up between its test of quit and its
    // wait.
    shared_->quit = true;
    shared_->running = false;
  }
  shared_->wake.notify_all();
  // The thread holds a bare pointer to the shared state, so it must end before that is released.
  shared_->thread.join();
}

void MoviePlayback::Run() {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->running) return;
    shared_->running = true;
    shared_->UpdateSteady();
  }
  // Done after the mutex is released, because Render takes the same one. After Stop the source
  // stays in the mix and renders 0 frames.
  if (sound_ != nullptr && !soundInMix_) {
    output_->AddSource(sound_);
    soundInMix_ = true;
  }
}

void MoviePlayback::Stop() {
  std::lock_guard lock(shared_->mutex);
  shared_->running = false;
  shared_->UpdateSteady();
}

bool MoviePlayback::Running() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->running;
}

const image::Image* MoviePlayback::CurrentPicture(uint64_t* serial) {
  std::lock_guard lock(shared_->mutex);
  shared_->Advance();
  if (serial != nullptr) *serial = shared_->serial;
  // The pointer outlives the lock because the decoding thread touches the queue but not current.
  return shared_->hasCurrent ? &shared_->current.image : nullptr;
}

bool MoviePlayback::Finished() {
  std::lock_guard lock(shared_->mutex);
  shared_->Advance();
  return shared_->videoEnded && shared_->pictures.empty() && shared_->SoundDrained();
}

double MoviePlayback::Clock() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->ClockLocked();
}

}  // namespace platform::video
