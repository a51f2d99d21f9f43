#pragma once
// A host for headless tests: it answers questions from a script and writes
// every call into a log, one line a call.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/host.h"

namespace testing_support {

class ScriptedHost : public game::Host {
 public:
  // Answers of the Yes/No questions, first to last (1 Yes, 0 No); once they
  // run out every question is answered with defaultAnswer.
  std::deque<int32_t> answers;
  int32_t defaultAnswer = 0;
  // Runs inside ShowFleetDialog, in place of the player's choices.
  std::function<void()> onFleetDialog;
  bool musicPlaying = false;

  // Every call, e.g. "message OK|撤退|...": texts are kept as the CP932 bytes
  // that the game passed.
  std::vector<std::string> log;
  // The message texts alone, in order.
  std::vector<std::string> messages;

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

  // The log lines that start with prefix.
  std::vector<std::string> Calls(const std::string& prefix) const;
};

}  // namespace testing_support
