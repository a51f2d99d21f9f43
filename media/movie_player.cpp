/*
 * Opens one film at a time, ties its picture to an owner dialog, and passes Run and Stop on to it.
 * Open first closes the previous film, so film_ and videoOwner_ belong to the latest call. A graph
 * can exist without a film, in which case Run and Stop succeed and do nothing.
 */
#include "movie_player.h"

#include "game/cp932_literal.h"
#include "platform/files/game_path.h"

namespace media {

using game::operator""_sj;

MoviePlayer::MoviePlayer(const MovieEdition& edition, MovieServices services)
    : edition_(edition), services_(std::move(services)) {}

MoviePlayer::~MoviePlayer() { Close(); }

int32_t MoviePlayer::Close() {
  if (videoOwner_ != nullptr) {
    // The owner was given a reference to the film, so the film is stopped and detached here,
    // before the reset below destroys it.
    if (film_ != nullptr) film_->Stop();
    videoOwner_->DetachVideo();
    videoOwner_ = nullptr;
  }
  film_.reset();
  graph_ = false;
  return 1;
}

int32_t MoviePlayer::CreateGraph() {
  graph_ = services_.canDecode();
  return graph_ ? 1 : 0;
}

int32_t MoviePlayer::Open(const char* name, MovieOwner* owner, int32_t index) {
  if (name == nullptr) return 0;
  Close();
  if (CreateGraph() == 0) return 0;
  if (const char* file = MovieFile(edition_, index)) {
    auto decoder = platform::video::OpenMovieFile(platform::ResolveGamePath(file));
    if (decoder == nullptr) {
      if (services_.showMessage) services_.showMessage("未対応のフォーマットか適切なコーデックがない。"_sj, "ロード失敗。"_sj);
      return 0;
    }
    film_ = std::make_unique<platform::video::MoviePlayback>(std::move(decoder), services_.output);
  }
  if (owner == nullptr) return 1;
  // A film without a picture still stays in film_ and can run; the owner is only sized to the
  // fallback and gets no video attached.
  bool hasVideo = film_ != nullptr && film_->Info().hasVideo;
  int32_t width = hasVideo ? film_->Info().width : kNoVideoWidth;
  int32_t height = hasVideo ? film_->Info().height : kNoVideoHeight;
  owner->ResizeClient(width, height);
  if (hasVideo) {
    owner->AttachVideo(*film_, width, height, edition_.raiseVideo);
    videoOwner_ = owner;
  }
  return 1;
}

int32_t MoviePlayer::Run() {
  if (!graph_) return 0;
  if (film_ != nullptr) film_->Run();
  return 1;
}

int32_t MoviePlayer::Stop() {
  if (!graph_) return 0;
  if (film_ != nullptr) film_->Stop();
  return 1;
}

void MoviePlayer::ForgetOwner(const MovieOwner* owner) {
  // After this Close no longer calls the departing dialog; another owner's pointer is left alone.
  if (videoOwner_ == owner) videoOwner_ = nullptr;
}

}  // namespace media
