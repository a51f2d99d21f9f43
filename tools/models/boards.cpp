/*
 * Paints the pictures of the flat boards and builds the quad that carries one. Chart lays sea,
 * margin, grid, islands and names over each other in that order, and finds its cells through
 * ChartPixelX and ChartPixelY. The title and verdict pictures start from ScreenBoard and add a
 * frame and text, with ships where they belong. Shapes come from Hash and sines rather than from
 * random numbers, so equal input gives the same picture while the fonts are the same.
 */
#include "boards.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace models {

namespace {

constexpr char GOTHIC[] = "IPAGothic";
constexpr char MINCHO[] = "IPAMincho";
// The bases' names: their size, and how far below (or above) the island's
// centre they stand, in cells.
constexpr double LABEL_PIXELS = 19, LABEL_OFFSET = 0.48;

// Qt substitutes another family when the named one is not installed, which changes the widths that
// the labels are placed by.
QFont Font(const char* family, double pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Text centred on centre, filled with ink inside a halo of the given width.
void HaloText(QPainter& p, const QString& text, const QFont& font, QPointF centre, QColor ink, QColor halo,
              double haloWidth) {
  QPainterPath path;
  QFontMetricsF metrics(font);
  double width = metrics.horizontalAdvance(text);
  // addText wants the baseline, not the middle: with an ascent of 16 and a descent of 4 it lies 6
  // below the centre, and the text box reaches 10 either way.
  path.addText(centre.x() - width / 2, centre.y() + (metrics.ascent() - metrics.descent()) / 2, font, text);
  p.setBrush(Qt::NoBrush);
  if (haloWidth > 0) {
    p.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The pen straddles the outline and the fill that follows covers its inner half, so a width of
    // 10 shows 5 pixels of halo. Filling first would let the halo eat into the letters.
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(path);
}

// A small deterministic hash in 0..1, for the islands' shapes and the waves.
double Hash(int a, int b) {
  // Unsigned arithmetic wraps by definition, where the same products in int could overflow.
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// A sea: deep blue with slow swells.
void PaintSea(QImage& image, QColor deep, QColor light, double scale) {
  for (int y = 0; y < image.height(); ++y) {
    // Writing whole QRgb values needs an image with 32 bits a pixel.
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      double swell = std::sin(x * 0.045 * scale + std::sin(y * 0.021 * scale) * 2.5) *
                     std::sin(y * 0.063 * scale + std::sin(x * 0.017 * scale) * 1.7);
      double t = 0.5 + 0.5 * swell;
      // Keeps the mix between 0.35 and 0.65, so the contrast stays low: a red of 18 in deep and 52
      // in light gives 29 to 40.
      t = 0.35 + 0.3 * t;
      row[x] = qRgb(static_cast<int>(deep.red() + (light.red() - deep.red()) * t),
                    static_cast<int>(deep.green() + (light.green() - deep.green()) * t),
                    static_cast<int>(deep.blue() + (light.blue() - deep.blue()) * t));
    }
  }
}

void PaintIsland(QPainter& p, QPointF centre, double radius, int seedX, int seedY) {
  QPolygonF shore, inland;
  constexpr int corners = 14;
  for (int i = 0; i < corners; ++i) {
    double a = 2 * std::numbers::pi * i / corners;
    // Each corner lies between 0.78 and 1.04 of radius. The variation comes from the seeds alone,
    // so an island keeps its shape each time it is drawn.
    double r = radius * (0.78 + 0.26 * Hash(seedX * 31 + i, seedY * 17));
    shore << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    inland << QPointF(centre.x() + 0.7 * r * std::cos(a), centre.y() + 0.7 * r * std::sin(a));
  }
  p.setPen(QPen(QColor(235, 240, 230, 200), 3.0));
  p.setBrush(QColor(214, 198, 150));
  p.drawPolygon(shore);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(104, 146, 84));
  p.drawPolygon(inland);
}

// A frame of two lines about the picture's edge.
void PaintFrame(QPainter& p, const QRectF& area, QColor colour) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 6));
  p.drawRect(area.adjusted(70, 60, -70, -60));
  p.setPen(QPen(colour, 2));
  p.drawRect(area.adjusted(84, 74, -84, -74));
}

// A line of ships on the horizon, bows to the left.
void PaintFleet(QPainter& p, double horizon, double left, double width, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  const double sizes[] = {1.0, 0.7, 1.2, 0.8, 0.9};
  double x = left;
  for (double s : sizes) {
    double length = 90 * s, height = 10 * s;
    QPolygonF hull;
    hull << QPointF(x, horizon - height) << QPointF(x + length, horizon - height) << QPointF(x + length * 0.95, horizon)
         << QPointF(x + length * 0.08, horizon);
    p.drawPolygon(hull);
    p.drawRect(QRectF(x + length * 0.35, horizon - height * 2.6, length * 0.25, height * 1.6));
    p.drawRect(QRectF(x + length * 0.44, horizon - height * 4.2, length * 0.07, height * 1.6));
    p.drawRect(QRectF(x + length * 0.15, horizon - height * 1.6, length * 0.12, height * 0.7));
    p.drawRect(QRectF(x + length * 0.7, horizon - height * 1.6, length * 0.12, height * 0.7));
    // The 5 is the number of sizes. A width of 760 gives steps of 152, which leaves 44 pixels of
    // water after the longest ship, 108.
    x += width / 5;
  }
}

QImage ScreenBoard(QColor sky, QColor sea) {
  QImage image(1024, 768, QImage::Format_RGB32);
  // The sea fills the whole picture and the sky then hides its top 430 rows. The horizon is
  // therefore at 430, the number PaintFleet must be given to set the hulls on it.
  PaintSea(image, sea.darker(140), sea, 0.7);
  QPainter p(&image);
  QLinearGradient gradient(0, 0, 0, 430);
  gradient.setColorAt(0, sky.darker(160));
  gradient.setColorAt(1, sky);
  p.fillRect(QRectF(0, 0, 1024, 430), gradient);
  return image;
}

}  // namespace

MeshBuilder BoardQuad(float halfWidth, float halfDepth, float height, const std::string& textureFile, float shiftX) {
  MeshBuilder mesh;
  mesh.AddMaterial(PictureMaterial(textureFile, 0.5f));
  // Turned by pi, the model's +x is the screen's right and its -z the
  // screen's bottom.
  float left = shiftX - halfWidth, right = shiftX + halfWidth;
  // Listed from the screen's top left, to match the picture's corners from (0, 0), and
  // counter-clockwise seen from above, which agrees with the upward normal.
  std::vector<Vec3> corners{
      {left, height, halfDepth}, {right, height, halfDepth}, {right, height, -halfDepth}, {left, height, -halfDepth}};
  mesh.AddPolygon(0, corners, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 0});
  return mesh;
}

// x is mirrored: a higher cell lies further left, while a higher row lies further down. Cell 8
// cancels the 160 and gives the middle of the picture on both axes; a half such as 0.5 is the
// border between two cells.
double ChartPixelX(double cellX) { return (BOARD_HALF + 160 - 20 * cellX) / (2 * BOARD_HALF) * CHART_SIZE; }
double ChartPixelY(double cellY) { return (BOARD_HALF - 160 + 20 * cellY) / (2 * BOARD_HALF) * CHART_SIZE; }

QImage Chart(const std::vector<ChartBase>& bases, bool (*edge)(int x, int y)) {
  QImage image(CHART_SIZE, CHART_SIZE, QImage::Format_RGB32);
  PaintSea(image, QColor(18, 52, 104), QColor(52, 112, 170), 1.0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double cell = CHART_SIZE / 17.0;
  auto cellRect = [&](int x, int y) {
    return QRectF(ChartPixelX(x) - cell / 2, ChartPixelY(y) - cell / 2, cell, cell);
  };
  // The edge ring: the chart's margin, with the row and column numbers.
  QFont numbers = Font(GOTHIC, 17, true);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) {
      // edge is asked about all 17 x 17 cells, so it must accept 0 to 16 on both axes and may not
      // be null.
      if (!edge(x, y)) continue;
      QRectF r = cellRect(x, y);
      p.fillRect(r, QColor(196, 182, 146));
      // The strokes start half a cell to the left and run on past the right side; intersected cuts
      // them to the cell, and those outside become empty and paint nothing.
      for (double d = -cell; d < cell; d += 9)
        p.fillRect(QRectF(r.left() + d + cell / 2, r.top(), 1, r.height()).intersected(r), QColor(176, 160, 124));
    }
  for (int i = 1; i < 16; ++i) {
    QString label = QString::number(i);
    QColor ink(70, 56, 36), halo(224, 212, 180);
    // Rows 0 and 16 are only partly on screen: their numbers keep to the
    // inner side.
    HaloText(p, label, numbers, QPointF(ChartPixelX(i), ChartPixelY(0) + cell * 0.3), ink, halo, 3);
    HaloText(p, label, numbers, QPointF(ChartPixelX(i), ChartPixelY(16) - cell * 0.3), ink, halo, 3);
    HaloText(p, label, numbers, QPointF(ChartPixelX(0), ChartPixelY(i)), ink, halo, 3);
    HaloText(p, label, numbers, QPointF(ChartPixelX(16), ChartPixelY(i)), ink, halo, 3);
  }
  // The coast line along the inner edge of the ring.
  p.setPen(QPen(QColor(90, 70, 40), 3));
  p.setBrush(Qt::NoBrush);
  // Because x is mirrored, 15.5 is the left side, and this order of subtraction keeps the width
  // positive.
  p.drawRect(QRectF(ChartPixelX(15.5), ChartPixelY(0.5), ChartPixelX(0.5) - ChartPixelX(15.5),
                    ChartPixelY(15.5) - ChartPixelY(0.5)));
  // The grid of cells.
  p.setPen(QPen(QColor(200, 225, 245, 110), 1.6));
  // The lines lie at 1.5 to 15.5; the border at 0.5 is already drawn by the coast line.
  for (int i = 1; i < 16; ++i) {
    double x = ChartPixelX(i + 0.5), y = ChartPixelY(i + 0.5);
    p.drawLine(QPointF(x, ChartPixelY(0.5)), QPointF(x, ChartPixelY(15.5)));
    p.drawLine(QPointF(ChartPixelX(15.5), y), QPointF(ChartPixelX(0.5), y));
  }
  // The bases' islands, then their names below them (on top of everything).
  for (const ChartBase& base : bases) PaintIsland(p, {ChartPixelX(base.x), ChartPixelY(base.y)}, cell * 0.4, base.x, base.y);
  // Each name goes under its island, or over it where it would run into a
  // name already written or another island; a name that fits neither way
  // is set smaller.
  std::vector<QRectF> taken;
  // One box for each base, in the order of bases, so index i is the base's own island; names are
  // added behind them. A shore reaches at most 0.4 * 1.04 = 0.416 of a cell, which the half-size
  // of 0.42 covers.
  for (const ChartBase& base : bases)
    taken.push_back(QRectF(ChartPixelX(base.x) - cell * 0.42, ChartPixelY(base.y) - cell * 0.42, cell * 0.84, cell * 0.84));
  for (size_t i = 0; i < bases.size(); ++i) {
    const ChartBase& base = bases[i];
    QString name = QString::fromStdString(base.name);
    // Gives the name's centre and box, or nothing where the box meets another. The base's own
    // island is left out of the test, and the 2 pixels on each side make room for the visible half
    // of the 4-pixel halo.
    auto place = [&](double pixels, double offset) {
      QFontMetricsF metrics(Font(GOTHIC, pixels, true));
      double width = metrics.horizontalAdvance(name), height = metrics.ascent() + metrics.descent();
      QPointF centre(ChartPixelX(base.x), ChartPixelY(base.y) + offset * cell);
      QRectF rect(centre.x() - width / 2 - 2, centre.y() - height / 2, width + 4, height);
      for (size_t k = 0; k < taken.size(); ++k)
        if (k != i && rect.intersects(taken[k])) return std::optional<std::pair<QPointF, QRectF>>();
      return std::optional(std::make_pair(centre, rect));
    };
    double pixels = LABEL_PIXELS;
    std::optional<std::pair<QPointF, QRectF>> spot;
    while (true) {
      spot = place(pixels, LABEL_OFFSET);
      if (!spot) spot = place(pixels, -LABEL_OFFSET);
      // Both sides are tried at one size before it shrinks. From 19 the limit is 13.3, so the
      // sizes run down to 13 and the loop ends even if nothing fits.
      if (spot || pixels <= LABEL_PIXELS * 0.7) break;
      pixels -= 1;
    }
    // The last resort is below the island at the smallest size. Its empty box meets nothing, so
    // later names do not avoid it.
    if (!spot) spot = std::make_pair(QPointF(ChartPixelX(base.x), ChartPixelY(base.y) + LABEL_OFFSET * cell), QRectF());
    taken.push_back(spot->second);
    HaloText(p, name, Font(GOTHIC, pixels, true), spot->first, QColor(25, 30, 45), QColor(245, 240, 225), 4);
  }
  return image;
}

QImage TitlePicture() {
  QImage image = ScreenBoard(QColor(70, 110, 150), QColor(28, 64, 110));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF area(0, 0, image.width(), image.height());
  PaintFleet(p, 430, 150, 760, QColor(30, 36, 46));
  PaintFrame(p, area, QColor(220, 196, 120));
  HaloText(p, QString::fromUtf8("蒼海の艦隊"), Font(MINCHO, 132, true), {512, 250}, QColor(250, 244, 220),
           QColor(20, 30, 50), 10);
  HaloText(p, "FLEETS OF THE BLUE SEA", Font(GOTHIC, 40, true), {512, 345}, QColor(230, 205, 130), QColor(20, 30, 50), 6);
  HaloText(p, QString::fromUtf8("太平洋艦隊戦シミュレーション"), Font(GOTHIC, 34), {512, 500}, QColor(235, 240, 245),
           QColor(15, 30, 55), 5);
  HaloText(p, "A naval wargame of the Pacific", Font(GOTHIC, 26), {512, 545}, QColor(210, 220, 235), QColor(15, 30, 55), 4);
  HaloText(p, QString::fromUtf8("クリックで開始"), Font(GOTHIC, 30, true), {512, 635}, QColor(255, 236, 160),
           QColor(15, 30, 55), 5);
  return image;
}

QImage VerdictPicture(Verdict verdict) {
  struct Look {
    const char* japanese;
    const char* english;
    const char* line;
    QColor sky, sea, ink, frame;
  };
  // In the order of Verdict.
  static const Look LOOKS[] = {
      {"決定的勝利", "DECISIVE VICTORY", "敵艦隊は壊滅し、南洋の海は我が手に", QColor(170, 90, 40), QColor(40, 60, 100),
       QColor(255, 226, 120), QColor(240, 200, 90)},
      {"勝利", "VICTORY", "作戦は成功し、戦線は保たれた", QColor(120, 130, 160), QColor(30, 62, 108),
       QColor(250, 236, 170), QColor(220, 200, 130)},
      {"敗北", "DEFEAT", "艦隊は力尽き、海は敵のものとなった", QColor(60, 60, 66), QColor(24, 30, 40),
       QColor(200, 205, 215), QColor(140, 140, 150)},
      {"講和成立", "PEACE CONCLUDED", "砲声は止み、両軍は矛を収めた", QColor(120, 170, 190), QColor(34, 86, 110),
       QColor(250, 250, 240), QColor(200, 230, 235)},
  };
  // The enumerator is the row number, so Verdict must count from 0 in the table's order, and a new
  // one needs its row at the same place.
  const Look& look = LOOKS[static_cast<int>(verdict)];
  QImage image = ScreenBoard(look.sky, look.sea);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF area(0, 0, image.width(), image.height());
  // The text for Defeat says that the fleet is spent, so its horizon stays empty.
  if (verdict != Verdict::Defeat) PaintFleet(p, 430, 150, 760, QColor(30, 36, 46));
  PaintFrame(p, area, look.frame);
  HaloText(p, QString::fromUtf8(look.japanese), Font(MINCHO, 150, true), {512, 230}, look.ink, QColor(20, 24, 34), 10);
  HaloText(p, look.english, Font(GOTHIC, 46, true), {512, 350}, look.ink, QColor(20, 24, 34), 6);
  HaloText(p, QString::fromUtf8(look.line), Font(GOTHIC, 32), {512, 540}, QColor(240, 240, 240), QColor(20, 24, 34), 5);
  return image;
}

}  // namespace models
