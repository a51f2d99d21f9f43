#pragma once
// The scene of a headless game: the placed models and the effects that the
// program keeps, so that a headless game draws the scene's dice as the
// program does. Nothing is drawn.
#include <cstdint>
#include <functional>

#include "headless_host.h"
#include "scene/scene_data.h"

namespace headless {

// Hooks that run the scene's rebuild and effect spawns on scene, with the
// bobbing clock read from clockMs.
SceneHooks SceneHooksFor(scene::SceneData& scene, std::function<uint32_t()> clockMs);
// The same for the first edition's scene, which has no effects.
SceneHooks SceneHooksForV1(scene::SceneData& scene, std::function<uint32_t()> clockMs);

}  // namespace headless
