#pragma once
// The textures made from files, one for each file and way of loading it
// (size, colour key, mip levels): a picture that several materials name is
// decoded, filtered and uploaded once, and they all draw with that texture.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/render/device.h"

namespace scene {

struct TextureLoad {
  std::filesystem::path file;  // the file found on this system
  int32_t width = 0, height = 0;
  uint32_t colourKey = 0, mipLevels = 0;
  auto operator<=>(const TextureLoad&) const = default;
};

class TextureCache {
 public:
  // The texture already made for the load, else what make() gives; a load
  // that gives no texture (0) is not kept, so it is tried again next time.
  platform::render::TextureId Get(const TextureLoad& load, const std::function<platform::render::TextureId()>& make);
  // Releases a texture of the cache and clears the handle; a texture that
  // several holders share is released at the first of them, and the later
  // ones (and 0) release nothing.
  void Release(platform::render::Device& device, platform::render::TextureId& texture);

 private:
  std::map<TextureLoad, platform::render::TextureId> made_;
};

}  // namespace scene
