#pragma once
// The one texture that all unit and marker models share: plain colour
// patches and small painted pictures (decks, wings, markings), packed into
// one image as the models ask for them, so that each model draws in one call.
#include <QImage>
#include <QPainter>
#include <functional>
#include <map>
#include <string>

#include "mesh_builder.h"

namespace models {

class Atlas {
 public:
  explicit Atlas(int size);

  // A patch of one colour; every texture coordinate of it lands on its
  // centre, so filtering never mixes in a neighbour.
  UvRect Solid(QColor colour);
  // A width x height picture painted by paint into the rectangle it is given;
  // painted once per name, later calls with the same name reuse it.
  UvRect Painted(const std::string& name, int width, int height,
                 const std::function<void(QPainter&, const QRectF&)>& paint);

  const QImage& Image() const { return image_; }

 private:
  QRect Allocate(int width, int height);

  QImage image_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::map<QRgb, UvRect> solids_;
  std::map<std::string, UvRect> pictures_;
};

}  // namespace models
