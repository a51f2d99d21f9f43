#pragma once
// The program's side of game::Host: the rules' messages and questions go to
// the message dialogs, the fleet organisation to its dialog (titled with the
// last message's caption), the board presets, the placed-model rebuild and
// the effects to the scene, the music to the game's music players, a movie
// to the movie dialog with the program's movie player, its sound into the
// program's sound output.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "game/game_data.h"
#include "game/host.h"
#include "media/game_music.h"
#include "media/movie_player.h"
#include "platform/audio/sound_output.h"
#include "scene/scene_data.h"
#include "shell_edition.h"

namespace shell {

class QtHost : public game::Host {
 public:
  // clockMs is the scene's clock (bobbing); sound may be null, and movies
  // then play without sound.
  QtHost(const ShellEdition& edition, game::GameData& data, scene::SceneData& scene,
         std::function<uint32_t()> clockMs, platform::audio::SoundOutput* sound = nullptr);

  // The window that owns the messages the rules give to it.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  // The music players that the music calls go to (none: silence).
  void SetMusic(media::GameMusic* music) { music_ = music; }

  // The caption of the last message (at most 99 bytes); it stays after the
  // dialog has closed.
  const std::string& MessageCaption() const { return messageCaption_; }

  // The movie player of the movie dialogs (`GameFrame.movie`) and what they are handed.
  media::MoviePlayer& Movie() { return movie_; }
  media::MovieDialogInputs& MovieInputs() { return movieInputs_; }

  int32_t ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                      game::MessageOwner owner) override;
  void ShowFleetDialog(const char* text, const char* caption) override;
  void PlayMovie(int32_t movieIndex) override;
  void InitMusic() override;
  bool IsMusicPlaying() override;
  void PlayMusic() override;
  void StartLoopingMusic() override;
  void AddSmoke(int32_t unitIndex, int32_t frame, float scale, int32_t pitchRange, int32_t rollRange,
                bool drift) override;
  void AddWaterColumn(int32_t unitIndex, float scale) override;
  void ShowBoard(game::Board board) override;
  void RebuildPlacedModels() override;

 private:
  const ShellEdition& edition_;
  game::GameData& data_;
  scene::SceneData& scene_;
  std::function<uint32_t()> clockMs_;
  QPointer<QWidget> mainWindow_;
  media::GameMusic* music_ = nullptr;
  std::string messageCaption_;
  media::MoviePlayer movie_;
  media::MovieDialogInputs movieInputs_;
};

}  // namespace shell
