// kaelmoor_soak: plays many seeded games of one edition across the machine's
// cores and checks the game after every tick (and its save record every
// 100th tick, and every battle as it starts); prints every game that breaks a
// rule or hits the tick limit, then one summary line. Fails when any game does.
//
//   kaelmoor_soak [--edition kaelmoor4|kaelmoor] [--games N] [--seed FIRST] [--jobs N] [--max-ticks N]
//                 [--save-every N]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "battle_start_check.h"
#include "game_invariants.h"
#include "headless_game.h"

namespace {

// Spreads a run of seeded games over worker threads and turns their results into one exit code.
// Each worker draws the next game number from a shared atomic counter, plays that game through
// PlayChecked and counts in a Tally of its own. The options are read-only once parsed; the mutex
// guards the printing and the adding up of the tallies. A game ends at its first fault, and its
// seed is printed so that it can be played again alone.
struct SoakOptions {
  const headless::EditionRules* rules = &headless::CAMPAIGN_RULES;
  long games = 10000;
  uint32_t firstSeed = 1;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  int64_t maxTicks = 400000;
  int64_t saveEvery = 100;
};

// Kept once per worker and once for the total. A game stopped by a fault inside the loop adds its
// saves so far, but not its ticks or battles.
struct Tally {
  long verdicts = 0;
  long stalled = 0;
  long tickLimits = 0;
  long faults = 0;
  long long ticks = 0;
  long long saves = 0;
  long long battles = 0;
};

// Plays one game to its end, checking it after every tick; the fault that
// stopped it, or an empty text.
std::string PlayChecked(const SoakOptions& soak, uint32_t seed, Tally& tally) {
  headless::HeadlessGame game(headless::SeededGameOptions(*soak.rules, seed, soak.maxTicks));
  // New for each game, because it remembers the previous tick's battle.
  soak::BattleStartCheck battles;
  while (game.Step()) {
    if (std::optional<std::string> fault = soak::FindInvariantFault(game.Data(), *soak.rules)) return *fault;
    if (std::optional<std::string> fault = battles.Check(game.Data()))
      return "tick " + std::to_string(game.Ticks()) + ": " + *fault;
    if (game.Ticks() % soak.saveEvery == 0) {
      if (std::optional<std::string> fault = soak::FindSaveRoundTripFault(game.Data(), *soak.rules)) return *fault;
      ++tally.saves;
    }
  }
  tally.ticks += game.Ticks();
  tally.battles += battles.BattlesChecked();
  // The loop body does not run for the Step that returns false, so the state the game ended in is
  // checked here.
  if (std::optional<std::string> fault = soak::FindInvariantFault(game.Data(), *soak.rules)) return *fault;
  switch (game.End()) {
    case headless::GameEnd::Verdict: ++tally.verdicts; break;
    case headless::GameEnd::Stalled: ++tally.stalled; break;
    // Counted here and also returned as text, so that the caller prints the seed; the caller knows
    // this exact text and leaves it out of the faults.
    case headless::GameEnd::TickLimit: ++tally.tickLimits; return "tick limit";
  }
  return {};
}

// Reads the arguments as pairs of name and value; when an option is repeated, the last one wins.
bool ParseOptions(int argc, char** argv, SoakOptions& soak) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--edition") {
      if (value == headless::FIRST_EDITION_RULES.name) soak.rules = &headless::FIRST_EDITION_RULES;
      else if (value == headless::CAMPAIGN_RULES.name) soak.rules = &headless::CAMPAIGN_RULES;
      else return false;
    } else if (arg == "--games") {
      soak.games = std::stol(value);
    } else if (arg == "--seed") {
      soak.firstSeed = static_cast<uint32_t>(std::stoul(value));
    } else if (arg == "--jobs") {
      soak.jobs = std::max(1u, static_cast<unsigned>(std::stoul(value)));
    } else if (arg == "--max-ticks") {
      soak.maxTicks = std::stoll(value);
    } else if (arg == "--save-every") {
      // At least 1, since the tick number is divided by it; 0 thus means a save check after every
      // tick.
      soak.saveEvery = std::max(1LL, std::stoll(value));
    } else {
      return false;
    }
  }
  // The program's name plus whole pairs makes an odd count. A lone "--games" gives argc 2: the
  // loop never runs, and this refuses it.
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions soak;
  if (!ParseOptions(argc, argv, soak)) {
    std::fprintf(stderr,
                 "usage: kaelmoor_soak [--edition kaelmoor4|kaelmoor] [--games N] [--seed FIRST] [--jobs N]\n"
                 "                     [--max-ticks N] [--save-every N]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::atomic<long> next{0};
  std::mutex mutex;
  Tally total;
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < soak.jobs; ++j) {
    workers.emplace_back([&] {
      Tally tally;
      // The counter hands each number to one worker only. With 3 games and 2 workers, 0, 1 and 2
      // are played and each worker then draws one number too many and stops, leaving the counter
      // at 5.
      for (long i; (i = next++) < soak.games;) {
        // Depends on the game's number alone, not on the worker, so the number of jobs does not
        // change which seeds are played. The sum wraps past the largest uint32_t to 0.
        const uint32_t seed = soak.firstSeed + static_cast<uint32_t>(i);
        const std::string fault = PlayChecked(soak, seed, tally);
        if (fault.empty()) continue;
        if (fault != "tick limit") ++tally.faults;
        // Keeps this worker's line apart from the others'. Lines come in the order the games
        // finish, not by seed.
        std::lock_guard lock(mutex);
        std::printf("seed %u: %s\n", seed, fault.c_str());
      }
      // Taken once per worker, after its last game, so counting during play needs no lock.
      std::lock_guard lock(mutex);
      total.verdicts += tally.verdicts;
      total.stalled += tally.stalled;
      total.tickLimits += tally.tickLimits;
      total.faults += tally.faults;
      total.ticks += tally.ticks;
      total.saves += tally.saves;
      total.battles += tally.battles;
    });
  }
  // The workers use this function's locals by reference, and total is complete, and readable
  // without the lock, only after all have ended.
  for (std::thread& worker : workers) worker.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %ld games (seeds %u to %u) on %u cores in %.1f s: %ld verdicts, %ld stalled, %ld tick limits, "
              "%ld faults; %lld ticks checked, %lld battles checked at their start, %lld save records reloaded\n",
              soak.rules->name, soak.games, soak.firstSeed, soak.firstSeed + static_cast<uint32_t>(soak.games) - 1,
              soak.jobs, seconds, total.verdicts, total.stalled, total.tickLimits, total.faults, total.ticks,
              total.battles, total.saves);
  // Stalled games are reported but do not fail the run; 2 is kept for wrong arguments.
  return total.faults == 0 && total.tickLimits == 0 ? 0 : 1;
}
