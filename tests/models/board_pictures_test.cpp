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

#include "first_edition/order_of_battle_v1.h"
#include "game/grid.h"
#include "game/order_of_battle.h"
#include "model_folder.h"
#include "platform/render/d3dx_math.h"
#include "platform/text/cp932.h"
#include "scene/camera.h"
#include "scene/placed_model.h"

namespace {

namespace render = platform::render;
constexpr float PI = 3.1415927f;

// A board model as the game places it, and its picture.
class PlacedBoard {
 public:
  PlacedBoard(const char* file, float x, float y, float z) {
    auto mesh = models_test::Model(file);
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
  float Height() const { return corners_.empty() ? 0 : corners_[0].y; }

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

// The bases of a board's chart, and where the game puts the board.
struct ChartCase {
  const char* model;
  std::vector<Base> bases;
};

template <typename Rows>
std::vector<Base> BasesOf(const Rows& rows) {
  std::vector<Base> bases;
  for (const auto& row : rows)
    if (row.kind == game::KIND_BASE) bases.push_back({platform::Cp932ToUtf8(row.name), row.x, row.y});
  return bases;
}

std::vector<ChartCase> Charts() {
  return {{"map.x", BasesOf(game::ORDER_OF_BATTLE)}, {"first_edition/map.x", BasesOf(first_edition::ORDER_OF_BATTLE_V1)}};
}

bool IsDark(QRgb c) { return qBlue(c) < 75 && qRed(c) + qGreen(c) + qBlue(c) < 160; }

// Where a world point lands on the overview camera's screen, in device
// coordinates (x to the right, y up).
render::Vec3 OnScreen(render::Vec3 point) {
  scene::Camera camera = scene::CameraOf(0, 0, 0);
  return render::Vec3TransformCoord(point, render::MatrixMultiply(camera.view, camera.projection));
}

// The world point at the height y that the overview camera shows at the
// device coordinates (x, y) of its screen's corners and edges.
render::Vec3 OnBoardPlane(float screenX, float screenY, float height) {
  scene::Camera camera = scene::CameraOf(0, 0, 0);
  render::Matrix inverse;
  EXPECT_TRUE(render::MatrixInverse(render::MatrixMultiply(camera.view, camera.projection), inverse));
  render::Vec3 nearPoint = render::Vec3TransformCoord({screenX, screenY, 0}, inverse);
  render::Vec3 farPoint = render::Vec3TransformCoord({screenX, screenY, 1}, inverse);
  float t = (height - nearPoint.y) / (farPoint.y - nearPoint.y);
  return nearPoint + (farPoint - nearPoint) * t;
}

TEST(Chart, IslandsAtTheBasesCellsSeaAndEdgeWhereTheTerrainSays) {
  for (const ChartCase& chart : Charts()) {
  SCOPED_TRACE(chart.model);
  PlacedBoard board(chart.model, 160, 0, 160);
  ASSERT_FALSE(board.Picture().isNull());
  const std::vector<Base>& bases = chart.bases;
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
}

// How well the name, set in the chart's font at the given size and centred
// on centre, covers the chart's ink (and the ink it): the overlap over the
// larger of the two areas, 1 for a perfect match.
double Match(const QImage& chart, const QString& name, int pixels, QPointF centre, bool mirrored) {
  QFont font("IPAGothic");
  font.setPixelSize(pixels);
  font.setBold(true);
  QFontMetricsF metrics(font);
  double width = metrics.horizontalAdvance(name);
  QRect area = QRectF(centre.x() - width / 2 - 4, centre.y() - metrics.height() / 2 - 2, width + 8, metrics.height() + 4)
                   .toAlignedRect()
                   .intersected(chart.rect());
  QImage text(area.size(), QImage::Format_RGB32);
  text.fill(0);
  QPainter p(&text);
  QPainterPath path;
  path.addText(-width / 2, (metrics.ascent() - metrics.descent()) / 2, font, name);
  p.translate(centre - QPointF(area.topLeft()));
  if (mirrored) p.scale(-1, 1);
  p.fillPath(path, Qt::white);
  p.end();
  long both = 0, inked = 0, lettered = 0;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) {
      bool ink = IsDark(chart.pixel(area.topLeft() + QPoint(x, y))), letter = qGray(text.pixel(x, y)) > 128;
      both += ink && letter, inked += ink, lettered += letter;
    }
  return static_cast<double>(both) / std::max<long>(1, std::max(inked, lettered));
}

TEST(Chart, EachBaseIsNamedByItsIslandReadingLeftToRight) {
  for (const ChartCase& chart : Charts()) {
    SCOPED_TRACE(chart.model);
    PlacedBoard board(chart.model, 160, 0, 160);
    ASSERT_FALSE(board.Picture().isNull());
    const double cell = board.PixelAt(20, 0)->x() - board.PixelAt(40, 0)->x();
    ASSERT_GT(cell, 20);
    for (const Base& base : chart.bases) {
      SCOPED_TRACE(base.name);
      // The name stands under the island or over it, at the chart's size or
      // somewhat smaller where names crowd: the best of those places.
      QPointF island = *board.PixelAt(20.0f * base.x, 20.0f * base.y);
      QString name = QString::fromStdString(base.name);
      double best = 0, bestMirrored = 0;
      for (double offset : {0.48, -0.48})
        for (int pixels = static_cast<int>(0.315 * cell + 0.5); pixels >= 0.2 * cell; --pixels) {
          QPointF centre = island + QPointF(0, offset * cell);
          double match = Match(board.Picture(), name, pixels, centre, false);
          if (match > best) best = match, bestMirrored = Match(board.Picture(), name, pixels, centre, true);
        }
      EXPECT_GT(best, 0.4);
      EXPECT_LT(bestMirrored, best * 0.8);
    }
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
    const float h = board.Height();
    render::Vec3 a{150, h, 160}, across{50, h, 160}, along{150, h, 250};
    ASSERT_NE(OnScreen(across).x, OnScreen(a).x);
    ASSERT_NE(OnScreen(along).y, OnScreen(a).y);
    QPointF pa = *board.PixelAt(a.x, a.z), pc = *board.PixelAt(across.x, across.z), pl = *board.PixelAt(along.x, along.z);
    // The picture's x grows to the screen's right and its y downwards
    // (device y grows upwards).
    EXPECT_EQ(OnScreen(across).x > OnScreen(a).x, pc.x() > pa.x());
    EXPECT_EQ(OnScreen(along).y < OnScreen(a).y, pl.y() > pa.y());
    if (std::string(b.file) == "map.x") continue;
    // A screen board has its picture's middle in the screen's middle, covers
    // the whole screen, and stands above everything
    // the game may leave on the board under it (flights at 25, has-acted
    // markers up to 35 and their signs).
    EXPECT_GT(board.Height(), 38.0f);
    render::Vec3 middle = OnBoardPlane(0, 0, board.Height());
    QPointF centre = *board.PixelAt(middle.x, middle.z);
    EXPECT_NEAR(centre.x(), board.Picture().width() / 2.0, board.Picture().width() * 0.01);
    EXPECT_NEAR(centre.y(), board.Picture().height() / 2.0, board.Picture().height() * 0.01);
    for (float x : {-1.0f, 1.0f})
      for (float y : {-1.0f, 1.0f}) {
        render::Vec3 seen = OnBoardPlane(x, y, board.Height());
        EXPECT_TRUE(board.PixelAt(seen.x, seen.z).has_value()) << x << ", " << y;
      }
  }
}

}  // namespace
