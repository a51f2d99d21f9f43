/*
 * Builds a model's world matrix; rotation is the left factor because row vectors meet the left
 * matrix first.
 */
#include "placed_model.h"

#include "platform/render/d3dx_math.h"

namespace scene {

platform::render::Matrix ModelWorld(const PlacedModel& model) {
  namespace render = platform::render;
  return render::MatrixMultiply(render::MatrixRotationYawPitchRoll(model.yaw, model.pitch, model.roll),
                                render::MatrixTranslation(model.x, model.y, model.z));
}

}  // namespace scene
