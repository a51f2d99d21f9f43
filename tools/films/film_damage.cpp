/*
 * Makes damaged film copies from a small pseudo-random generator: Copy picks the damage by round
 * and draws places, lengths and values from Next. Each draw moves the seed on, so a copy also
 * depends on the calls made before it.
 */
#include "film_damage.h"

#include <algorithm>

namespace films {

namespace {

constexpr uint32_t HEADER_BYTES = 6000;
constexpr int KINDS = 6;

}  // namespace

uint32_t FilmDamage::Next(uint32_t bound) {
  // The low bits of such a generator repeat after few steps, so the result drops the lowest eight.
  seed_ = seed_ * 1103515245u + 12345u;
  return bound == 0 ? 0 : (seed_ >> 8) % bound;
}

std::vector<uint8_t> FilmDamage::Copy(const std::vector<uint8_t>& film, int round) {
  std::vector<uint8_t> bytes = film;
  const auto size = static_cast<uint32_t>(bytes.size());
  if (size == 0) return bytes;
  switch (round % KINDS) {
    case 0:
      for (uint32_t n = 1 + Next(8); n > 0; --n) bytes[Next(size)] = static_cast<uint8_t>(Next(256));
      break;
    case 1:
      for (uint32_t n = 1 + Next(16); n > 0; --n)
        bytes[Next(std::min(size, HEADER_BYTES))] = static_cast<uint8_t>(Next(256));
      break;
    case 2: {
      uint32_t at = Next(size), length = std::min(1 + Next(64), size - at);
      std::fill_n(bytes.begin() + at, length, round % 2 ? 0x00 : 0xFF);
      break;
    }
    case 3: {
      uint32_t at = Next(size), length = std::min(1 + Next(512), size - at);
      bytes.erase(bytes.begin() + at, bytes.begin() + at + length);
      break;
    }
    case 4: {
      uint32_t at = Next(size), length = std::min(1 + Next(512), size - at);
      // Copied out first, since a vector may not insert a range of its own elements.
      std::vector<uint8_t> piece(bytes.begin() + at, bytes.begin() + at + length);
      bytes.insert(bytes.begin() + Next(size), piece.begin(), piece.end());
      break;
    }
    case 5:
      // Next(size) is below size, so the copy is always shorter and may be empty.
      bytes.resize(Next(size));
      if (!bytes.empty()) bytes[Next(static_cast<uint32_t>(bytes.size()))] ^= 0x5A;
      break;
  }
  return bytes;
}

}  // namespace films
