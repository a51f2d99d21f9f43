#pragma once
// Dialog templates measure in dialog units: x in quarters of the dialog
// font's average character width, y in eighths of its height. A point size is
// taken at 96 pixels per inch.
#include <QFont>
#include <QRect>

#include "resources/dialog_templates.h"

namespace shell {

struct BaseUnits {
  int x;  // average width of the letters A-Z and a-z, rounded
  int y;  // the font's height
};

// The family that stands in for the game's Mincho or Gothic face.
QString FaceFamily(resources::Face face);
// A font of that face, pixelSize pixels high.
QFont FaceFont(resources::Face face, int pixelSize);
// The dialog's own font: its face at its point size.
QFont DialogFont(const resources::DialogTemplate& dialog);
BaseUnits BaseUnitsOf(const QFont& font);

// value x numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator);
QRect ToPixels(const resources::DialogRect& rect, BaseUnits units);

}  // namespace shell
