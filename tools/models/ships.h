#pragma once
// The ship groups and the bases, one model per side: bows towards -z at
// yaw 0, the waterline at y = -1 (the game floats a ship 1 above the sea),
// each group within a 20-unit cell.
#include "atlas.h"
#include "insignia.h"
#include "mesh_builder.h"

namespace models {

MeshBuilder CruiserGroup(Atlas& atlas, Nation nation);     // three cruisers in echelon
MeshBuilder CarrierGroup(Atlas& atlas, Nation nation);     // two carriers with flight decks and islands
MeshBuilder BattleshipGroup(Atlas& atlas, Nation nation);  // two battleships with big turrets
MeshBuilder Base(Atlas& atlas, Nation nation);             // an island with an airfield and a pier

}  // namespace models
