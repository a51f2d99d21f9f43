/*
 * Rasterises filled shapes onto a grid of samples twice the picture's size each way. Circles,
 * ellipses, rectangles and lines become corner lists for Polygon, which clips to the grid and
 * passes samples to Blend; Gradient does the same with whole rows. Later shapes cover earlier
 * ones, so callers draw from back to front. Coordinates are picture pixels until a shape is
 * scaled, and AppendRgb24 averages each 2 x 2 block into one pixel.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace films {

namespace {

constexpr int SCALE = 2;

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), samples_(static_cast<size_t>(width * SCALE) * height * SCALE) {}

// Takes sample coordinates, not pixels, and checks no bounds: Gradient and Polygon must clip
// first.
void Canvas::Blend(int x, int y, Rgb colour, float alpha) {
  Rgb& sample = samples_[static_cast<size_t>(y) * width_ * SCALE + x];
  sample = Mix(sample, colour, alpha);
}

void Canvas::Gradient(float y0, float y1, Rgb top, Rgb bottom) {
  int first = std::max(0, static_cast<int>(std::floor(y0 * SCALE)));
  int last = std::min(height_ * SCALE, static_cast<int>(std::ceil(y1 * SCALE)));
  for (int y = first; y < last; ++y) {
    // The floor of 1e-3 keeps a band of no height from dividing by zero.
    float t = std::clamp((y / float(SCALE) - y0) / std::max(y1 - y0, 1e-3f), 0.f, 1.f);
    Rgb colour = Mix(top, bottom, t);
    for (int x = 0; x < width_ * SCALE; ++x) Blend(x, y, colour, 1);
  }
}

void Canvas::Polygon(const std::vector<Point>& points, Rgb colour, float alpha) {
  if (points.size() < 3) return;
  float top = points[0].y, bottom = points[0].y;
  for (const Point& point : points) {
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  int first = std::max(0, static_cast<int>(std::floor(top * SCALE)));
  int last = std::min(height_ * SCALE - 1, static_cast<int>(std::ceil(bottom * SCALE)));
  std::vector<float> crossings;
  for (int y = first; y <= last; ++y) {
    float sampleY = (y + 0.5f) / SCALE;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      Point a = points[i], b = points[(i + 1) % points.size()];
      // An edge counts when exactly one end is at or above the line, so an outline passing through
      // a corner crosses once, not twice, and level edges drop out before the division by b.y -
      // a.y.
      if ((a.y <= sampleY) == (b.y <= sampleY)) continue;
      crossings.push_back((a.x + (sampleY - a.y) / (b.y - a.y) * (b.x - a.x)) * SCALE);
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A sample is filled when its centre lies between two crossings: x from 10 to 12 gives
      // crossings 20 and 24, so samples 20 to 23, exactly two pixels.
      int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5f)));
      int to = std::min(width_ * SCALE - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5f)));
      for (int x = from; x <= to; ++x) Blend(x, y, colour, alpha);
    }
  }
}

void Canvas::Ellipse(float x, float y, float radiusX, float radiusY, Rgb colour, float alpha) {
  std::vector<Point> points;
  constexpr int STEPS = 28;
  for (int i = 0; i < STEPS; ++i) {
    float angle = 6.2831853f * i / STEPS;
    points.push_back({x + radiusX * std::cos(angle), y + radiusY * std::sin(angle)});
  }
  Polygon(points, colour, alpha);
}

void Canvas::Circle(float x, float y, float radius, Rgb colour, float alpha) {
  Ellipse(x, y, radius, radius, colour, alpha);
}

void Canvas::Rect(float x, float y, float width, float height, Rgb colour, float alpha) {
  Polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, colour, alpha);
}

void Canvas::Line(Point from, Point to, float thickness, Rgb colour, float alpha) {
  float dx = to.x - from.x, dy = to.y - from.y;
  // With this floor a line of no length gets a zero normal, not a division by zero, and draws
  // nothing.
  float length = std::max(std::hypot(dx, dy), 1e-3f);
  float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
  Polygon({{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
          colour, alpha);
}

// Adds to out without clearing it, so successive frames can share one buffer.
void Canvas::AppendRgb24(std::vector<uint8_t>& out) const {
  auto byte = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < SCALE; ++sy)
        for (int sx = 0; sx < SCALE; ++sx) {
          const Rgb& sample = samples_[static_cast<size_t>(y * SCALE + sy) * width_ * SCALE + x * SCALE + sx];
          sum = {sum.r + sample.r, sum.g + sample.g, sum.b + sample.b};
        }
      constexpr float COUNT = SCALE * SCALE;
      out.push_back(byte(sum.r / COUNT));
      out.push_back(byte(sum.g / COUNT));
      out.push_back(byte(sum.b / COUNT));
    }
}

}  // namespace films
