// Draws the game's own pictures: the dialogs' background "Back.bmp" (a pale
// sea chart with a grid and a compass rose) and the program icon (a warship
// on a round sea, 32 x 32 with 16 colours). Usage: make_art <output folder>.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgb {
  uint8_t r, g, b;
};

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back(value >> 8 & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A bottom-up Windows bitmap with a 40-byte header.
std::vector<uint8_t> BitmapHeader(int width, int height, int bitsPerPixel, int paletteSize, size_t imageBytes) {
  std::vector<uint8_t> out;
  uint32_t offset = 14 + 40 + 4 * paletteSize;
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<uint32_t>(offset + imageBytes));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bitsPerPixel));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(imageBytes));
  Put32(out, 3780);
  Put32(out, 3780);
  Put32(out, static_cast<uint32_t>(paletteSize));
  Put32(out, 0);
  return out;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

Rgb Mix(Rgb a, Rgb b, double t) {
  auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Rgb ChartPixel(int x, int y, int width, int height) {
  const Rgb paper{236, 228, 206};
  const Rgb edge{205, 190, 158};
  const Rgb ink{150, 160, 170};
  // Paper darkening towards the edges.
  double dx = (x - width / 2.0) / (width / 2.0), dy = (y - height / 2.0) / (height / 2.0);
  Rgb colour = Mix(paper, edge, std::min(1.0, 0.35 * (dx * dx + dy * dy)));
  // Fine wave texture.
  double wave = std::sin(x * 0.09 + std::sin(y * 0.05) * 2.0) * std::sin(y * 0.21);
  colour = Mix(colour, edge, 0.08 * (wave + 1.0));
  // Chart grid every 45 pixels.
  if (x % 45 == 0 || y % 45 == 0) colour = Mix(colour, ink, 0.35);
  // Compass rose towards the lower right.
  double cx = x - width * 0.78, cy = y - height * 0.74;
  double r = std::sqrt(cx * cx + cy * cy);
  double angle = std::atan2(cy, cx);
  if (std::fabs(r - 80) < 1.2 || std::fabs(r - 72) < 0.8) colour = Mix(colour, ink, 0.6);
  double star = 80 * std::pow(std::fabs(std::cos(2 * angle)), 8.0);
  if (r < star && r < 80) colour = Mix(colour, ink, 0.25);
  return colour;
}

std::vector<uint8_t> Background(int width, int height) {
  size_t rowBytes = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> out = BitmapHeader(width, height, 24, 0, rowBytes * height);
  for (int row = height - 1; row >= 0; --row) {
    size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      Rgb c = ChartPixel(x, row, width, height);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    out.resize(start + rowBytes, 0);
  }
  return out;
}

// The 16 colours of the icon.
const Rgb ICON_PALETTE[16] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

int IconPixel(int x, int y) {
  double cx = x - 15.5, cy = y - 15.5;
  double r = std::sqrt(cx * cx + cy * cy);
  if (r > 15.5) return 0;                   // black corner
  if (r > 14.2) return 7;                   // silver rim
  if (y >= 22) return y % 2 == 0 ? 12 : 4;  // sea
  // Hull on the water line, its bow pointing right.
  if (y >= 18 && x >= 4 + (21 - y) && x <= 28 - 2 * (y - 18)) return 8;
  // Superstructure, funnel, and a mast with two yards.
  if (y >= 15 && y < 18 && x >= 10 && x <= 19) return 7;
  if (y >= 11 && y < 15 && x >= 13 && x <= 15) return 0;
  if (y >= 6 && y < 15 && x == 21) return 8;
  if ((y == 8 && x >= 20 && x <= 22) || (y == 11 && x >= 19 && x <= 23)) return 8;
  // Sky, paler towards the horizon.
  return y >= 16 ? 15 : 14;
}

std::vector<uint8_t> Icon() {
  constexpr int size = 32;
  size_t rowBytes = size / 2;
  std::vector<uint8_t> out = BitmapHeader(size, size, 4, 16, rowBytes * size);
  for (const Rgb& c : ICON_PALETTE) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int row = size - 1; row >= 0; --row)
    for (int x = 0; x < size; x += 2)
      out.push_back(static_cast<uint8_t>(IconPixel(x, row) << 4 | IconPixel(x + 1, row)));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art <output folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  if (!Write(folder + "/Back.bmp", Background(630, 575)) || !Write(folder + "/icon.bmp", Icon())) {
    std::fprintf(stderr, "make_art: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
