#include "platform/render/gl_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace platform::render {

namespace {

// A string not drawn for this many frames (about two seconds) is dropped.
constexpr uint64_t KEEP_FRAMES = 100;
// Room around the laid-out width for glyphs that reach past their advance.
constexpr int PAD = 2;

QFont MakeFont(const FontDesc& desc) {
  QFont font(QString::fromUtf8(desc.face.data(), static_cast<qsizetype>(desc.face.size())));
  // The original font was a cell height in pixels; the faces we use have a
  // cell of exactly one em.
  font.setPixelSize(std::max(1, desc.height));
  if (desc.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(desc.weight, 1, 1000)));
  // The original drew small Gothic text from the face's bitmaps: crisp, with no
  // grey edges.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(false);
  return font;
}

}  // namespace

void GlTextCache::AddFont(FontId font, const FontDesc& desc) { fonts_[font] = MakeFont(desc); }

void GlTextCache::ReleaseFont(FontId font) {
  fonts_.erase(font);
  DropLines([font](const Key& key, const Line&) { return std::get<0>(key) == font; });
}

const GlTextCache::Line& GlTextCache::Get(FontId font, std::string_view utf8, uint32_t argb) {
  Key key{font, argb, std::string(utf8)};
  auto found = lines_.find(key);
  if (found != lines_.end()) {
    found->second.lastFrame = frame_;
    return found->second;
  }

  const QFont& face = fonts_.at(font);
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QFontMetrics metrics(face);
  Line line;
  line.advance = metrics.horizontalAdvance(text);
  line.penX = PAD;
  line.width = line.advance + 2 * PAD;
  line.height = metrics.height();
  line.lastFrame = frame_;

  QImage picture(line.width, line.height, QImage::Format_RGBA8888);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setFont(face);
    painter.setPen(QColor::fromRgba(argb));
    painter.drawText(PAD, metrics.ascent(), text);
  }

  gl_.glGenTextures(1, &line.texture);
  gl_.glBindTexture(GL_TEXTURE_2D, line.texture);
  gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, line.width, line.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   picture.constBits());
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return lines_.emplace(std::move(key), line).first->second;
}

void GlTextCache::EndFrame() {
  ++frame_;
  DropLines([this](const Key&, const Line& line) { return frame_ - line.lastFrame > KEEP_FRAMES; });
}

void GlTextCache::ReleaseAll() {
  DropLines([](const Key&, const Line&) { return true; });
  fonts_.clear();
}

void GlTextCache::DropLines(const std::function<bool(const Key&, const Line&)>& drop) {
  for (auto line = lines_.begin(); line != lines_.end();) {
    if (drop(line->first, line->second)) {
      gl_.glDeleteTextures(1, &line->second.texture);
      line = lines_.erase(line);
    } else {
      ++line;
    }
  }
}

}  // namespace platform::render
