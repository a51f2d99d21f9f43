#pragma once
// The program's side of game::Host: the rules' messages and questions go to
// the message dialogs, the fleet organisation to its dialog (titled with the
// last message's caption), a movie to the movie dialog with the program's
// movie player, its sound into the program's sound output. The scene and the
// music player are not in the program yet, so their calls do nothing.
#include <QPointer>
#include <QWidget>
#include <string>

#include "game/game_data.h"
#include "game/host.h"
#include "media/movie_player.h"
#include "platform/audio/sound_output.h"

namespace shell {

class QtHost : public game::Host {
 public:
  // sound may be null: movies then play without sound.
  explicit QtHost(game::GameData& data, platform::audio::SoundOutput* sound = nullptr);

  // The window that owns the messages the rules give to it.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }

  // The caption of the last message (at most 99 bytes); it stays after the
  // dialog has closed.
  const std::string& MessageCaption() const { return messageCaption_; }

  // The movie player of the movie dialogs (`GameFrame.movie`).
  media::MoviePlayer& Movie() { return movie_; }
  media::MovieDialogInputs& MovieInputs() { return movieInputs_; }

  int32_t ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                      game::MessageOwner owner) override;
  void ShowFleetDialog(const char* text, const char* caption) override;
  void PlayMovie(int32_t movieIndex) override;
  void InitMusic() override {}
  bool IsMusicPlaying() override { return false; }
  void PlayMusic() override {}
  void StartLoopingMusic() override {}
  void AddSmoke(int32_t, int32_t, float, int32_t, int32_t, bool) override {}
  void AddWaterColumn(int32_t, float) override {}
  void ShowBoard(game::Board) override {}
  void RebuildPlacedModels() override {}

 private:
  game::GameData& data_;
  QPointer<QWidget> mainWindow_;
  std::string messageCaption_;
  media::MoviePlayer movie_;
  media::MovieDialogInputs movieInputs_;
};

}  // namespace shell
