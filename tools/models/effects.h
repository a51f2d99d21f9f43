#pragma once
// The effect textures: the water column and the muzzle flash (drawn
// adding light, so black shows nothing), the smoke atlas of 8 x 8 puffs of
// 32 x 32 with alpha, and the small colour-keyed spark.
#include <QImage>

namespace models {

QImage WaterColumn();  // 64 x 64
QImage SmokeAtlas();   // 256 x 256; frames 20 to 30 go from fire to dark smoke, growing and fading
QImage Spark();        // 16 x 16 on opaque black, the colour key
QImage MuzzleFlash();  // 64 x 64

}  // namespace models
