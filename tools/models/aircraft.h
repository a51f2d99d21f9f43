#pragma once
// The eight aircraft types that fly the strikes, nose towards -z at yaw 0,
// centred on the origin (the game flies them 25 above the sea).
#include "atlas.h"
#include "mesh_builder.h"

namespace models {

enum class AircraftType { Zero, F4F, Type99, SBD, Type97, TBF, Type1, B17 };

MeshBuilder Aircraft(Atlas& atlas, AircraftType type);

}  // namespace models
