#include "markers.h"

#include <QFont>
#include <QPainter>
#include <cmath>

#include "shapes.h"
#include "unit_kit.h"

namespace models {

MeshBuilder RangeTile(const char* textureFile) {
  MeshBuilder mesh;
  mesh.AddMaterial(PictureMaterial(textureFile, 0.5f));
  // The game holds the tile 5 above the sea and draws the units after it; a
  // tile there would hide the hull of a ship on its cell (the ship floats at
  // 1), so it lies just over the sea, under every ship, even one bobbing down.
  const float h = 9.5f, y = -4.6f;
  mesh.AddPolygon(0, {{-h, y, -h}, {h, y, -h}, {h, y, h}, {-h, y, h}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 0});
  return mesh;
}

QImage RangeTilePicture() {
  QImage image(64, 64, QImage::Format_ARGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int edge = std::min({x, y, 63 - x, 63 - y});
      // A bright rim fading into a thin wash.
      int alpha = edge < 3 ? 210 : edge < 7 ? 210 - (edge - 2) * 30 : 64;
      image.setPixel(x, y, qRgba(150, 225, 255, alpha));
    }
  return image;
}

MeshBuilder Cursor() {
  MeshBuilder mesh;
  mesh.AddMaterial({{1.0f, 0.86f, 0.15f, 1}, 0, {0, 0, 0, 1}, {0.75f, 0.62f, 0.1f, 1}, ""});
  Skin skin{0, {}, {}};
  // A frame about the cell's edge, lying on the sea like the range markers
  // (the game holds the cursor 15 above the sea).
  const float outer = 10.5f, inner = 9.0f, y0 = -14.5f, y1 = -13.2f;
  Box(mesh, skin, {-outer, y0, -outer}, {outer, y1, -inner});
  Box(mesh, skin, {-outer, y0, inner}, {outer, y1, outer});
  Box(mesh, skin, {-outer, y0, -inner}, {-inner, y1, inner});
  Box(mesh, skin, {inner, y0, -inner}, {outer, y1, inner});
  // Corner posts, so the frame reads also from the low camera.
  for (float x : {-outer, inner})
    for (float z : {-outer, inner}) Box(mesh, skin, {x, y1, z}, {x + outer - inner, y1 + 2.5f, z + outer - inner});
  return mesh;
}

MeshBuilder Surroundings(const char* textureFile) {
  MeshBuilder mesh;
  mesh.AddMaterial(PictureMaterial(textureFile, 0.5f));
  // A ring of sea from the board's edge (cells 0 to 16, -10 to 330) out to
  // where no camera looks. One picture of 128 texels repeats every 72 units:
  // the overview draws a unit some 1.95 pixels high, so its texels are never
  // shrunk there and the renderer samples one mip level, not two.
  const float in0 = -10, in1 = 330, out0 = -800, out1 = 1120, tile = 72;
  auto strip = [&](float x0, float z0, float x1, float z1) {
    std::vector<Vec3> corners{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    std::vector<Uv> uvs;
    for (Vec3 c : corners) uvs.push_back({c.x / tile, c.z / tile});
    mesh.AddPolygon(0, corners, uvs, {0, 1, 0});
  };
  strip(out0, out0, out1, in0);
  strip(out0, in1, out1, out1);
  strip(out0, in0, in0, in1);
  strip(in1, in0, out1, in1);
  return mesh;
}

QImage SeaPicture() {
  QImage image(128, 128, QImage::Format_RGB32);
  constexpr double k = 2 * 3.14159265358979 / 128;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // Whole periods across the tile, so it repeats without a seam.
      double swell = std::sin(x * k * 2 + std::sin(y * k) * 1.5) * std::sin(y * k * 3 + std::sin(x * k * 2) * 1.2);
      double t = 0.5 + 0.5 * swell;
      image.setPixel(x, y, qRgb(18 + static_cast<int>(6 * t), 48 + static_cast<int>(12 * t),
                                96 + static_cast<int>(16 * t)));
    }
  return image;
}

MeshBuilder ActedMarker(Atlas& atlas) {
  MeshBuilder mesh;
  mesh.AddMaterial(PictureMaterial(UNIT_TEXTURE_FILE, 0.5f));
  UvRect sign = atlas.Painted("acted", 64, 64, [](QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(150, 20, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 232));
    p.drawEllipse(r.center(), r.width() * 0.4, r.height() * 0.4);
    QFont font("IPAGothic");
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(150, 20, 25));
    p.drawText(r, Qt::AlignCenter, QString::fromUtf8("済"));
  });
  Disc(mesh, 0, sign, 3.4f, 16);
  return mesh;
}

}  // namespace models
