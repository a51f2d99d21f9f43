#pragma once
// The presentation of a headless game: no window, no sound. Dialogs are
// answered by the player, and every call that the player would see or hear
// goes into the log as one UTF-8 line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game_data.h"
#include "game/host.h"
#include "headless_player.h"

namespace headless {

// What the scene does at the end of a tick, when a battle spawns an effect
// and when the board changes. The scene's list builders and effects draw
// from the game's generator, so a headless game that is to use the dice as
// the program does runs them here (SceneHooksFor); a hook not given does
// nothing.
struct SceneHooks {
  std::function<void(game::GameData&)> rebuildPlacedModels;
  std::function<void(game::GameData&, int32_t unitIndex, int32_t frame, float scale, int32_t pitchRange,
                     int32_t rollRange, bool drift)>
      addSmoke;
  std::function<void(game::GameData&, int32_t unitIndex, float scale)> addWaterColumn;
  std::function<void(game::Board)> showBoard;
};

class HeadlessHost : public game::Host {
 public:
  HeadlessHost(game::GameData& data, HeadlessPlayer& player, SceneHooks scene = {});

  const std::vector<std::string>& Log() const { return log_; }

  int32_t ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                      game::MessageOwner owner) override;
  void ShowFleetDialog(const char* text, const char* caption) override;
  void PlayMovie(int32_t movieIndex) override;
  void InitMusic() override;
  bool IsMusicPlaying() override { return musicPlaying_; }
  void PlayMusic() override;
  void StartLoopingMusic() override;
  void AddSmoke(int32_t unitIndex, int32_t frame, float scale, int32_t pitchRange, int32_t rollRange,
                bool drift) override;
  void AddWaterColumn(int32_t unitIndex, float scale) override;
  void ShowBoard(game::Board board) override;
  void RebuildPlacedModels() override;

 private:
  void Write(std::string line);

  game::GameData& data_;
  HeadlessPlayer& player_;
  SceneHooks scene_;
  bool musicPlaying_ = false;
  std::vector<std::string> log_;
};

}  // namespace headless
