// Plays films through the game's decoder, headless, and damaged copies of
// them: each film must open and decode to its end with picture and sound;
// each copy must be refused or decode to an end. Run under the sanitizers by
// tools/test.sh. Usage: film_check [--damaged N] [--seed S] <film.wmv>...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "film_damage.h"
#include "platform/video/movie_decoder.h"

namespace {

struct Decoded {
  int pictures = 0;
  size_t soundFrames = 0;
};

Decoded DecodeAll(platform::video::MovieDecoder& decoder) {
  Decoded decoded;
  platform::video::Picture picture;
  while (decoder.NextPicture(picture)) ++decoded.pictures;
  std::vector<float> sound;
  while (decoder.NextSound(sound)) {
  }
  decoded.soundFrames = sound.size() / 2;
  return decoded;
}

}  // namespace

int main(int argc, char** argv) {
  int damaged = 0;
  uint32_t seed = 1;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--damaged") == 0 && i + 1 < argc) damaged = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = static_cast<uint32_t>(std::atol(argv[++i]));
    else files.emplace_back(argv[i]);
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: film_check [--damaged N] [--seed S] <film.wmv>...\n");
    return 2;
  }
  int failures = 0, copies = 0, opened = 0;
  films::FilmDamage damage(seed);
  for (const std::string& file : files) {
    auto decoder = platform::video::OpenMovieFile(file);
    Decoded decoded = decoder != nullptr ? DecodeAll(*decoder) : Decoded{};
    bool good = decoder != nullptr && decoded.pictures > 0 && decoded.soundFrames > 0;
    failures += !good;
    std::printf("%s: %s, %d pictures, %zu frames of sound\n", file.c_str(), good ? "plays" : "FAILS",
                decoded.pictures, decoded.soundFrames);
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> film((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int round = 0; round < damaged; ++round, ++copies) {
      auto copy = platform::video::MovieDecoder::Open(damage.Copy(film, round));
      if (copy == nullptr) continue;
      ++opened;
      DecodeAll(*copy);
    }
  }
  if (damaged > 0) std::printf("%d damaged copies: %d opened and decoded to an end, the rest refused\n", copies, opened);
  return failures == 0 ? 0 : 1;
}
