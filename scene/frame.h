#pragma once
// One frame of the board scene as an ordered list of what to draw, for the
// drawing layer to send to the device:
//   clear to clearColour (depth 1); light, lighting on, ambient; world
//   (identity), view and projection; every model in order (lit, depth tested
//   and written); lighting and depth writing off; every effect in slot order
//   (its texture, its destination blend, its world, its fan; then the blend
//   back to InvSrcAlpha); depth writing on; the overlay texts; present.
// After presenting, the caller runs UpdateEffects.
#include <cstdint>
#include <span>
#include <vector>

#include "effects.h"
#include "overlay_text.h"
#include "placed_model.h"
#include "platform/render/device.h"
#include "scene_data.h"

namespace scene {

inline constexpr uint32_t CLEAR_COLOUR = 0xFF000040;

struct Frame {
  platform::render::DirectionalLight light;
  platform::render::Matrix view;
  platform::render::Matrix projection;
  // Board, range markers (unless hidden), cursor, surroundings, then each
  // visible unit's model followed by its has-acted marker. A record with
  // mesh 0 draws nothing (the original still set its world transform).
  std::vector<PlacedModel> models;
  std::vector<EffectDraw> effects;
  // Empty when the overlay is not shown.
  std::vector<OverlayText> overlay;
};

struct FrameInputs {
  int32_t viewMode = 0;
  int32_t cursorX = 0;
  int32_t cursorY = 0;
  bool showRangeMarkers = true;
  // One flag for each unit of the edition: whether its records are drawn.
  std::span<const bool> unitVisible;
  uint32_t clockMs = 0;
  std::vector<OverlayText> overlay;
};

// Sets the camera state of the scene (the effects face this frame's camera)
// and lists the frame.
Frame BuildFrame(SceneData& scene, FrameInputs inputs);

}  // namespace scene
