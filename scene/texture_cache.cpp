/*
 * Finds a texture by its load when one is wanted and by its handle when one is released.
 */
#include "texture_cache.h"

#include <algorithm>

namespace scene {

using platform::render::TextureId;

TextureId TextureCache::Get(const TextureLoad& load, const std::function<TextureId()>& make) {
  if (auto found = made_.find(load); found != made_.end()) return found->second;
  const TextureId texture = make();
  if (texture != 0) made_.emplace(load, texture);
  return texture;
}

void TextureCache::Release(platform::render::Device& device, TextureId& texture) {
  auto held = std::find_if(made_.begin(), made_.end(), [&](const auto& entry) { return entry.second == texture; });
  if (held != made_.end()) {
    device.ReleaseTexture(texture);
    // Dropping the entry makes the next Get for this load call make() again instead of returning
    // the released handle.
    made_.erase(held);
  }
  texture = 0;
}

}  // namespace scene
