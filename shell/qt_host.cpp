#include "qt_host.h"

#include "fleet_dialog.h"
#include "media/movie_table.h"
#include "message_dialog.h"
#include "movie_dialog.h"
#include "plain_message.h"

namespace shell {

QtHost::QtHost(game::GameData& data, platform::audio::SoundOutput* sound)
    : data_(data), movie_(media::CAMPAIGN_MOVIES, {.output = sound, .showMessage = ShowTopmostPlainMessage}) {}

int32_t QtHost::ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                            game::MessageOwner owner) {
  messageCaption_ = BoundedCaption(caption);
  QWidget* ownerWindow = owner == game::MessageOwner::MainWindow ? mainWindow_.data() : nullptr;
  return RunMessageDialog(buttons == game::MessageButtons::YesNo, text, messageCaption_, ownerWindow);
}

void QtHost::ShowFleetDialog(const char*, const char*) {
  // The dialog reads neither argument: its title is the last message's caption.
  RunFleetDialog(data_, messageCaption_);
}

void QtHost::PlayMovie(int32_t movieIndex) {
  movieInputs_.movieRepaintCount = 0;
  movieInputs_.activeMoviePlayer = movie_.GetSelf();
  RunMovieDialog(mainWindow_.data(), movieInputs_, media::CAMPAIGN_MOVIES.repaint, movieIndex);
}

}  // namespace shell
