#pragma once
// The C library's random generator as the game's dice know it: a linear
// congruential generator whose draws are the state's bits 16..30.
#include <cstdint>

namespace game {

class CRandom {
 public:
  void srand(uint32_t seed) { state_ = seed; }
  int rand() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  uint32_t state() const { return state_; }

 private:
  uint32_t state_ = 1;  // the C library's state before any srand
};

// lo + rand() x (hi - lo + 1) / 32768, in double precision, truncated toward zero.
inline int32_t PickRandom(CRandom& random, int32_t lo, int32_t hi) {
  double r = random.rand();
  return static_cast<int32_t>(r * (hi - lo + 1) * (1.0 / 32768) + lo);
}

}  // namespace game
