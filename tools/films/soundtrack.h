#pragma once
// The film tool's sound: the sea, aircraft engines, gunfire and explosions
// synthesised into a stereo track (kRate frames per second), the same on
// every run.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace films {

inline constexpr int kRate = 22050;

class Soundtrack {
 public:
  explicit Soundtrack(double seconds);

  // Surf and swell over the whole track.
  void Sea(float level);
  // An engine from start to end: its pitch in hertz and its place from left
  // (-1) to right (1) move evenly between the two values.
  void Engine(double start, double end, float pitchFrom, float pitchTo, float level, float panFrom, float panTo);
  // The crack and boom of a gun.
  void Gun(double at, float level, float pan);
  // A long, low rumble.
  void Explosion(double at, float level, float pan);

  // Signed 16-bit little-endian frames, left then right, limited softly.
  std::vector<uint8_t> S16le() const;

 private:
  float Noise();
  void Add(size_t frame, float value, float pan);

  std::vector<float> left_, right_;
  uint32_t noise_ = 12345;
};

}  // namespace films
