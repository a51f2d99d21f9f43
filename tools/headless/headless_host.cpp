/*
 * Stands in for the window and the sound while the rules run a tick: requests become log lines,
 * and effects and board changes are also passed to the scene's hooks. Questions and the fleet
 * dialog go straight to the player and return at once, so a tick does not wait for input. Music
 * calls and model rebuilding leave no line in the log.
 */
#include "headless_host.h"


#include "utf8_text.h"

namespace headless {

HeadlessHost::HeadlessHost(game::GameData& data, HeadlessPlayer& player, SceneHooks scene)
    : data_(data), player_(player), scene_(std::move(scene)) {}

// Puts the current turn and phase in front, so a line of turn 3, phase 1 begins "t3p1 ".
void HeadlessHost::Write(std::string line) {
  log_.push_back(std::string("t").append(std::to_string(data_.turn)).append("p").append(std::to_string(data_.phase))
                     .append(" ").append(line));
}

int32_t HeadlessHost::ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                                  game::MessageOwner) {
  std::string line = Utf8FromCp932(caption) + ": " + Utf8FromCp932(text);
  // A plain message does not ask the player, so it uses up neither a prepared answer nor a roll.
  if (buttons != game::MessageButtons::YesNo) {
    Write("message " + line);
    return game::ANSWER_YES;
  }
  // Asked once and kept, because a second call could give a different answer from the one logged.
  const int32_t answer = player_.Answer();
  Write("question " + line + (answer == game::ANSWER_YES ? " -> yes" : " -> no"));
  return answer;
}

void HeadlessHost::ShowFleetDialog(const char*, const char*) {
  Write("fleet " + player_.OrganiseFleet(data_));
}

void HeadlessHost::PlayMovie(int32_t movieIndex) { Write("movie " + std::to_string(movieIndex)); }

void HeadlessHost::InitMusic() {}

// Nothing here sets the flag back, so IsMusicPlaying reports true from the first call on.
void HeadlessHost::PlayMusic() { musicPlaying_ = true; }

void HeadlessHost::StartLoopingMusic() {}

void HeadlessHost::AddSmoke(int32_t unitIndex, int32_t frame, float scale, int32_t pitchRange, int32_t rollRange,
                            bool drift) {
  Write("smoke " + std::to_string(unitIndex));
  // Calling an empty std::function throws, so each hook is tested first.
  if (scene_.addSmoke) scene_.addSmoke(data_, unitIndex, frame, scale, pitchRange, rollRange, drift);
}

void HeadlessHost::AddWaterColumn(int32_t unitIndex, float scale) {
  Write("water-column " + std::to_string(unitIndex));
  if (scene_.addWaterColumn) scene_.addWaterColumn(data_, unitIndex, scale);
}

void HeadlessHost::ShowBoard(game::Board board) {
  Write(std::string("board ") + game::BoardName(board));
  if (scene_.showBoard) scene_.showBoard(board);
}

void HeadlessHost::RebuildPlacedModels() {
  if (scene_.rebuildPlacedModels) scene_.rebuildPlacedModels(data_);
}

}  // namespace headless
