// A film opened from any bytes and decoded: its pictures at the size it
// announced, its sound in whole stereo frames, and an end to both.
#include <vector>

#include "fuzz/readers.h"
#include "platform/render/resource_checks.h"
#include "platform/video/movie_decoder.h"

namespace fuzz {
namespace {

// Enough to pass the first key pictures of a damaged film.
constexpr int MAX_PICTURES = 64;
constexpr int MAX_SOUND_STRETCHES = 256;

}  // namespace

void FeedMovie(Bytes bytes) {
  std::unique_ptr<platform::video::MovieDecoder> movie =
      platform::video::MovieDecoder::Open(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  if (!movie) return;
  const platform::video::MovieInfo info = movie->Info();
  Require(info.width >= 0 && info.width <= platform::video::kMaxSide && info.height >= 0 &&
              info.height <= platform::video::kMaxSide,
          "a film's size is within bounds");
  platform::video::Picture picture;
  for (int i = 0; i < MAX_PICTURES && movie->NextPicture(picture); ++i) {
    Require(platform::render::IsValidImage(picture.image), "a film's picture holds together");
    Require(picture.image.width == info.width && picture.image.height == info.height,
            "a film's pictures have its size");
  }
  std::vector<float> samples;
  for (int i = 0; i < MAX_SOUND_STRETCHES && movie->NextSound(samples); ++i) {
  }
  Require(samples.size() % 2 == 0, "a film's sound is in stereo frames");
}

}  // namespace fuzz
