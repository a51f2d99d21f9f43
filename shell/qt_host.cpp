#include "qt_host.h"

#include "fleet_dialog.h"
#include "message_dialog.h"

namespace shell {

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

void QtHost::InitMusic() {
  if (music_) music_->InitBackground("data\\rbutai.mid");
}

bool QtHost::IsMusicPlaying() { return music_ && music_->IsBackgroundPlaying(); }

void QtHost::PlayMusic() {
  if (music_) music_->PlayBackground();
}

void QtHost::StartLoopingMusic() {
  if (music_) music_->StartLooping();
}

}  // namespace shell
