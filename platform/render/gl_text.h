#pragma once
// The OpenGL device's text: each string is rasterised once with its font and
// colour into a texture of its own and kept while frames go on drawing it;
// a string no frame has drawn for a while is dropped.
#include <QFont>
#include <QOpenGLFunctions_3_3_Core>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/device.h"

namespace platform::render {

class GlTextCache {
 public:
  // A rasterised string: its texture and size, and where its pen starts in
  // it (the top-left of the text's line box).
  struct Line {
    GLuint texture = 0;
    int32_t width = 0, height = 0;
    int32_t penX = 0;
    int32_t advance = 0;  // the width the text lays out in
    uint64_t lastFrame = 0;
  };

  explicit GlTextCache(QOpenGLFunctions_3_3_Core& gl) : gl_(gl) {}
  GlTextCache(const GlTextCache&) = delete;
  GlTextCache& operator=(const GlTextCache&) = delete;

  void AddFont(FontId font, const FontDesc& desc);
  void ReleaseFont(FontId font);
  bool HasFont(FontId font) const { return fonts_.count(font) != 0; }

  // The string in that font and colour, rasterised now unless it was in the cache.
  const Line& Get(FontId font, std::string_view utf8, uint32_t argb);

  // Ends a frame: drops the strings that no recent frame drew.
  void EndFrame();

  // Frees every texture (the context is current).
  void ReleaseAll();

 private:
  using Key = std::tuple<FontId, uint32_t, std::string>;

  void DropLines(const std::function<bool(const Key&, const Line&)>& drop);

  QOpenGLFunctions_3_3_Core& gl_;
  std::map<FontId, QFont> fonts_;
  std::map<Key, Line> lines_;
  uint64_t frame_ = 0;
};

}  // namespace platform::render
