#pragma once
// What the headless runner needs to know of an edition: its rules, its state
// machine, the states in which the player chooses, and its menu commands.
#include <cstdint>

#include "game/edition.h"
#include "game/game_data.h"
#include "game/host.h"

namespace headless {

struct EditionRules {
  const char* name;
  const game::Edition* edition;
  void (*tick)(game::GameData& data, game::Host& host);
  int32_t stateTitle;
  int32_t stateSelectUnit;
  int32_t stateSelectDestination;
  int32_t stateSelectTarget;
  int32_t stateCpuStep;
  int32_t stateEnded;
  void (*endPhase)(game::GameData& data);
  // nullptr in an edition without reconnaissance.
  void (*reconnaissance)(game::GameData& data);
};

// The campaign edition kaelmoor4 and the first edition kaelmoor.
extern const EditionRules CAMPAIGN_RULES;
extern const EditionRules FIRST_EDITION_RULES;

}  // namespace headless
