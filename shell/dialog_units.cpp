/*
 * Turns a dialog template's face, point size and rectangles into Qt fonts and pixels. The font is
 * made first, its measured base units then scale the rectangles, and MulDiv does the rounding for
 * both steps.
 */
#include "dialog_units.h"

#include <QFontMetrics>

namespace shell {

QString FaceFamily(resources::Face face) {
  return face == resources::Face::Mincho ? QStringLiteral("IPAMincho") : QStringLiteral("IPAGothic");
}

QFont FaceFont(resources::Face face, int pixelSize) {
  QFont font(FaceFamily(face));
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

QFont DialogFont(const resources::DialogTemplate& dialog) {
  return FaceFont(dialog.face, MulDiv(dialog.pointSize, 96, 72));
}

BaseUnits BaseUnitsOf(const QFont& font) {
  QFontMetrics metrics(font);
  static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  int width = metrics.horizontalAdvance(letters);
  // Dividing the width of 52 letters by 26 gives twice the average, which is then halved with
  // rounding: 390 gives 15, then 8.
  return {(width / 26 + 1) / 2, metrics.height()};
}

int MulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  // Division truncates toward zero, so half is added away from zero: -6 / 4 becomes -8 / 4 = -2.
  // The denominator must be positive.
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

QRect ToPixels(const resources::DialogRect& rect, BaseUnits units) {
  return QRect(MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8), MulDiv(rect.width, units.x, 4),
               MulDiv(rect.height, units.y, 8));
}

}  // namespace shell
