/*
 * Mixes synthesised sounds into two float buffers, one for each ear. The generators work out one
 * mono value a frame and hand it to Add, which pans it and sums it, so sounds may overlap; S16le
 * turns the sum into bytes at the end. They share one noise sequence, so the same calls in another
 * order give a different track.
 */
#include "soundtrack.h"

#include <algorithm>
#include <cmath>

namespace films {

namespace {

constexpr float TWO_PI = 6.2831853f;

}  // namespace

Soundtrack::Soundtrack(double seconds)
    : left_(static_cast<size_t>(seconds * kRate)), right_(static_cast<size_t>(seconds * kRate)) {}

float Soundtrack::Noise() {
  noise_ = noise_ * 1664525u + 1013904223u;
  // The upper 24 bits, 0 to 16777215, divided by 2^23 and shifted down give -1 up to just under 1.
  return static_cast<float>(noise_ >> 8) / float(1u << 23) - 1;
}

void Soundtrack::Add(size_t frame, float value, float pan) {
  // The generators may run past the end of the track; their tail is dropped here.
  if (frame >= left_.size()) return;
  // The squares of the two gains add up to 1, so a sound keeps its power as it moves: the centre
  // gives p = 0.5 and about 0.707 on both sides.
  float p = std::clamp(pan, -1.f, 1.f) * 0.5f + 0.5f;
  left_[frame] += value * std::sqrt(1 - p);
  right_[frame] += value * std::sqrt(p);
}

void Soundtrack::Sea(float level) {
  float low = 0, lower = 0;
  for (size_t frame = 0; frame < left_.size(); ++frame) {
    float t = static_cast<float>(frame) / kRate;
    low += (Noise() - low) * 0.05f;
    lower += (low - lower) * 0.05f;
    float swell = 0.6f + 0.4f * std::sin(TWO_PI * 0.23f * t) * std::sin(TWO_PI * 0.07f * t + 1);
    Add(frame, lower * level * 6 * swell, std::sin(TWO_PI * 0.11f * t) * 0.4f);
  }
}

void Soundtrack::Engine(double start, double end, float pitchFrom, float pitchTo, float level, float panFrom,
                        float panTo) {
  size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
  size_t last = std::min(left_.size(), static_cast<size_t>(end * kRate));
  float phase = 0, rasp = 0;
  for (size_t frame = first; frame < last; ++frame) {
    float t = static_cast<float>(frame - first) / static_cast<float>(std::max<size_t>(last - first, 1));
    float pitch = pitchFrom + (pitchTo - pitchFrom) * t;
    phase += pitch / kRate;
    // Summing the phase and keeping its fraction lets the pitch glide without a jump in the wave.
    phase -= std::floor(phase);
    // A buzzing saw, the blades beating on it, a little roughness.
    float saw = 2 * phase - 1;
    float blades = 0.7f + 0.3f * std::sin(TWO_PI * phase * 3);
    rasp += (Noise() - rasp) * 0.3f;
    // Here t is the share of the engine's span, so an engine of 10 seconds fades in over its first
    // 1.25 seconds and out over its last.
    float fade = std::min({1.f, t * 8, (1 - t) * 8});
    Add(frame, (saw * blades * 0.6f + rasp * 0.4f) * level * fade, panFrom + (panTo - panFrom) * t);
  }
}

void Soundtrack::Gun(double at, float level, float pan) {
  size_t first = static_cast<size_t>(at * kRate);
  float crack = 0;
  for (size_t i = 0; i < kRate * 3 / 2; ++i) {
    float t = static_cast<float>(i) / kRate;
    crack += (Noise() - crack) * 0.5f;
    // The phase (55 - 20t)t makes the pitch fall as 55 - 40t: 55 Hz at the shot, 35 Hz half a
    // second later.
    float boom = std::sin(TWO_PI * (55 - 20 * t) * t) * std::exp(-t * 4);
    float value = boom * 0.9f + crack * std::exp(-t * 30) * 0.8f;
    // One echo off the sea.
    Add(first + i, value * level, pan);
    Add(first + i + kRate / 3, value * level * 0.25f, -pan);
  }
}

void Soundtrack::Explosion(double at, float level, float pan) {
  size_t first = static_cast<size_t>(at * kRate);
  float low = 0;
  for (size_t i = 0; i < kRate * 2; ++i) {
    float t = static_cast<float>(i) / kRate;
    low += (Noise() - low) * 0.08f;
    float envelope = std::min(1.f, t * 40) * std::exp(-t * 2.2f);
    Add(first + i, low * 3 * envelope * level, pan);
  }
}

std::vector<uint8_t> Soundtrack::S16le() const {
  std::vector<uint8_t> out;
  out.reserve(left_.size() * 4);
  for (size_t frame = 0; frame < left_.size(); ++frame)
    for (float value : {left_[frame], right_[frame]}) {
      // tanh keeps loud sums within 30000 either way, inside the 16-bit range: a sum of 1 gives
      // about 22848.
      auto sample = static_cast<int16_t>(std::lround(std::tanh(value) * 30000));
      out.push_back(static_cast<uint8_t>(sample & 0xFF));
      out.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
    }
  return out;
}

}  // namespace films
