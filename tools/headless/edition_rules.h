#pragma once
// What the headless runner needs to know of an edition: its rules, its state
// machine, the states in which the player chooses, its menu commands and its scene.
#include <cstdint>
#include <functional>

#include "game/edition.h"
#include "game/game_data.h"
#include "game/host.h"
#include "scene/scene_data.h"

namespace headless {

struct SceneHooks;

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
  // The scene: its start-up models and what the rules ask of it, with the
  // bobbing clock read from clockMs.
  void (*placeStartUpModels)(scene::SceneData& scene);
  SceneHooks (*sceneHooks)(scene::SceneData& scene, std::function<uint32_t()> clockMs);
};

// The campaign edition kaelmoor4 and the first edition kaelmoor.
extern const EditionRules CAMPAIGN_RULES;
extern const EditionRules FIRST_EDITION_RULES;

}  // namespace headless
