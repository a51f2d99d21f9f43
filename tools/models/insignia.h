#pragma once
// The two sides' national markings, painted into textures: the Japanese red
// disc (on a white field or with a white rim) and the Allied white star on a
// blue disc.
#include <QPainter>
#include <QPointF>

namespace models {

enum class Nation { Japan, Allies };

void PaintRedDisc(QPainter& painter, QPointF centre, double radius, bool whiteRim);
void PaintWhiteStar(QPainter& painter, QPointF centre, double radius);
// The side's marking centred on centre, radius the marking's outer radius.
void PaintInsignia(QPainter& painter, Nation nation, QPointF centre, double radius);

}  // namespace models
