#include "effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace models {

namespace {

double Hash(int a, int b, int c) {
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u +
               static_cast<uint32_t>(c) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

int Byte(double value) { return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255); }

double Smooth(double edge0, double edge1, double x) {
  double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

QImage WaterColumn() {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Height from the foot (row 63) up to the top (row 0).
      double h = (63 - y) / 63.0, dx = (x - 31.5) / 32.0;
      // A column narrow at the foot, opening into spray at the top.
      double width = 0.22 + 0.5 * h * h;
      double body = 1 - Smooth(width * 0.55, width, std::fabs(dx));
      double fade = Smooth(1.0, 0.75, h) * Smooth(0.0, 0.06, h);
      double streaks = 0.75 + 0.25 * std::sin(dx * 40 + h * 6);
      double spray = Hash(x, y, 7) > 0.55 ? 0.5 : 0.0;
      double v = std::clamp(body * fade * streaks + (body < 0.5 ? spray * body * 2 * fade : 0.0), 0.0, 1.0);
      image.setPixel(x, y, qRgb(Byte(v * 0.82), Byte(v * 0.92), Byte(v)));
    }
  return image;
}

QImage SmokeAtlas() {
  QImage image(256, 256, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int frame = 0; frame < 64; ++frame) {
    // t runs from 0 at frame 20 to 1 at frame 30; the frames before 20 are a
    // lighter smoke of the same growth, those after 30 are empty.
    if (frame > 30) continue;
    bool fire = frame >= 20;
    double t = fire ? (frame - 20) / 10.0 : frame / 19.0;
    double radius = 6 + 9 * t;
    // Colour: yellow fire, through orange, to dark smoke.
    double r, g, b;
    if (fire && t < 0.3) {
      double k = t / 0.3;
      r = 1.0, g = 0.85 - 0.45 * k, b = 0.35 - 0.3 * k;
    } else if (fire) {
      double k = std::min(1.0, (t - 0.3) / 0.3);
      r = 1.0 - 0.8 * k, g = 0.4 - 0.22 * k, b = 0.05 + 0.13 * k;
    } else {
      r = g = b = 0.55;
    }
    double opacity = fire ? (t < 0.5 ? 0.95 : 0.95 * (1 - (t - 0.5) / 0.5)) : 0.6 * (1 - t);
    int ox = frame % 8 * 32, oy = frame / 8 * 32;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        double density = 0;
        for (int blob = 0; blob < 5; ++blob) {
          double bx = 15.5 + (Hash(blob, 1, frame / 4) - 0.5) * radius * 0.8;
          double by = 15.5 + (Hash(blob, 2, frame / 4) - 0.5) * radius * 0.8;
          double br = radius * (0.5 + 0.3 * Hash(blob, 3, 0));
          double d2 = ((x - bx) * (x - bx) + (y - by) * (y - by)) / (br * br);
          density += std::exp(-d2 * 2);
        }
        density = std::min(1.0, density) * (0.85 + 0.15 * Hash(x, y, frame));
        // Nothing reaches the frame's edge, so neighbouring frames never bleed in.
        double edge = std::min({x, y, 31 - x, 31 - y}) / 3.0;
        double a = density * opacity * std::min(1.0, edge);
        image.setPixel(ox + x, oy + y, qRgba(Byte(r), Byte(g), Byte(b), Byte(a)));
      }
  }
  return image;
}

QImage Spark() {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = std::fabs(x - 7.5), dy = std::fabs(y - 7.5);
      double v = std::max(std::exp(-dx * 1.2) * std::exp(-dy * 0.35), std::exp(-dy * 1.2) * std::exp(-dx * 0.35));
      v = std::max(v, std::exp(-(dx * dx + dy * dy) / 6));
      // Exactly black outside: the colour key makes it transparent.
      image.setPixel(x, y, v < 0.08 ? qRgb(0, 0, 0) : qRgb(Byte(v), Byte(v * 0.9), Byte(v * 0.5)));
    }
  return image;
}

QImage MuzzleFlash() {
  QImage image(64, 64, QImage::Format_RGB32);
  const double cx = 31.5, cy = 42;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      double dx = x - cx, dy = y - cy;
      double d = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
      double rays = 0.55 + 0.45 * std::pow(std::fabs(std::cos(a * 4 + 0.3)), 6);
      double core = std::exp(-d * d / 30);
      double glow = std::exp(-d / (9 * rays));
      double v = std::clamp(core + glow * 0.9, 0.0, 1.0) * Smooth(31, 24, d);
      image.setPixel(x, y, qRgb(Byte(v), Byte(v * (0.55 + 0.45 * core)), Byte(v * 0.25 + core * 0.6)));
    }
  return image;
}

}  // namespace models
