/*
 * Packs patches into one square image, left to right in rows, and hands out their texture
 * coordinates. Solid and Painted first look in their own map, keyed by colour or name, and call
 * Allocate only for something new. Space is never given back, so the image's size limits all
 * models together.
 */
#include "atlas.h"

#include <stdexcept>

namespace models {

namespace {

constexpr int PATCH = 8;  // every patch starts and ends on this grid, so mip level 3 keeps it whole

// Rounds up to the grid: 20 becomes 24, and 24 stays 24.
int Round(int value) { return (value + PATCH - 1) / PATCH * PATCH; }

}  // namespace

Atlas::Atlas(int size) : image_(size, size, QImage::Format_ARGB32) { image_.fill(QColor(128, 128, 128)); }

QRect Atlas::Allocate(int width, int height) {
  width = Round(width), height = Round(height);
  if (shelfX_ + width > image_.width()) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height > image_.height()) throw std::runtime_error("the unit texture is full");
  QRect rect(shelfX_, shelfY_, width, height);
  shelfX_ += width;
  // The tallest patch sets where the next row starts, so no later row can overlap this one.
  shelfHeight_ = std::max(shelfHeight_, height);
  return rect;
}

UvRect Atlas::Solid(QColor colour) {
  auto found = solids_.find(colour.rgba());
  if (found != solids_.end()) return found->second;
  QRect rect = Allocate(PATCH, PATCH);
  QPainter(&image_).fillRect(rect, colour);
  float u = (rect.x() + PATCH / 2.0f) / image_.width(), v = (rect.y() + PATCH / 2.0f) / image_.height();
  UvRect uv{u, v, u, v};
  solids_.emplace(colour.rgba(), uv);
  return uv;
}

UvRect Atlas::Painted(const std::string& name, int width, int height,
                      const std::function<void(QPainter&, const QRectF&)>& paint) {
  // Only the name is compared: on a repeat the size and paint are ignored.
  auto found = pictures_.find(name);
  if (found != pictures_.end()) return found->second;
  QRect rect = Allocate(width, height);
  // The picture keeps the size asked for while the clip covers the rounded patch, so paint may
  // spill into the padding but not into a neighbour.
  QRectF area(rect.x(), rect.y(), width, height);
  {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect);
    paint(painter, area);
  }
  float w = static_cast<float>(image_.width()), h = static_cast<float>(image_.height());
  // Half a texel inside the picture's edges.
  UvRect uv{static_cast<float>((area.left() + 0.5) / w), static_cast<float>((area.top() + 0.5) / h),
            static_cast<float>((area.right() - 0.5) / w), static_cast<float>((area.bottom() - 0.5) / h)};
  pictures_.emplace(name, uv);
  return uv;
}

}  // namespace models
