/*
 * Builds a simple aircraft from a table row of colours and sizes. DesignOf picks the row, and
 * Aircraft places the parts by fractions of the length, span or chord, measured from the nose at
 * -z, so that changed figures reshape the whole aircraft. The parts go into one mesh and take
 * their colours from the shared atlas.
 */
#include "aircraft.h"

#include <string>
#include <vector>

#include "unit_kit.h"

namespace models {

namespace {

struct Design {
  // Part of the wing picture's key in the atlas, so two designs with different wings need
  // different names.
  const char* name;
  Nation nation;
  QColor body;
  float length, span, chord;  // fuselage length, wing span, wing chord
  int engines;                // 1 in the nose, else on the wings
  bool torpedo;
};

Design DesignOf(AircraftType type) {
  const QColor jpGrey(196, 198, 184), jpGreen(74, 92, 62), usBlue(96, 112, 134), usSea(62, 82, 112),
      olive(104, 104, 74);
  switch (type) {
    case AircraftType::Zero: return {"zero", Nation::Japan, jpGrey, 6.0f, 7.4f, 1.5f, 1, false};
    case AircraftType::F4F: return {"f4f", Nation::Allies, usBlue, 5.6f, 7.0f, 1.6f, 1, false};
    case AircraftType::Type99: return {"type99", Nation::Japan, jpGreen, 6.8f, 8.6f, 1.7f, 1, false};
    case AircraftType::SBD: return {"sbd", Nation::Allies, usBlue.darker(110), 6.8f, 8.4f, 1.8f, 1, false};
    case AircraftType::Type97: return {"type97", Nation::Japan, jpGreen.lighter(115), 7.6f, 9.6f, 1.9f, 1, true};
    case AircraftType::TBF: return {"tbf", Nation::Allies, usSea, 7.6f, 9.8f, 2.0f, 1, true};
    case AircraftType::Type1: return {"type1", Nation::Japan, jpGreen.darker(110), 10.0f, 13.4f, 2.4f, 2, false};
    case AircraftType::B17: return {"b17", Nation::Allies, olive, 11.0f, 16.0f, 2.6f, 4, false};
  }
  // Reached only by a value outside the enumerators; it gives the Zero's figures.
  return {"zero", Nation::Japan, jpGrey, 6.0f, 7.4f, 1.5f, 1, false};
}

}  // namespace

MeshBuilder Aircraft(Atlas& atlas, AircraftType type) {
  Design d = DesignOf(type);
  MeshBuilder mesh = UnitMesh();
  const QColor dark(40, 40, 44), glass(150, 190, 210);
  // For a length of 6 the nose is at -3, the tail at 3, and the fuselage reaches 0.45 above and
  // below its axis.
  float front = -d.length * 0.5f, back = d.length * 0.5f, body = d.length * 0.075f;
  Skin skin = Plain(atlas, d.body.lighter(105), d.body.darker(110));
  // Fuselage: a nose section, the cabin and a tail cone.
  Loft(mesh, skin, 0, body, -body, body, front + d.length * 0.12f, front + d.length * 0.4f, 0.85f);
  // Runs from the tail forwards and meets the nose section at 0.4 of the length, which is z -0.6
  // for a length of 6.
  Loft(mesh, skin, 0, body, -body, body, back, front + d.length * 0.4f, 0.35f);
  Box(mesh, Plain(atlas, glass, glass.darker(120)), {-body * 0.6f, body, front + d.length * 0.3f},
      {body * 0.6f, body * 1.7f, front + d.length * 0.3f + d.length * (d.engines > 1 ? 0.2f : 0.14f)});
  // The first 0.12 of the length is a dark cowling, slightly larger than the body, on a
  // single-engined type, and a nose in the body's colours on the others.
  if (d.engines == 1) Loft(mesh, Plain(atlas, dark), 0, body * 1.1f, -body * 1.1f, body * 1.1f, front, front + d.length * 0.12f, 0.9f);
  if (d.engines > 1) Loft(mesh, skin, 0, body, -body, body, front, front + d.length * 0.12f, 0.6f);
  // The wing, its top painted with the side's markings near the tips.
  float wingZ = front + d.length * 0.3f;
  std::string wingName = std::string("wing_") + d.name;
  UvRect wing = atlas.Painted(wingName, 128, 24, [&](QPainter& p, const QRectF& r) {
    p.fillRect(r, d.body);
    double radius = r.height() * 0.42;
    PaintInsignia(p, d.nation, QPointF(r.left() + r.width() * 0.18, r.center().y()), radius);
    PaintInsignia(p, d.nation, QPointF(r.right() - r.width() * 0.18, r.center().y()), radius);
  });
  // The tips start 0.1 behind the root's leading edge and have 0.55 of its chord: a chord of 1.5
  // gives tips 0.825 deep.
  float half = d.span / 2, tipChord = d.chord * 0.55f;
  std::vector<PlanPoint> wingPlan{{-half, wingZ + 0.1f},          {-half, wingZ + 0.1f + tipChord},
                                  {0, wingZ + d.chord},            {half, wingZ + 0.1f + tipChord},
                                  {half, wingZ + 0.1f},            {0, wingZ}};
  Prism(mesh, {0, wing, atlas.Solid(d.body.darker(115))}, wingPlan, -body * 0.35f, -body * 0.05f);
  // Engines on the wings.
  for (int i = 0; i < d.engines && d.engines > 1; ++i) {
    // Two engines sit at 0.2 of the span on either side. With four, i from 0 to 3 gives -0.16,
    // -0.32, 0.16 and 0.32, so a span of 16 puts them 2.56 and 5.12 from the centre.
    float x = (d.engines == 2 ? (i == 0 ? -1 : 1) * d.span * 0.2f
                              : (i < 2 ? -1 : 1) * d.span * (i % 2 == 0 ? 0.16f : 0.32f));
    Loft(mesh, Plain(atlas, d.body, dark), x, body * 0.55f, -body * 0.6f, body * 0.4f, wingZ - d.chord * 0.5f,
         wingZ + d.chord * 0.8f, 0.8f);
  }
  // Hangs below the fuselage, whose underside is at -body.
  if (d.torpedo) Loft(mesh, Plain(atlas, dark), 0, body * 0.3f, -body * 1.6f, -body * 1.0f, front + d.length * 0.2f,
                      front + d.length * 0.6f, 0.7f);
  // Tailplane and fin.
  float tailSpan = d.span * 0.36f, tailChord = d.chord * 0.55f;
  Prism(mesh, {0, atlas.Solid(d.body), atlas.Solid(d.body.darker(115))},
        {{-tailSpan / 2, back - tailChord}, {tailSpan / 2, back - tailChord}, {tailSpan / 2, back - 0.1f},
         {-tailSpan / 2, back - 0.1f}},
        -body * 0.1f, body * 0.15f);
  // The fin stands on the tailplane's upper face, which is also at body * 0.15.
  Box(mesh, skin, {-0.08f, body * 0.15f, back - tailChord * 1.3f}, {0.08f, body + d.length * 0.12f, back - 0.05f});
  return mesh;
}

}  // namespace models
