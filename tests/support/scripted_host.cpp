/*
 * Each host call becomes a line of text in log, and Calls picks lines by their opening words, so
 * tests depend on that wording. ShowMessage and ShowFleetDialog also steer the game, through the
 * returned answer and the callback.
 */
#include "scripted_host.h"

#include <cstdio>

namespace testing_support {

int32_t ScriptedHost::ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                                  game::MessageOwner owner) {
  bool question = buttons == game::MessageButtons::YesNo;
  // A plain message returns ANSWER_YES and uses up no scripted answer, so answers needs entries
  // for questions only.
  int32_t answer = game::ANSWER_YES;
  if (question) {
    answer = defaultAnswer;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
  }
  // A main-window question with caption C and text T, answered no, gives "question owned|C|T|no".
  std::string line = std::string(question ? "question " : "message ") +
                     (owner == game::MessageOwner::MainWindow ? "owned|" : "|") + caption + "|" + text;
  if (question) line += answer == game::ANSWER_YES ? "|yes" : "|no";
  log.push_back(line);
  messages.emplace_back(text);
  return answer;
}

void ScriptedHost::ShowFleetDialog(const char* text, const char* caption) {
  log.push_back(std::string("fleet |") + caption + "|" + text);
  // Runs after the line is logged, so whatever the callback logs follows it.
  if (onFleetDialog) onFleetDialog();
}

void ScriptedHost::PlayMovie(int32_t movieIndex) { log.push_back("movie " + std::to_string(movieIndex)); }

void ScriptedHost::InitMusic() { log.push_back("music init"); }

bool ScriptedHost::IsMusicPlaying() { return musicPlaying; }

void ScriptedHost::PlayMusic() {
  log.push_back("music play");
  // IsMusicPlaying reports this until a test clears it; StartLoopingMusic leaves it alone.
  musicPlaying = true;
}

void ScriptedHost::StartLoopingMusic() { log.push_back("music loop"); }

void ScriptedHost::AddSmoke(int32_t unitIndex, int32_t frame, float scale, int32_t pitchRange, int32_t rollRange,
                            bool drift) {
  char line[128];
  // Two decimals keep the text stable: a scale of 1.5 reads "1.50".
  std::snprintf(line, sizeof line, "smoke %d frame %d scale %.2f pitch %d roll %d%s", unitIndex, frame, scale,
                pitchRange, rollRange, drift ? " drift" : "");
  log.emplace_back(line);
}

void ScriptedHost::AddWaterColumn(int32_t unitIndex, float scale) {
  char line[64];
  std::snprintf(line, sizeof line, "water %d scale %.2f", unitIndex, scale);
  log.emplace_back(line);
}

void ScriptedHost::ShowBoard(game::Board board) { log.push_back(std::string("board ") + game::BoardName(board)); }

void ScriptedHost::RebuildPlacedModels() { log.push_back("rebuild"); }

std::vector<std::string> ScriptedHost::Calls(const std::string& prefix) const {
  std::vector<std::string> found;
  // Matches at the start only: "music" finds "music init" and "music play", in call order.
  for (const std::string& line : log)
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  return found;
}

}  // namespace testing_support
