#pragma once
// What must hold of every battle as it starts: both units on the board, the
// target within reach of the attacker's attack and of a kind that the target
// marking marks for whoever chose it (the other side; during the campaign's
// peace talks the rebels for the player, the loyal units for the rebels).
#include <cstdint>
#include <optional>
#include <string>

#include "game/game_data.h"

namespace soak {

class BattleStartCheck {
 public:
  // Looks at the game after a tick: when a battle started in that tick, the
  // first thing of it that does not hold (plain ASCII), or nothing.
  std::optional<std::string> Check(const game::GameData& data);
  long long BattlesChecked() const { return battlesChecked_; }

 private:
  bool underWay_ = false;
  int32_t attacker_ = -1;
  int32_t defender_ = -1;
  long long battlesChecked_ = 0;
};

}  // namespace soak
