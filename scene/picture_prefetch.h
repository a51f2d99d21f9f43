#pragma once
// The pictures of the start-up's textures, decoded side by side on a few
// threads ahead of the loading that uploads them one after the other. The
// loading still decides every file, message and device call; it takes each
// picture decoded here in place of decoding it itself. Decoding keeps only a
// few pictures ahead of the loading, and each picture is handed over once, so
// that it lives until it is uploaded and no longer.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/image/image.h"
#include "texture_cache.h"

namespace scene {

// One way of loading a texture's picture: the file as the game names it, and
// the load it is made for, which keys the picture.
struct PictureRequest {
  TextureLoad load;
  std::string gamePath;
};

// The pictures that one texture is tried from, in turn until one loads (a
// model's texture, then the same one folder up).
using PictureCandidates = std::vector<PictureRequest>;

class PicturePrefetch {
 public:
  using Decode = std::function<std::optional<platform::image::Image>(const PictureRequest&)>;

  // Decodes the textures in the order given (the order they are asked for)
  // on up to `threads` threads, at most `threads` textures beyond the last
  // one asked for; a texture whose first candidate comes earlier in the list
  // is decoded there only.
  PicturePrefetch(const std::vector<PictureCandidates>& textures, Decode decode, unsigned threads);
  // Stops the decoding that has not started and waits for the rest.
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // What was decoded for load, handed over once: its picture, or an empty one
  // when it did not load. Nothing when it is not decoded here: never asked
  // for, handed over already, or a candidate after one that loaded. A failure
  // of the decoding itself (an exception) comes out here.
  std::optional<std::optional<platform::image::Image>> Take(const TextureLoad& load);

 private:
  // The first candidate that loaded (candidates.size() when none did) and its picture.
  struct Outcome {
    std::size_t loaded = 0;
    std::optional<platform::image::Image> picture;
  };
  struct Texture {
    PictureCandidates candidates;
    std::promise<Outcome> promise;
    std::future<Outcome> decoded = promise.get_future();
    std::optional<Outcome> outcome;  // once taken from decoded
  };
  struct Place {
    std::size_t texture = 0, candidate = 0;
  };

  void Work(std::stop_token stop);
  Outcome DecodeTexture(const PictureCandidates& candidates) const;

  Decode decode_;
  std::vector<Texture> textures_;
  std::map<TextureLoad, Place> places_;
  std::mutex mutex_;
  std::condition_variable_any moved_;
  std::size_t next_ = 0;     // the next texture to decode
  std::size_t asked_ = 0;    // the textures up to the last one asked for
  std::size_t window_ = 1;   // how far decoding runs ahead of asked_
  std::vector<std::jthread> workers_;  // last: they stop before the rest goes
};

}  // namespace scene
