#pragma once
// A WMV movie read from memory: an ASF container whose video is WMV1, WMV2 or
// WMV3 and whose sound is WMA version 1 or 2. Pictures come out as RGBA
// images at the film's own size, the sound as interleaved stereo floats at
// the sound output's rate. One thread, no clock: the same bytes always decode
// to the same pictures and samples.
//
// Anything else is refused at Open: another container, another codec, a
// truncated header, a film larger than kMaxSide. A file damaged further on
// decodes what can be decoded and then ends; every read is bounded by the
// bytes held, so no input makes it loop or wait.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/image/image.h"

namespace platform::video {

inline constexpr int32_t kMaxSide = 4096;
// Files longer than this are refused unread.
inline constexpr uintmax_t kMaxFileBytes = 256u << 20;

struct MovieInfo {
  int32_t width = 0;  // 0 x 0 when the film has no picture
  int32_t height = 0;
  bool hasVideo = false;
  bool hasSound = false;
};

struct Picture {
  image::Image image;
  double seconds = 0;  // when it is shown, from the film's start
};

class MovieDecoder {
 public:
  // nullptr when the bytes are not a film that can be played.
  static std::unique_ptr<MovieDecoder> Open(std::vector<uint8_t> bytes);
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  const MovieInfo& Info() const;
  // The next picture in showing order; false once the video has ended.
  bool NextPicture(Picture& picture);
  // Appends the next stretch of sound (interleaved stereo at
  // audio::kSampleRate); false once the sound has ended.
  bool NextSound(std::vector<float>& samples);
  // Ends the sound unread, for a film played without it.
  void DropSound();

  struct State;

 private:
  explicit MovieDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Whether the decoding libraries here hold the ASF reader and the WMV and
// WMA decoders.
bool CanDecodeWmv();

// Reads the file and opens it; nullptr when it is missing, unreadable, too
// large or not a film that can be played.
std::unique_ptr<MovieDecoder> OpenMovieFile(const std::filesystem::path& path);

}  // namespace platform::video
