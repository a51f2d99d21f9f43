#pragma once
// The movie player of the movie dialogs, one for every movie of the run. Open
// puts a film of the movie table into the player's graph, shows its picture
// in a child window of the owner dialog and sizes the dialog to it; Run and
// Stop play and halt it, its sound going into the program's sound output. The
// graph stays built after the dialog has closed, until the next Open or the
// end of the player.
//
// The players of the original ended the whole program when they could not
// be set up. Here a player that cannot decode films plays nothing instead:
// the dialog opens empty and the game goes on.
#include <cstdint>
#include <functional>
#include <memory>

#include "movie_table.h"
#include "platform/audio/sound_output.h"
#include "platform/video/movie_playback.h"

namespace media {

// The dialog that a film plays in.
class MovieOwner {
 public:
  virtual ~MovieOwner() = default;
  // Shows the film's pictures in a child window of width x height at the
  // dialog's top-left corner; raise brings it to the front and shows it.
  virtual void AttachVideo(platform::video::MoviePlayback& film, int32_t width, int32_t height, bool raise) = 0;
  // Hides that child window and lets go of the film.
  virtual void DetachVideo() = 0;
  // Resizes the dialog, without moving it, so that its client area is width x height.
  virtual void ResizeClient(int32_t width, int32_t height) = 0;
};

struct MovieServices {
  platform::audio::SoundOutput* output = nullptr;  // null: films play without sound
  // A message box without owner, kept on top; CP932 texts.
  std::function<void(const char* text, const char* caption)> showMessage;
  // Whether this machine can decode films at all.
  std::function<bool()> canDecode = platform::video::CanDecodeWmv;
};

// The picture size of a dialog whose film has no picture (or no film).
inline constexpr int32_t kNoVideoWidth = 80;
inline constexpr int32_t kNoVideoHeight = 60;

class MoviePlayer {
 public:
  MoviePlayer(const MovieEdition& edition, MovieServices services);
  ~MoviePlayer();
  MoviePlayer(const MoviePlayer&) = delete;
  MoviePlayer& operator=(const MoviePlayer&) = delete;

  MoviePlayer* GetSelf() { return this; }
  // Stops the film, takes its picture out of the owner and empties the graph; 1.
  int32_t Close();
  // 1 when the graph is built, 0 when films cannot be played here.
  int32_t CreateGraph();
  // Opens movie `index` in owner; name must not be null (its text is not
  // used). 0 when name is null, the graph cannot be built or the film cannot
  // be played (then after the load failure message), else 1. An index outside
  // the table plays no file and sizes the owner for no picture.
  int32_t Open(const char* name, MovieOwner* owner, int32_t index);
  // 0 when there is no graph, else 1.
  int32_t Run();
  int32_t Stop();

  // The owner dialog is going away: nothing is shown in it any more.
  void ForgetOwner(const MovieOwner* owner);

  // The film in the graph, nullptr when none.
  platform::video::MoviePlayback* Film() const { return film_.get(); }

 private:
  const MovieEdition& edition_;
  MovieServices services_;
  bool graph_ = false;
  std::unique_ptr<platform::video::MoviePlayback> film_;
  MovieOwner* videoOwner_ = nullptr;  // where the film's picture is shown
};

// What the rules hand the movie dialog before it opens: the movie's
// repaint counter and the player. `movieIndex` is the game's own.
struct MovieDialogInputs {
  int32_t movieRepaintCount = 0;
  MoviePlayer* activeMoviePlayer = nullptr;
};

}  // namespace media
