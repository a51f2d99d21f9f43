#pragma once
// The player of a headless game: a seeded random player, with scripted
// answers to the Yes/No questions. It gives its orders as the shell does: the
// mouse over a cell and a left click, or a menu command.
#include <cstdint>
#include <deque>
#include <string>

#include "game/c_random.h"
#include "game/game_data.h"
#include "edition_rules.h"

namespace headless {

// One order of a scripted player (reconnaissance only where the edition has it).
struct PlayerAction {
  enum Kind { Click, EndPhase, Reconnaissance };
  Kind kind = Click;
  int32_t x = 0;  // the cell of a click
  int32_t y = 0;
};

struct PlayerOptions {
  uint32_t seed = 1;
  // Orders given one at a time whenever the game waits for the player's choice
  // of a unit, a destination or a target; once they run out the player plays
  // at random.
  std::deque<PlayerAction> script;
  // Answers to the questions, first to last (1 yes, 0 no); then defaultAnswer,
  // or a coin toss when it is -1.
  std::deque<int32_t> answers;
  int32_t defaultAnswer = -1;
  // Chance (percent) that the player ends the phase in place of choosing a unit.
  int32_t endPhasePercent = 3;
  // Chance (percent) that the player sends the last unit on reconnaissance
  // while choosing a destination.
  int32_t reconnaissancePercent = 5;
};

class HeadlessPlayer {
 public:
  explicit HeadlessPlayer(PlayerOptions options, const EditionRules& rules = CAMPAIGN_RULES);

  // The input for the coming tick, by the state the game waits in.
  void BeforeTick(game::GameData& data);
  int32_t Answer();
  // Plays one opening of the fleet dialog to its end; returns what was chosen,
  // for the log.
  std::string OrganiseFleet(game::GameData& data);

 private:
  int32_t Roll(int32_t lo, int32_t hi);
  bool Chance(int32_t percent);
  // The next scripted order, when one is left.
  bool FollowScript(game::GameData& data);
  void ChooseUnit(game::GameData& data);
  void ChooseDestination(game::GameData& data);
  void ChooseTarget(game::GameData& data);

  PlayerOptions options_;
  const EditionRules& rules_;
  game::CRandom random_;  // the player's own dice: the game's are never touched
};

// "click 8 9; end-phase; reconnaissance" into actions; false on a word it does not know.
bool ParseScript(const std::string& text, std::deque<PlayerAction>& script);

// The mouse over the middle of a board cell, as the shell's mouse handler stores it.
void PointAtCell(game::GameData& data, int32_t x, int32_t y);
// The same with a left click there.
void ClickCell(game::GameData& data, int32_t x, int32_t y);

}  // namespace headless
