#pragma once
// Damaged copies of a film, for checking that the decoder refuses them or
// plays them to an end: bytes overwritten (anywhere, or in the headers at the
// front where the sizes and codecs stand), runs zeroed or filled, pieces cut
// out or repeated, the file cut short. The same seed gives the same copies.
#include <cstdint>
#include <vector>

namespace films {

class FilmDamage {
 public:
  explicit FilmDamage(uint32_t seed) : seed_(seed) {}

  // The round-th damaged copy (each round takes the next kind of damage).
  std::vector<uint8_t> Copy(const std::vector<uint8_t>& film, int round);

 private:
  uint32_t Next(uint32_t bound);

  uint32_t seed_;
};

}  // namespace films
