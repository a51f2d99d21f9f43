#pragma once
// The board's markers and surroundings: the movement-range tile, the
// cursor, the sea around the board and the has-acted marker.
#include <QImage>

#include "atlas.h"
#include "mesh_builder.h"

namespace models {

MeshBuilder RangeTile(const char* textureFile);  // a translucent tile on one cell, just over the sea
QImage RangeTilePicture();                       // its 64 x 64 picture with alpha
MeshBuilder Cursor();                            // a bright frame about one cell (the game puts it 15 above the sea)
MeshBuilder Surroundings(const char* textureFile);  // the sea around the board, out to beyond the horizon
QImage SeaPicture();                                // its 128 x 128 picture, repeating
// The has-acted sign, standing in the plane z = 0 about the origin; the game
// tilts it about x towards the camera.
MeshBuilder ActedMarker(Atlas& atlas);

}  // namespace models
