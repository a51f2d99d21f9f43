/*
 * Passes the rules' requests on to the dialogs, the scene and the music players. Messages, board
 * presets and model rebuilds go through the edition's functions, so each edition can supply its
 * own. ShowMessage leaves its caption behind for ShowFleetDialog, so the order of these two calls
 * decides the fleet dialog's title.
 */
#include "qt_host.h"

#include "fleet_dialog.h"
#include "message_rows.h"
#include "movie_dialog.h"
#include "scene/campaign_scene.h"

namespace shell {

// edition, data and scene are kept by reference and must outlive the host; edition.movies must not
// be null.
QtHost::QtHost(const ShellEdition& edition, game::GameData& data, scene::SceneData& scene,
               std::function<uint32_t()> clockMs, platform::audio::SoundOutput* sound)
    : edition_(edition),
      data_(data),
      scene_(scene),
      clockMs_(std::move(clockMs)),
      movie_(*edition.movies, {.output = sound, .showMessage = ShowMovieLoadFailure}) {}

int32_t QtHost::ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                            game::MessageOwner owner) {
  messageCaption_ = BoundedCaption(caption);
  // The QPointer becomes null when the window is destroyed, and the message then has no owner.
  QWidget* ownerWindow = owner == game::MessageOwner::MainWindow ? mainWindow_.data() : nullptr;
  return edition_.showMessage(buttons == game::MessageButtons::YesNo, text, messageCaption_, ownerWindow);
}

void QtHost::ShowFleetDialog(const char*, const char*) {
  // The dialog reads neither argument: its title is the last message's caption.
  RunFleetDialog(data_, messageCaption_);
}

void QtHost::PlayMovie(int32_t movieIndex) {
  // The count starts afresh for each movie, and the player is set before RunMovieDialog because
  // Init uses it at once.
  movieInputs_.movieRepaintCount = 0;
  movieInputs_.activeMoviePlayer = movie_.GetSelf();
  RunMovieDialog(mainWindow_.data(), movieInputs_, edition_.movies->repaint, movieIndex);
}

void QtHost::InitMusic() {
  if (music_) music_->InitBackground(edition_.musicFile);
}

// Answers false when no music players are set.
bool QtHost::IsMusicPlaying() { return music_ && music_->IsBackgroundPlaying(); }

void QtHost::PlayMusic() {
  if (music_) music_->PlayBackground();
}

void QtHost::StartLoopingMusic() {
  if (music_) music_->StartLooping();
}

void QtHost::AddSmoke(int32_t unitIndex, int32_t frame, float scale, int32_t pitchRange, int32_t rollRange,
                      bool drift) {
  scene::AddSmokeAtUnit(scene_, data_, unitIndex, frame, scale, pitchRange, rollRange, drift);
}

void QtHost::AddWaterColumn(int32_t unitIndex, float scale) {
  scene::AddWaterColumnAtUnit(scene_, data_, unitIndex, scale);
}

void QtHost::ShowBoard(game::Board board) { edition_.showBoard(scene_, board); }

void QtHost::RebuildPlacedModels() { edition_.rebuildPlacedModels(scene_, data_, clockMs_()); }

}  // namespace shell
