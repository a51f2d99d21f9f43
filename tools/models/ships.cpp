/*
 * Builds the ship groups and the island base as meshes that draw from one shared atlas. A group
 * starts from UnitMesh, whose material 0 the skins here refer to, adds its ships at offsets from
 * the origin and is stretched by Enlarged once they are all in. A ship is a hull plan raised from
 * KEEL with boxes, cylinders and turrets stacked on it; these solids have no undersides, so a part
 * begins at the height where the one below it ends. The nation picks the colours and also enters
 * the names of the painted pictures, so the two sides' pictures have different names.
 */
#include "ships.h"

#include <string>

#include "unit_kit.h"

namespace models {

namespace {

struct SideColours {
  QColor hull, deck, turret, superstructure;
};

// Any nation other than Japan gets the second set. NameOf splits the same way, so colours and
// picture names agree; a third nation would need a change in both.
SideColours ColoursOf(Nation nation) {
  if (nation == Nation::Japan)
    return {QColor(118, 122, 126), QColor(172, 160, 136), QColor(96, 99, 104), QColor(140, 143, 146)};
  return {QColor(78, 96, 124), QColor(92, 104, 122), QColor(62, 74, 96), QColor(112, 128, 152)};
}

std::string NameOf(Nation nation) { return nation == Nation::Japan ? "jp" : "us"; }

// Enlarged takes this down to -2.3 for the ship groups, while Base, which is not stretched, keeps
// -2.
constexpr float KEEL = -2.0f;  // under the sea even when the ship bobs up

// A deck seen from above: plank colour, a darker centre line, and the
// side's marking at markAt along it (0 the bow, 1 the stern).
UvRect ShipDeck(Atlas& atlas, Nation nation, const char* kind, double markAt) {
  SideColours c = ColoursOf(nation);
  // The name carries both the kind and the side, because both change the picture: the kind through
  // markAt, the side through colours and marking.
  return atlas.Painted(std::string(kind) + "_deck_" + NameOf(nation), 32, 128, [&](QPainter& p, const QRectF& r) {
    p.fillRect(r, c.deck);
    p.fillRect(QRectF(r.center().x() - 1, r.top(), 2, r.height()), c.deck.darker(125));
    PaintInsignia(p, nation, QPointF(r.center().x(), r.top() + r.height() * markAt), r.width() * 0.34);
  });
}

// One gun turret with its barrels, aimed towards -z (forward) or +z.
void Turret(MeshBuilder& mesh, const Skin& skin, float x, float z, float radius, float y0, float y1, int barrels,
            bool aft) {
  Cylinder(mesh, skin, x, z, radius, y0, y1, 6);
  // For a radius of 1 the barrels run from 0.5 to 2.8 from the turret's middle. The breech end
  // must stay inside the six-sided turret: with three barrels the outermost edge is at 0.78
  // across, where the turret's front still lies 0.55 out.
  float length = radius * 1.8f;
  float gauge = radius * 0.13f, y = (y0 + y1) / 2;
  for (int i = 0; i < barrels; ++i) {
    // Spreads the barrels evenly about the middle: three at radius 1 stand at -0.65, 0 and 0.65,
    // two at half a step to either side.
    float bx = x + (barrels == 1 ? 0 : (i - (barrels - 1) / 2.0f) * radius * 0.65f);
    if (aft)
      Barrel(mesh, skin, bx, gauge, y - gauge, y + gauge, z + radius + length, z + radius * 0.5f, 0.8f);
    else
      Barrel(mesh, skin, bx, gauge, y - gauge, y + gauge, z - radius - length, z - radius * 0.5f, 0.8f);
  }
}

void Cruiser(MeshBuilder& mesh, Atlas& atlas, Nation nation, float x, float z) {
  SideColours c = ColoursOf(nation);
  // With L = 11.5, the 0.88 below puts the marking's centre 4.37 aft of the ship's middle, clear
  // of the aft barrels, whose muzzles end at 3.74.
  const float L = 11.5f, deck = 0.55f;
  Prism(mesh, {0, ShipDeck(atlas, nation, "cruiser", 0.88), atlas.Solid(c.hull)}, HullPlan(x, z, L, 2.2f), KEEL, deck);
  Skin turret = Plain(atlas, c.turret);
  Turret(mesh, turret, x, z - 3.5f, 0.55f, deck, deck + 0.6f, 2, false);
  Turret(mesh, turret, x, z - 2.3f, 0.55f, deck, deck + 1.0f, 2, false);
  Turret(mesh, turret, x, z + 2.2f, 0.55f, deck, deck + 0.6f, 2, true);
  Skin upper = Plain(atlas, c.superstructure, c.superstructure.darker(110));
  Box(mesh, upper, {x - 0.6f, deck, z - 1.6f}, {x + 0.6f, deck + 1.2f, z + 1.4f});
  Box(mesh, upper, {x - 0.35f, deck + 1.2f, z - 1.4f}, {x + 0.35f, deck + 2.8f, z - 0.5f});
  // The funnel stands on the lower box, whose top is at deck + 1.2, behind the taller box that
  // ends at z - 0.5.
  Cylinder(mesh, Plain(atlas, QColor(40, 40, 44), c.superstructure), x, z + 0.6f, 0.32f, deck + 1.2f, deck + 2.2f, 6);
}

void Carrier(MeshBuilder& mesh, Atlas& atlas, Nation nation, float x, float z) {
  SideColours c = ColoursOf(nation);
  // hull is the top of the hull and deck the top of the flight deck, a slab 0.3 thick resting on
  // it.
  const float L = 13.6f, hull = 1.3f, deck = 1.6f;
  Prism(mesh, Plain(atlas, c.hull), HullPlan(x, z, L, 2.6f), KEEL, hull);
  UvRect flightDeck = atlas.Painted("flight_deck_" + NameOf(nation), 32, 128, [&](QPainter& p, const QRectF& r) {
    bool japan = nation == Nation::Japan;
    p.fillRect(r, japan ? QColor(196, 164, 112) : QColor(84, 90, 100));
    QColor line = japan ? QColor(245, 240, 225) : QColor(235, 235, 235);
    p.fillRect(QRectF(r.left() + 2, r.top(), 1.5, r.height()), line);
    p.fillRect(QRectF(r.right() - 3.5, r.top(), 1.5, r.height()), line);
    // Eight dashes, at 0.32 to 0.88 of the length, starting aft of the marking centred at 0.15.
    for (double t = 0.32; t < 0.95; t += 0.08) p.fillRect(QRectF(r.center().x() - 0.75, r.top() + r.height() * t, 1.5, 5), line);
    PaintInsignia(p, nation, QPointF(r.center().x(), r.top() + r.height() * 0.15), r.width() * 0.38);
  });
  // The slab overhangs the hull by 0.45 on each side and 0.3 at the stern, while the tip of the
  // bow shows 0.4 ahead of it.
  Box(mesh, {0, flightDeck, atlas.Solid(c.hull.darker(115))}, {x - 1.75f, hull, z - L / 2 + 0.4f},
      {x + 1.75f, deck, z + L / 2 + 0.3f});
  // The island on the starboard edge (-x is the right hand looking forward).
  Skin upper = Plain(atlas, c.superstructure, c.superstructure.darker(110));
  // Flush with the slab's edge at x - 1.75; the two walls meet at deck height without overlapping,
  // so they do not compete for the same pixels.
  Box(mesh, upper, {x - 1.75f, deck, z - 1.2f}, {x - 1.05f, deck + 1.6f, z + 1.6f});
  Box(mesh, upper, {x - 1.7f, deck + 1.6f, z - 0.9f}, {x - 1.1f, deck + 2.6f, z + 0.1f});
  Cylinder(mesh, Plain(atlas, QColor(40, 40, 44), c.superstructure), x - 1.4f, z + 1.0f, 0.3f, deck + 1.6f,
           deck + 2.3f, 6);
}

void Battleship(MeshBuilder& mesh, Atlas& atlas, Nation nation, float x, float z) {
  SideColours c = ColoursOf(nation);
  // With L = 13.4, the 0.68 below puts the marking 2.41 aft of the middle; the superstructure ends
  // at 1.3 and the aft turret begins at 3.3.
  const float L = 13.4f, deck = 0.8f;
  // The marking between the superstructure and the aft turret.
  Prism(mesh, {0, ShipDeck(atlas, nation, "battleship", 0.68), atlas.Solid(c.hull)}, HullPlan(x, z, L, 3.1f), KEEL,
        deck);
  Skin turret = Plain(atlas, c.turret.darker(105), c.turret);
  Turret(mesh, turret, x, z - 4.0f, 1.0f, deck, deck + 0.9f, 3, false);
  Turret(mesh, turret, x, z - 2.2f, 1.0f, deck, deck + 1.5f, 3, false);
  Turret(mesh, turret, x, z + 4.3f, 1.0f, deck, deck + 0.9f, 3, true);
  Skin upper = Plain(atlas, c.superstructure, c.superstructure.darker(110));
  Box(mesh, upper, {x - 1.0f, deck, z - 1.1f}, {x + 1.0f, deck + 1.6f, z + 1.3f});
  Box(mesh, upper, {x - 0.6f, deck + 1.6f, z - 0.9f}, {x + 0.6f, deck + 4.2f, z + 0.1f});
  Box(mesh, upper, {x - 0.8f, deck + 4.2f, z - 1.0f}, {x + 0.8f, deck + 4.7f, z + 0.2f});
  Cylinder(mesh, Plain(atlas, QColor(40, 40, 44), c.superstructure), x, z + 0.75f, 0.45f, deck + 1.6f, deck + 3.2f, 6);
}

// From the overview camera, 375 above, a cell is some 40 pixels wide: the
// groups are drawn larger than built (and broader still) to fill their cells.
MeshBuilder Enlarged(MeshBuilder mesh) {
  // Stretches about the origin, so the gaps between the ships grow as well. The carriers' flight
  // decks reach z = 7.5 as built and 9.0 afterwards, within the cell's 10; a z factor above 1.33
  // would push them out.
  mesh.Scale({1.35f, 1.15f, 1.2f});
  return mesh;
}

}  // namespace

MeshBuilder CruiserGroup(Atlas& atlas, Nation nation) {
  MeshBuilder mesh = UnitMesh();
  // The offsets leave room for the beam of 2.2: neighbours are 3.2 apart in x, a gap of 1.0 before
  // stretching.
  Cruiser(mesh, atlas, nation, 0, -1.6f);
  Cruiser(mesh, atlas, nation, -3.2f, 1.5f);
  Cruiser(mesh, atlas, nation, 3.2f, 1.5f);
  return Enlarged(mesh);
}

MeshBuilder CarrierGroup(Atlas& atlas, Nation nation) {
  MeshBuilder mesh = UnitMesh();
  // The flight decks, not the hulls, set the spacing: 4.6 between middles less a width of 3.5
  // leaves 1.1.
  Carrier(mesh, atlas, nation, -2.3f, -0.4f);
  Carrier(mesh, atlas, nation, 2.3f, 0.4f);
  return Enlarged(mesh);
}

MeshBuilder BattleshipGroup(Atlas& atlas, Nation nation) {
  MeshBuilder mesh = UnitMesh();
  Battleship(mesh, atlas, nation, -2.2f, -0.6f);
  Battleship(mesh, atlas, nation, 2.2f, 0.6f);
  return Enlarged(mesh);
}

MeshBuilder Base(Atlas& atlas, Nation nation) {
  MeshBuilder mesh = UnitMesh();
  const QColor sand(206, 190, 142), grass(92, 134, 72);
  // The corners go round the origin in order and form a convex outline, as Prism needs; the
  // plateau below is shrunk from the same list.
  std::vector<PlanPoint> shore{{0, -8.2f}, {5.2f, -6.4f}, {7.8f, -2.0f}, {7.4f, 3.4f}, {4.2f, 7.4f},
                               {-1.2f, 8.0f}, {-5.6f, 6.2f}, {-7.9f, 1.4f}, {-7.0f, -4.2f}, {-4.0f, -7.4f}};
  Prism(mesh, Plain(atlas, sand, sand.darker(115)), shore, KEEL, 0.2f);
  // The plateau: grass, a runway along z and the side's marking at its end.
  UvRect field = atlas.Painted("airfield_" + NameOf(nation), 64, 64, [&](QPainter& p, const QRectF& r) {
    p.fillRect(r, grass);
    QRectF runway(r.center().x() - r.width() * 0.11, r.top() + r.height() * 0.06, r.width() * 0.22,
                  r.height() * 0.88);
    p.fillRect(runway, QColor(70, 72, 76));
    // Eight dashes, the last ending at 0.87, inside the runway's end at 0.94.
    for (double t = 0.12; t < 0.9; t += 0.1)
      p.fillRect(QRectF(r.center().x() - 0.6, r.top() + r.height() * t, 1.2, r.height() * 0.05), QColor(235, 235, 225));
    // The picture spreads over the plateau's bounds, x -6.32 to 6.24 and z -6.56 to 6.4, so this
    // patch covers about x 1.72 to 4.23 and z -3.97 to 2.51. Both hangars below stand on it; move
    // them and these fractions together.
    p.fillRect(QRectF(r.left() + r.width() * 0.64, r.top() + r.height() * 0.2, r.width() * 0.2, r.height() * 0.5),
               QColor(150, 140, 110));
    PaintInsignia(p, nation, QPointF(r.left() + r.width() * 0.24, r.top() + r.height() * 0.72), r.width() * 0.13);
  });
  std::vector<PlanPoint> plateau;
  // Shrinking towards the origin, which lies inside the shore, leaves a rim of sand all round.
  for (PlanPoint s : shore) plateau.push_back({s.x * 0.8f, s.z * 0.8f});
  Prism(mesh, {0, field, atlas.Solid(grass.darker(120))}, plateau, 0.2f, 0.7f);
  // Hangars and a control tower on the apron (+x side of the runway), a
  // pier out into the sea on the -x side.
  Skin hangar = Plain(atlas, QColor(150, 146, 132), QColor(122, 118, 108));
  Box(mesh, hangar, {1.9f, 0.7f, -2.6f}, {3.6f, 1.7f, -0.8f});
  Box(mesh, hangar, {1.9f, 0.7f, 0.0f}, {3.6f, 1.7f, 1.8f});
  Box(mesh, Plain(atlas, QColor(220, 214, 196), QColor(180, 174, 160)), {4.0f, 0.7f, 2.6f}, {4.8f, 3.2f, 3.4f});
  // The inner end runs under the sand, whose top at 0.2 covers the pier's at 0.1, so no gap shows
  // at the slanting shore.
  Box(mesh, Plain(atlas, QColor(120, 100, 80)), {-9.6f, -0.6f, 3.0f}, {-6.2f, 0.1f, 4.0f});
  // A flag on a pole, facing +z so the follow cameras see it.
  Box(mesh, Plain(atlas, QColor(60, 60, 60)), {-3.15f, 0.7f, -3.15f}, {-2.85f, 5.2f, -2.85f});
  // 48 by 32 has the same proportions as the 3 by 2 face it is drawn on, so the disc stays round.
  UvRect flag = atlas.Painted("flag_" + NameOf(nation), 48, 32, [&](QPainter& p, const QRectF& r) {
    if (nation == Nation::Japan) {
      p.fillRect(r, QColor(250, 250, 245));
      PaintRedDisc(p, r.center(), r.height() * 0.3, false);
    } else {
      p.fillRect(r, QColor(25, 45, 120));
      PaintWhiteStar(p, r.center(), r.height() * 0.42);
    }
  });
  // Seen from +z the flag flies to the viewer's right, towards -x.
  mesh.AddMappedPolygon(0, {{-3.0f, 5.1f, -3.0f}, {-6.0f, 5.1f, -3.0f}, {-6.0f, 3.1f, -3.0f}, {-3.0f, 3.1f, -3.0f}},
                        {0, 0, 1}, flag, MeshBuilder::Plane::XY, true);
  // Not passed through Enlarged: the pier already reaches x = -9.6, and a factor of 1.35 would
  // carry it to about -13, past the cell's edge at -10.
  return mesh;
}

}  // namespace models
