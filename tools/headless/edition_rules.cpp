/*
 * Fills one table for each edition, through which the headless runner and player reach the tick
 * function, state numbers, commands and scene without asking which edition they play. The tables
 * are told apart by address: HeadlessGame and SeededGameOptions compare with &CAMPAIGN_RULES, so a
 * copy of that table would get no scenarios.
 */
#include "edition_rules.h"

#include "first_edition/commands_v1.h"
#include "first_edition/constants_v1.h"
#include "first_edition/edition_v1.h"
#include "first_edition/game_tick_v1.h"
#include "game/commands.h"
#include "game/game_state.h"
#include "game/game_tick.h"
#include "headless_scene.h"
#include "scene/campaign_scene.h"
#include "scene/first_edition_scene.h"

namespace headless {

const EditionRules CAMPAIGN_RULES{
    .name = "kaelmoor4",
    .edition = &game::CAMPAIGN_EDITION,
    .tick = [](game::GameData& data, game::Host& host) { game::RunGameTick(data, host); },
    .stateTitle = game::STATE_TITLE,
    .stateSelectUnit = game::STATE_SELECT_UNIT,
    .stateSelectDestination = game::STATE_SELECT_DESTINATION,
    .stateSelectTarget = game::STATE_SELECT_TARGET,
    .stateCpuStep = game::STATE_CPU_STEP,
    .stateEnded = game::STATE_ENDED,
    .endPhase = game::EndPhaseCommand,
    .reconnaissance = game::ReconnaissanceCommand,
    .placeStartUpModels = scene::PlaceStartUpModels,
    .sceneHooks = SceneHooksFor,
};

// State numbers and functions must come from the same edition, as the runner compares gameState
// with these numbers. Callers test reconnaissance for nullptr before they call it.
const EditionRules FIRST_EDITION_RULES{
    .name = "kaelmoor",
    .edition = &first_edition::FIRST_EDITION,
    .tick = first_edition::RunGameTickV1,
    .stateTitle = first_edition::STATE_TITLE,
    .stateSelectUnit = first_edition::STATE_SELECT_UNIT,
    .stateSelectDestination = first_edition::STATE_SELECT_DESTINATION,
    .stateSelectTarget = first_edition::STATE_SELECT_TARGET,
    .stateCpuStep = first_edition::STATE_CPU_STEP,
    .stateEnded = first_edition::STATE_ENDED,
    .endPhase = first_edition::EndPhaseCommandV1,
    .reconnaissance = nullptr,
    .placeStartUpModels = scene::PlaceStartUpModelsV1,
    .sceneHooks = SceneHooksForV1,
};

}  // namespace headless
