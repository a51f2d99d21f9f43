// Draws one of the game's films and makes its sound, as raw data for the
// encoder: <folder>/<name>.rgb (8-bit RGB frames, kWidth x kHeight at
// kFramesPerSecond) and <folder>/<name>.pcm (signed 16-bit stereo at kRate).
// Usage: make_film <name> <folder>, where name is the film's file name
// without ".wmv".
#include <cmath>
#include <cstdio>
#include <string>

#include "scenes.h"

namespace {

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_film <name> <folder>\n");
    return 2;
  }
  const films::Scene* scene = films::FindScene(argv[1]);
  if (scene == nullptr) {
    std::fprintf(stderr, "make_film: no film named %s\n", argv[1]);
    return 2;
  }
  std::string stem = std::string(argv[2]) + "/" + argv[1];
  std::vector<uint8_t> frames;
  int count = static_cast<int>(std::lround(scene->seconds * films::kFramesPerSecond));
  for (int frame = 0; frame < count; ++frame) {
    films::Canvas canvas(films::kWidth, films::kHeight);
    films::DrawFrame(*scene, static_cast<double>(frame) / films::kFramesPerSecond, canvas);
    canvas.AppendRgb24(frames);
  }
  if (!Write(stem + ".rgb", frames) || !Write(stem + ".pcm", films::MakeSound(*scene).S16le())) {
    std::fprintf(stderr, "make_film: cannot write %s\n", stem.c_str());
    return 1;
  }
  return 0;
}
