#pragma once
// The film tool's drawing surface: filled polygons, circles and gradients
// over an RGB picture drawn at twice the film's size and averaged down, so
// edges come out smooth.
#include <cstdint>
#include <vector>

namespace films {

struct Rgb {
  float r, g, b;  // 0..1
};

struct Point {
  float x, y;
};

Rgb Mix(Rgb a, Rgb b, float t);

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Rows y0..y1 shaded from top to bottom.
  void Gradient(float y0, float y1, Rgb top, Rgb bottom);
  void Polygon(const std::vector<Point>& points, Rgb colour, float alpha = 1);
  void Circle(float x, float y, float radius, Rgb colour, float alpha = 1);
  void Ellipse(float x, float y, float radiusX, float radiusY, Rgb colour, float alpha = 1);
  void Rect(float x, float y, float width, float height, Rgb colour, float alpha = 1);
  void Line(Point from, Point to, float thickness, Rgb colour, float alpha = 1);

  // The picture at the film's size, 8-bit RGB rows top to bottom.
  void AppendRgb24(std::vector<uint8_t>& out) const;

 private:
  void Blend(int x, int y, Rgb colour, float alpha);

  int width_, height_;
  std::vector<Rgb> samples_;  // 2 x 2 per pixel
};

}  // namespace films
