/*
 * Binds one scene to the callbacks that a headless game raises, each a lambda that adds the
 * captured scene to the arguments and passes them on.
 */
#include "headless_scene.h"

#include "scene/campaign_scene.h"
#include "scene/first_edition_scene.h"

namespace headless {

// The hooks hold scene by reference and their own copy of clockMs, so scene must outlive them. The
// clock is read at each rebuild, not when the hooks are made.
SceneHooks SceneHooksFor(scene::SceneData& scene, std::function<uint32_t()> clockMs) {
  SceneHooks hooks;
  hooks.rebuildPlacedModels = [&scene, clockMs](game::GameData& data) {
    scene::RebuildPlacedModels(scene, data, clockMs());
  };
  hooks.addSmoke = [&scene](game::GameData& data, int32_t unitIndex, int32_t frame, float scale,
                            int32_t pitchRange, int32_t rollRange, bool drift) {
    scene::AddSmokeAtUnit(scene, data, unitIndex, frame, scale, pitchRange, rollRange, drift);
  };
  hooks.addWaterColumn = [&scene](game::GameData& data, int32_t unitIndex, float scale) {
    scene::AddWaterColumnAtUnit(scene, data, unitIndex, scale);
  };
  hooks.showBoard = [&scene](game::Board board) { scene::ShowBoard(scene, board); };
  return hooks;
}

// addSmoke and addWaterColumn keep the value that SceneHooks gives them.
SceneHooks SceneHooksForV1(scene::SceneData& scene, std::function<uint32_t()> clockMs) {
  SceneHooks hooks;
  hooks.rebuildPlacedModels = [&scene, clockMs](game::GameData& data) {
    scene::RebuildPlacedModelsV1(scene, data, clockMs());
  };
  hooks.showBoard = [&scene](game::Board board) { scene::ShowBoardV1(scene, board); };
  return hooks;
}

}  // namespace headless
