/*
 * Copies the scene's placed records into one ordered draw list, so later changes to the scene
 * leave a built frame as it was.
 */
#include "frame.h"

#include <algorithm>

#include "camera.h"

namespace scene {

Frame BuildFrame(SceneData& scene, FrameInputs inputs) {
  Frame frame;
  frame.light = SetupLight(inputs.clockMs);
  // Must precede the effects below, which face the camera state this call stores in the scene.
  const Camera camera = SetupCamera(scene, inputs.viewMode, inputs.cursorX, inputs.cursorY);
  frame.view = camera.view;
  frame.projection = camera.projection;

  frame.models.push_back(scene.boardModels[0]);
  if (inputs.showRangeMarkers)
    frame.models.insert(frame.models.end(), scene.rangeMarkerModels.begin(), scene.rangeMarkerModels.end());
  frame.models.push_back(scene.cursorModels[0]);
  frame.models.push_back(scene.cursorModels[1]);
  // Bounded by both the flags and the records, so a shorter edition lists only its own units.
  const std::size_t units = std::min<std::size_t>(inputs.unitVisible.size(), UNIT_RECORDS);
  for (std::size_t i = 0; i < units; ++i) {
    if (!inputs.unitVisible[i]) continue;
    frame.models.push_back(scene.unitModels[i]);
    frame.models.push_back(scene.actedMarkerModels[i]);
  }

  for (int32_t i = 0; i < scene.effectCount; ++i) frame.effects.push_back(DrawEffect(scene.effects[i], scene));
  frame.overlay = std::move(inputs.overlay);
  return frame;
}

}  // namespace scene
