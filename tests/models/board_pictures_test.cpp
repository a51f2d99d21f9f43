// The boards as the game places and views them: the chart's islands and
// names at the cells where the game puts the bases, its sea and edge where
// the terrain has them, and every board's picture the right way round on
// the overview camera's screen.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>
#include <vector>

#include "game/grid.h"
#include "game/order_of_battle.h"
#include "model_folder.h"
#include "platform/render/d3dx_math.h"
#include "platform/text/cp932.h"
#include "scene/camera.h"
#include "scene/placed_model.h"
#include "tools/models/check/x_reader.h"

namespace {

namespace render = platform::render;
constexpr float PI = 3.1415927f;

// A board model as the game places it, and its picture.
class PlacedBoard {
 public:
  PlacedBoard(const char* file, float x, float y, float z) {
    auto mesh = models::ReadXFile(models_test::FOLDER + "/" + file);
    EXPECT_TRUE(mesh.has_value());
    if (!mesh) return;
    render::Matrix world = scene::ModelWorld({x, y, z, PI, 0, 0, 1});
    for (const auto& v : mesh->vertices) {
      corners_.push_back(render::Vec3TransformCoord({v.position[0], v.position[1], v.position[2]}, world));
      uvs_.push_back({v.uv[0], v.uv[1]});
    }
    for (const auto& subset : mesh->subsets) triangles_.insert(triangles_.end(), subset.begin(), subset.end());
    picture_ = models_test::Picture(mesh->materials.at(0).textureFile);
  }

  const QImage& Picture() const { return picture_; }

  // The picture's pixel under a world point of the board's plane.
  std::optional<QPointF> PixelAt(float x, float z) const {
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
      const auto &a = corners_[triangles_[t]], &b = corners_[triangles_[t + 1]], &c = corners_[triangles_[t + 2]];
      float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
      float wa = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
      float wb = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
      float wc = 1 - wa - wb;
      if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
      const QPointF &ua = uvs_[triangles_[t]], &ub = uvs_[triangles_[t + 1]], &uc = uvs_[triangles_[t + 2]];
      QPointF uv = ua * wa + ub * wb + uc * wc;
      return QPointF(uv.x() * picture_.width(), uv.y() * picture_.height());
    }
    return std::nullopt;
  }

  QColor ColourAt(float x, float z) const {
    QPointF p = PixelAt(x, z).value_or(QPointF(-1, -1));
    return picture_.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
  }

 private:
  std::vector<render::Vec3> corners_;
  std::vector<QPointF> uvs_;
  std::vector<uint32_t> triangles_;
  QImage picture_;
};

struct Base {
  std::string name;
  int x, y;
};

std::vector<Base> Bases() {
  std::vector<Base> bases;
  for (const auto& row : game::ORDER_OF_BATTLE)
    if (row.kind == game::KIND_BASE) bases.push_back({platform::Cp932ToUtf8(row.name), row.x, row.y});
  return bases;
}

// The names' ink: darker than the deepest sea.
bool IsDark(QRgb c) { return qBlue(c) < 75 && qRed(c) + qGreen(c) + qBlue(c) < 160; }

// Where a world point lands on the overview camera's screen, in device
// coordinates (x to the right, y up).
render::Vec3 OnScreen(render::Vec3 point) {
  scene::Camera camera = scene::CameraOf(0, 0, 0);
  return render::Vec3TransformCoord(point, render::MatrixMultiply(camera.view, camera.projection));
}

TEST(Chart, IslandsAtTheBasesCellsSeaAndEdgeWhereTheTerrainSays) {
  PlacedBoard board("map.x", 160, 0, 160);
  ASSERT_FALSE(board.Picture().isNull());
  std::vector<Base> bases = Bases();
  ASSERT_EQ(bases.size(), 12u);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) {
      SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
      QColor c = board.ColourAt(20.0f * x, 20.0f * y);
      bool base = std::any_of(bases.begin(), bases.end(), [&](const Base& b) { return b.x == x && b.y == y; });
      if (game::TERRAIN[game::CellIndex(x, y)] == 0)
        EXPECT_GT(c.red(), c.blue() + 20);  // the edge
      else if (base)
        EXPECT_TRUE(c.green() > c.red() + 20 && c.green() > c.blue() + 20);  // an island's green
      else
        EXPECT_GT(c.blue(), c.red() + 40);  // sea
    }
}

TEST(Chart, EachBaseIsNamedUnderItsIslandReadingLeftToRight) {
  PlacedBoard board("map.x", 160, 0, 160);
  const QImage& chart = board.Picture();
  ASSERT_FALSE(chart.isNull());
  const double cell = board.PixelAt(20, 0)->x() - board.PixelAt(40, 0)->x();
  ASSERT_GT(cell, 20);
  QFont font("IPAGothic");
  for (const Base& base : Bases()) {
    SCOPED_TRACE(base.name);
    // The band under the island's centre where its name is written.
    QPointF centre = *board.PixelAt(20.0f * base.x, 20.0f * base.y);
    QRect band(static_cast<int>(centre.x() - 2 * cell), static_cast<int>(centre.y() + 0.3 * cell),
               static_cast<int>(4 * cell), static_cast<int>(0.38 * cell));
    QImage ink(band.size(), QImage::Format_RGB32);
    ink.fill(0);
    int left = band.width(), right = -1, inked = 0;
    for (int y = 0; y < band.height(); ++y)
      for (int x = 0; x < band.width(); ++x) {
        QPoint p = band.topLeft() + QPoint(x, y);
        if (!chart.rect().contains(p) || !IsDark(chart.pixel(p))) continue;
        ink.setPixel(x, y, 0xFFFFFFFF);
        left = std::min(left, x), right = std::max(right, x), ++inked;
      }
    ASSERT_GT(inked, 40);
    // Centred under the island, and as wide as the name set in the chart's
    // font at the band's height.
    EXPECT_NEAR((left + right) / 2.0, band.width() / 2.0, 0.15 * cell);
    font.setPixelSize(static_cast<int>(0.315 * cell + 0.5));
    font.setBold(true);
    QString name = QString::fromStdString(base.name);
    double width = QFontMetricsF(font).horizontalAdvance(name);
    EXPECT_NEAR(right - left, width, 0.2 * width + 4);
    // The name's own glyphs match the ink better than their mirror image.
    auto overlap = [&](bool mirrored) {
      QImage text(band.size(), QImage::Format_RGB32);
      text.fill(0);
      QPainter p(&text);
      QPainterPath path;
      QFontMetricsF metrics(font);
      path.addText(-width / 2, (metrics.ascent() - metrics.descent()) / 2, font, name);
      p.translate((left + right) / 2.0, 0.18 * cell);
      if (mirrored) p.scale(-1, 1);
      p.fillPath(path, Qt::white);
      p.end();
      long score = 0;
      for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x) score += qGray(text.pixel(x, y)) > 128 && qGray(ink.pixel(x, y)) > 128;
      return score;
    };
    long straight = overlap(false), mirrored = overlap(true);
    EXPECT_GT(straight, inked / 3);
    EXPECT_GT(straight, mirrored * 5 / 4);
  }
}

TEST(Boards, PicturesReadTheRightWayRoundOnTheOverviewScreen) {
  const struct {
    const char* file;
    float x, y;
  } boards[] = {{"map.x", 160, 0},  {"map2.x", 150, 5}, {"map3.x", 160, 0},
                {"map4.x", 150, 5}, {"map5.x", 150, 5}, {"piece.x", 150, 5}};
  for (const auto& b : boards) {
    SCOPED_TRACE(b.file);
    PlacedBoard board(b.file, b.x, b.y, 160);
    // Three points of the board: the second apart from the first across
    // the screen, the third apart from it up or down.
    render::Vec3 a{150, b.y, 160}, across{50, b.y, 160}, along{150, b.y, 250};
    ASSERT_NE(OnScreen(across).x, OnScreen(a).x);
    ASSERT_NE(OnScreen(along).y, OnScreen(a).y);
    QPointF pa = *board.PixelAt(a.x, a.z), pc = *board.PixelAt(across.x, across.z), pl = *board.PixelAt(along.x, along.z);
    // The picture's x grows to the screen's right and its y downwards
    // (device y grows upwards).
    EXPECT_EQ(OnScreen(across).x > OnScreen(a).x, pc.x() > pa.x());
    EXPECT_EQ(OnScreen(along).y < OnScreen(a).y, pl.y() > pa.y());
    if (std::string(b.file) == "map.x") continue;
    // A screen board covers the whole screen.
    for (float x : {-60.0f, 360.0f})
      for (float z : {2.0f, 318.0f}) EXPECT_TRUE(board.PixelAt(x, z).has_value()) << x << ", " << z;
  }
}

}  // namespace
