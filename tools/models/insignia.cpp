/*
 * Paints the two sides' markings with a caller's painter, leaving its pen and brush changed.
 */
#include "insignia.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace models {

void PaintRedDisc(QPainter& painter, QPointF centre, double radius, bool whiteRim) {
  painter.setPen(Qt::NoPen);
  if (whiteRim) {
    painter.setBrush(QColor(250, 250, 245));
    painter.drawEllipse(centre, radius, radius);
    // The red covers 78 % of the radius and leaves the rest as the rim, so the outer size stays as
    // asked.
    radius *= 0.78;
  }
  painter.setBrush(QColor(205, 20, 30));
  painter.drawEllipse(centre, radius, radius);
}

void PaintWhiteStar(QPainter& painter, QPointF centre, double radius) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(25, 45, 120));
  painter.drawEllipse(centre, radius, radius);
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Tips and notches alternate every 36 degrees, beginning straight up, since y grows downwards.
    // A radius of 10 puts them at 9.5 and 3.8.
    double r = i % 2 == 0 ? radius * 0.95 : radius * 0.38;
    double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    star << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
  }
  painter.setBrush(QColor(250, 250, 250));
  painter.drawPolygon(star);
}

void PaintInsignia(QPainter& painter, Nation nation, QPointF centre, double radius) {
  if (nation == Nation::Japan)
    PaintRedDisc(painter, centre, radius, true);
  else
    PaintWhiteStar(painter, centre, radius);
}

}  // namespace models
