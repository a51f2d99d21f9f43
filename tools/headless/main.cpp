// kaelmoor4_headless: plays games without a window and prints what happened,
// games of the campaign edition or, with --edition kaelmoor, of the first
// edition. A harness for tests and benchmarks, not a way to play.
//
//   kaelmoor4_headless [--edition kaelmoor4|kaelmoor] [--seed N] [--player-seed N] [--scenario plain|peace-offer|allied-key-base]
//                      [--answers ynyn] [--script "click 8 9; end-phase; reconnaissance"] [--default-answer yes|no|random] [--max-ticks N]
//                      [--log FILE] [--state FILE]
//   kaelmoor4_headless [--edition kaelmoor4|kaelmoor] --games N [--seed FIRST] [--max-ticks N]
//
// One game prints its message log and its final state (or writes them to the
// files given). --games plays N games with the seeds FIRST, FIRST + 1, ...,
// each with a random player and (in the campaign) a scenario chosen by its seed, and prints one
// line a game; it fails when a game neither reaches the verdict nor stalls.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "headless_game.h"

namespace {

void Usage() {
  std::cerr << "usage: kaelmoor4_headless [--edition kaelmoor4|kaelmoor] [--seed N] [--player-seed N] [--scenario NAME] [--answers ynyn]\n"
               "                          [--script \"click X Y; end-phase; reconnaissance\"]\n"
               "                          [--default-answer yes|no|random] [--max-ticks N] [--log FILE]\n"
               "                          [--state FILE]\n"
               "       kaelmoor4_headless [--edition kaelmoor4|kaelmoor] --games N [--seed FIRST] [--max-ticks N]\n";
}

bool Write(const std::string& path, const std::string& text) {
  if (path.empty()) {
    std::cout << text;
    return true;
  }
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

int PlayMany(const headless::EditionRules& rules, long games, uint32_t firstSeed, int64_t maxTicks) {
  int failures = 0;
  for (long i = 0; i < games; ++i) {
    const headless::GameOptions options =
        headless::SeededGameOptions(rules, firstSeed + static_cast<uint32_t>(i), maxTicks);
    headless::HeadlessGame game(options);
    const headless::GameEnd end = game.Run();
    const game::GameData& data = game.Data();
    std::printf("seed %u %s ticks %lld turn %d vp %d/%d peace %d\n", options.gameSeed, headless::GameEndName(end),
                static_cast<long long>(game.Ticks()), data.turn, data.vpJapan, data.vpAllied,
                data.campaign.peaceStatus);
    if (end == headless::GameEnd::TickLimit) ++failures;
  }
  std::printf("%ld games, %d hit the tick limit\n", games, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  headless::GameOptions options;
  bool playerSeedGiven = false;
  long games = 0;
  std::string logPath, statePath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      Usage();
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--edition") {
      if (value == headless::FIRST_EDITION_RULES.name) options.rules = &headless::FIRST_EDITION_RULES;
      else if (value == headless::CAMPAIGN_RULES.name) options.rules = &headless::CAMPAIGN_RULES;
      else {
        Usage();
        return 2;
      }
    } else if (arg == "--seed") {
      options.gameSeed = static_cast<uint32_t>(std::stoul(value));
    } else if (arg == "--player-seed") {
      options.player.seed = static_cast<uint32_t>(std::stoul(value));
      playerSeedGiven = true;
    } else if (arg == "--scenario") {
      if (!headless::ParseScenario(value, options.scenario)) {
        Usage();
        return 2;
      }
    } else if (arg == "--script") {
      if (!headless::ParseScript(value, options.player.script)) {
        Usage();
        return 2;
      }
    } else if (arg == "--answers") {
      for (char c : value) options.player.answers.push_back(c == 'y' ? game::ANSWER_YES : game::ANSWER_NO);
    } else if (arg == "--default-answer") {
      options.player.defaultAnswer = value == "yes" ? game::ANSWER_YES : value == "no" ? game::ANSWER_NO : -1;
    } else if (arg == "--max-ticks") {
      options.maxTicks = std::stoll(value);
    } else if (arg == "--games") {
      games = std::stol(value);
    } else if (arg == "--log") {
      logPath = value;
    } else if (arg == "--state") {
      statePath = value;
    } else {
      Usage();
      return 2;
    }
  }
  if (games > 0) return PlayMany(*options.rules, games, options.gameSeed, options.maxTicks);
  if (!playerSeedGiven) options.player.seed = options.gameSeed;

  headless::HeadlessGame game(options);
  game.Run();
  const bool written = Write(logPath, headless::FormatLog(game)) && Write(statePath, headless::FormatFinalState(game.Data()));
  return written ? 0 : 1;
}
