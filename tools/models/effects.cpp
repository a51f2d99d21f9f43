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

// Smooth value noise in 0..1: the hash on a lattice, blended between points.
double Noise(double x, double y, int seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
  double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

}  // namespace

QImage WaterColumn() {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Height from the foot (row 63) up to the top (row 0).
      double h = (63 - y) / 63.0, dx = (x - 31.5) / 32.0;
      // A column rising from a spread of foam at its foot and opening into
      // a crown of spray at its top, its edges ragged.
      double ragged = Noise(x * 0.35, y * 0.2, 1) - 0.5;
      double width = 0.2 + 0.1 * h + 0.32 * Smooth(0.55, 1.0, h) + 0.3 * Smooth(0.12, 0.0, h) + 0.12 * ragged;
      double body = std::exp(-std::pow(std::fabs(dx) / std::max(0.05, width), 3.0));
      double streaks = 0.78 + 0.22 * Noise(x * 0.6, y * 0.08, 2);
      double top = Smooth(1.0, 0.72 + 0.2 * Noise(x * 0.3, 0, 3), h);
      double spray = h > 0.5 && Noise(x * 0.9, y * 0.9, 4) > 0.7 ? 0.6 * Smooth(0.5, 0.9, h) : 0.0;
      double v = std::clamp(body * streaks * top + spray * (1 - body) * Smooth(1.5, 0.3, std::fabs(dx) / width), 0.0, 1.0);
      image.setPixel(x, y, qRgb(Byte(v * 0.84), Byte(v * 0.93), Byte(v)));
    }
  return image;
}

QImage SmokeAtlas() {
  QImage image(256, 256, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int frame = 0; frame <= 30; ++frame) {
    // t runs from 0 at frame 20 to 1 at frame 30, the battle's frames: a
    // fireball turning into dark smoke that grows and fades. The frames
    // before 20 are a thin grey smoke of the same growth; those after 30
    // stay empty.
    bool fire = frame >= 20;
    double t = fire ? (frame - 20) / 10.0 : frame / 19.0;
    double radius = 7 + 7.5 * t;
    double opacity = fire ? 0.95 * Smooth(1.05, 0.45, t) : 0.55 * (1 - t);
    int ox = frame % 8 * 32, oy = frame / 8 * 32;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        double dx = x - 15.5, dy = y - 15.5;
        double lumps = Noise(x * 0.28 + frame * 0.7, y * 0.28, 5) * 0.6 + Noise(x * 0.4, y * 0.4 + frame, 6) * 0.4;
        double r = std::sqrt(dx * dx + dy * dy) / (radius * (0.8 + 0.4 * lumps));
        double density = Smooth(1.0, 0.35, r) * (0.7 + 0.3 * lumps);
        // Colour: white-hot and yellow in the middle of the young fireball,
        // orange at its rim, then a dark smoke that greys as it thins.
        double heat = fire ? Smooth(0.55, 0.0, t) * Smooth(1.0, 0.2, r) : 0.0;
        double grey = fire ? 0.16 + 0.22 * t : 0.6;
        double red = grey + (1.0 - grey) * Smooth(0.0, 0.4, heat);
        double green = grey + (0.95 - grey) * Smooth(0.35, 1.0, heat) * 0.9;
        double blue = grey + (0.55 - grey) * Smooth(0.75, 1.0, heat);
        // Nothing reaches the frame's edge, so neighbouring frames never bleed in.
        double edge = std::min({x, y, 31 - x, 31 - y}) / 3.0;
        double a = density * opacity * std::min(1.0, edge);
        image.setPixel(ox + x, oy + y, qRgba(Byte(red), Byte(green), Byte(blue), Byte(a)));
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
