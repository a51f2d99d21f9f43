#pragma once
// A film playing: a thread of its own decodes ahead, the sound goes into the
// program's sound output, and the picture due at the film's clock is there
// for the window that shows it. The clock is the sound that the output has
// taken (the null output takes it at real-time pace), so the picture keeps in
// step with the sound; a film without sound, or one whose sound has run out,
// goes on by the steady clock. When the film ends its last picture stays.
#include <cstdint>
#include <memory>

#include "movie_decoder.h"
#include "platform/audio/sound_output.h"

namespace platform::video {

class MoviePlayback {
 public:
  // output may be null: the film then plays without sound.
  MoviePlayback(std::unique_ptr<MovieDecoder> decoder, audio::SoundOutput* output);
  ~MoviePlayback();
  MoviePlayback(const MoviePlayback&) = delete;
  MoviePlayback& operator=(const MoviePlayback&) = delete;

  const MovieInfo& Info() const { return info_; }

  // Starts the film, or goes on from where Stop left it.
  void Run();
  // Halts the clock and the sound; the picture stays.
  void Stop();
  bool Running() const;

  // The picture due now (the first one as soon as it is decoded), or nullptr
  // before it; *serial counts the pictures shown. The image stays valid until
  // the next call of CurrentPicture or Finished, which only the window's
  // thread makes.
  const image::Image* CurrentPicture(uint64_t* serial);
  // True once every picture has been due and the sound has been played.
  bool Finished();
  // Seconds of the film played.
  double Clock() const;

  struct Shared;

 private:
  MovieInfo info_;
  std::shared_ptr<Shared> shared_;
  std::shared_ptr<audio::SoundSource> sound_;  // null when the film plays without sound
  bool soundInMix_ = false;                     // from the first Run on
  audio::SoundOutput* output_;
};

}  // namespace platform::video
