/*
 * Decodes textures on worker threads a bounded distance ahead of one consumer: Work claims them in
 * list order and passes the results through promises, and Take waits for the one asked for. The
 * mutex covers next_ and asked_; places_ and the kept outcomes are not locked, so Take belongs to
 * a single thread.
 */
#include "picture_prefetch.h"

#include <algorithm>
#include <exception>

namespace scene {

using platform::image::Image;

PicturePrefetch::PicturePrefetch(const std::vector<PictureCandidates>& textures, Decode decode, unsigned threads)
    : decode_(std::move(decode)) {
  textures_.reserve(textures.size());
  for (const PictureCandidates& candidates : textures) {
    if (candidates.empty() || places_.contains(candidates.front().load)) continue;
    const std::size_t texture = textures_.size();
    // try_emplace keeps the earlier place when a fallback path is already listed by another
    // texture.
    for (std::size_t i = 0; i < candidates.size(); ++i) places_.try_emplace(candidates[i].load, Place{texture, i});
    textures_.emplace_back().candidates = candidates;
  }
  window_ = std::max(1u, threads);
  const std::size_t workers = std::min<std::size_t>(window_, textures_.size());
  workers_.reserve(workers);
  // The workers start last, because they read what the lines above fill.
  for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

PicturePrefetch::~PicturePrefetch() {
  for (std::jthread& worker : workers_) worker.request_stop();
}

PicturePrefetch::Outcome PicturePrefetch::DecodeTexture(const PictureCandidates& candidates) const {
  Outcome outcome;
  for (; outcome.loaded < candidates.size(); ++outcome.loaded)
    if ((outcome.picture = decode_(candidates[outcome.loaded]))) break;
  return outcome;
}

void PicturePrefetch::Work(std::stop_token stop) {
  for (;;) {
    std::size_t texture = 0;
    {
      std::unique_lock lock(mutex_);
      moved_.wait(lock, stop, [&] { return next_ >= textures_.size() || next_ < asked_ + window_; });
      if (stop.stop_requested() || next_ >= textures_.size()) return;
      texture = next_++;
    }
    Texture& slot = textures_[texture];
    try {
      slot.promise.set_value(DecodeTexture(slot.candidates));
    } catch (...) {
      slot.promise.set_exception(std::current_exception());
    }
  }
}

std::optional<std::optional<Image>> PicturePrefetch::Take(const TextureLoad& load) {
  const auto found = places_.find(load);
  if (found == places_.end()) return std::nullopt;
  const Place place = found->second;
  places_.erase(found);
  {
    std::lock_guard lock(mutex_);
    // Raised before the wait below, or a texture outside the window might never be started. With
    // window_ 1 and asked_ 0, asking for texture 3 lets decoding run up to texture 4.
    asked_ = std::max(asked_, place.texture + 1);
  }
  moved_.notify_all();

  Texture& texture = textures_[place.texture];
  // A future gives its value once, so the outcome is kept for the texture's other candidates.
  if (!texture.outcome) texture.outcome = texture.decoded.get();
  Outcome& outcome = *texture.outcome;
  if (place.candidate < outcome.loaded) return std::optional<Image>();
  if (place.candidate > outcome.loaded) return std::nullopt;
  return std::move(outcome.picture);
}

}  // namespace scene
