/*
 * Draws the short films frame by frame and builds their sound from the same timings. FindScene
 * looks a film up in a fixed table, DrawFrame sends it to the painter for its kind, and MakeSound
 * lays out the matching noises. Every painter starts with SkyAndSea, which covers the whole
 * picture, and then works from back to front. A frame depends on the scene and the time alone, so
 * nothing carries over from one frame to the next. Times are in seconds and positions in picture
 * pixels, y downwards.
 */
#include "scenes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace films {

namespace {

// The picture row where sky meets sea; distant ships and splashes are placed relative to it.
constexpr float HORIZON = 100;
constexpr Rgb DAWN_TOP{0.22f, 0.25f, 0.45f}, DAWN_HORIZON{0.95f, 0.62f, 0.38f};
constexpr Rgb DAY_TOP{0.30f, 0.50f, 0.80f}, DAY_HORIZON{0.75f, 0.85f, 0.95f};
constexpr Rgb DUSK_TOP{0.28f, 0.30f, 0.42f}, DUSK_HORIZON{0.80f, 0.70f, 0.60f};
constexpr Rgb SEA_FAR{0.30f, 0.42f, 0.55f}, SEA_NEAR{0.08f, 0.18f, 0.30f};
constexpr Rgb FOAM{0.92f, 0.95f, 0.97f};
constexpr Rgb SMOKE{0.35f, 0.34f, 0.33f}, FLASH{1.0f, 0.85f, 0.45f}, FIRE{0.95f, 0.45f, 0.12f};
constexpr Rgb HINOMARU{0.80f, 0.08f, 0.08f}, STAR_BLUE{0.10f, 0.16f, 0.42f}, WHITE{0.96f, 0.96f, 0.96f};

// FindScene hands out pointers into this table, so it has to live as long as the program. The
// layout column is read by the gunnery painter alone; the carrier painter always asks for a
// carrier.
constexpr std::array SCENES = {
    Scene{"hakkan2", SceneKind::CarrierTakeOff, Side::Japanese, ShipLayout::Carrier, 5, DAWN_TOP, DAWN_HORIZON, false},
    Scene{"hakkan3", SceneKind::CarrierTakeOff, Side::Japanese, ShipLayout::Carrier, 4, DAY_TOP, DAY_HORIZON, true},
    Scene{"yamato", SceneKind::Gunnery, Side::Japanese, ShipLayout::ForwardAndAftTurrets, 4, DUSK_TOP, DUSK_HORIZON,
          false},
    Scene{"hikouzyou1", SceneKind::AirfieldTakeOff, Side::Japanese, ShipLayout::Carrier, 4, DAY_TOP, DAY_HORIZON,
          false},
    Scene{"B17", SceneKind::Bombers, Side::Allied, ShipLayout::Carrier, 4, DAY_TOP, DAY_HORIZON, false},
    Scene{"e_hakkan2", SceneKind::CarrierTakeOff, Side::Allied, ShipLayout::Carrier, 4, DAY_TOP, DAY_HORIZON, false},
    Scene{"nelson", SceneKind::Gunnery, Side::Allied, ShipLayout::AllTurretsForward, 4, DAY_TOP, DAY_HORIZON, false},
    Scene{"ZTakeOff", SceneKind::CarrierTakeOff, Side::Japanese, ShipLayout::Carrier, 4, DAWN_TOP, DAWN_HORIZON, true},
};

float Hash(int i) {
  uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return static_cast<float>(x & 0xFFFF) / 65535.f;
}

// Maps a shape's own coordinates (x forward, y up, in units of its length)
// onto the picture.
struct Placement {
  // x and y are where the shape's own origin lands on the picture, and length is its size in
  // pixels. A positive angle, in radians, lifts the nose.
  float x, y, length, angle = 0;
  bool facingRight = true;

  // Turns first, then mirrors, so a positive angle lifts the nose whichever way the shape faces.
  // The minus on y turns "up" into the picture's smaller rows: with x 100, y 50, length 200 and no
  // angle, (0.5, 0.1) lands on (200, 30).
  Point operator()(float u, float v) const {
    float c = std::cos(angle), s = std::sin(angle);
    float ru = u * c - v * s, rv = u * s + v * c;
    return {x + (facingRight ? ru : -ru) * length, y - rv * length};
  }
  // Keeps the order of the points, so a list must go round the outline for Polygon to fill it
  // properly.
  std::vector<Point> Shape(std::initializer_list<Point> local) const {
    std::vector<Point> points;
    for (Point p : local) points.push_back((*this)(p.x, p.y));
    return points;
  }
};

// Must come first in a painter: both gradients are opaque and would wipe out whatever was drawn
// before.
void SkyAndSea(const Scene& scene, double t, Canvas& canvas, float seaSpeed) {
  canvas.Gradient(0, HORIZON, scene.skyTop, scene.skyHorizon);
  canvas.Gradient(HORIZON, kHeight, Mix(SEA_FAR, scene.skyHorizon, 0.25f), SEA_NEAR);
  // Wave crests, smaller and slower towards the horizon.
  for (int i = 0; i < 90; ++i) {
    float depth = Hash(i * 3 + 1);
    // Squaring the depth crowds the crests towards the horizon: depth 0.5 gives row 103 + 0.25 *
    // 140 = 138, not the halfway row 173.
    float y = HORIZON + 3 + depth * depth * (kHeight - HORIZON);
    float scale = 0.2f + depth;
    // Crests run left round a strip 400 wide, from -40 to 360, so they vanish and return outside
    // the picture. Adding 4000 keeps fmod's argument positive, as a negative one would give a
    // negative remainder. Place 200 at depth 0.5, speed 25 and t = 2 gives 4165, then 165, then x
    // = 125.
    float x = std::fmod(Hash(i * 3 + 2) * 400 - static_cast<float>(t) * seaSpeed * scale + 4000.f, 400.f) - 40;
    canvas.Ellipse(x, y, 6 * scale, 0.8f * scale, FOAM, 0.35f);
  }
}

void Cloud(Canvas& canvas, float x, float y, float size) {
  for (int i = 0; i < 5; ++i)
    canvas.Ellipse(x + (i - 2) * size * 0.5f, y - Hash(i + int(x)) * size * 0.3f, size * 0.6f, size * 0.35f, WHITE,
                   0.8f);
}

// The white or blue disc goes down first and is the larger, so that it shows as a ring around the
// inner one.
void Roundel(Canvas& canvas, Point at, float radius, Side side) {
  if (side == Side::Japanese) {
    canvas.Circle(at.x, at.y, radius * 1.2f, WHITE);
    canvas.Circle(at.x, at.y, radius, HINOMARU);
  } else {
    canvas.Circle(at.x, at.y, radius * 1.2f, STAR_BLUE);
    canvas.Circle(at.x, at.y, radius * 0.6f, WHITE);
  }
}

// The nose is at x 0.5 and the tail at -0.5, so at.length is the aircraft's length in pixels. The
// propeller argument is an angle in radians.
void Plane(Canvas& canvas, const Placement& at, Side side, float propeller) {
  Rgb body = side == Side::Japanese ? Rgb{0.72f, 0.73f, 0.66f} : Rgb{0.26f, 0.33f, 0.46f};
  Rgb dark = Mix(body, {0, 0, 0}, 0.45f);
  canvas.Polygon(at.Shape({{-0.02f, -0.05f}, {0.2f, -0.04f}, {0.24f, -0.07f}, {-0.05f, -0.08f}}), dark);  // wing
  canvas.Polygon(at.Shape({{0.5f, 0.01f}, {0.45f, 0.07f}, {0.1f, 0.08f}, {-0.4f, 0.03f}, {-0.5f, 0.05f},
                           {-0.5f, -0.01f}, {-0.4f, -0.03f}, {0.1f, -0.06f}, {0.45f, -0.05f}}),
                 body);
  canvas.Polygon(at.Shape({{-0.5f, 0.04f}, {-0.4f, 0.04f}, {-0.46f, 0.18f}, {-0.53f, 0.17f}}), body);  // fin
  canvas.Polygon(at.Shape({{-0.47f, 0.0f}, {-0.3f, 0.0f}, {-0.52f, -0.03f}}), dark);                 // tailplane
  Point canopy = at(0.12f, 0.08f);
  canvas.Ellipse(canopy.x, canopy.y, at.length * 0.12f, at.length * 0.035f, {0.55f, 0.7f, 0.8f});
  Roundel(canvas, at(-0.18f, 0.01f), at.length * 0.045f, side);
  Point hub = at(0.52f, 0.01f);
  // The sine swings the blade's half-height between 0.06 and 0.12 of the length, which reads as a
  // spinning disc seen from the side.
  canvas.Ellipse(hub.x, hub.y, at.length * 0.02f, at.length * (0.06f + 0.06f * std::fabs(std::sin(propeller))),
                 {0.2f, 0.2f, 0.2f}, 0.5f);
}

void Bomber(Canvas& canvas, const Placement& at) {
  Rgb body{0.62f, 0.64f, 0.62f};
  Rgb dark = Mix(body, {0, 0, 0}, 0.4f);
  canvas.Polygon(at.Shape({{-0.1f, -0.02f}, {0.22f, -0.02f}, {0.26f, -0.05f}, {-0.14f, -0.05f}}), dark);
  for (float u : {0.12f, 0.2f}) canvas.Ellipse(at(u, -0.04f).x, at(u, -0.04f).y, at.length * 0.05f, at.length * 0.02f, dark);
  canvas.Polygon(at.Shape({{0.5f, 0.0f}, {0.44f, 0.05f}, {0.2f, 0.07f}, {-0.42f, 0.04f}, {-0.5f, 0.05f},
                           {-0.5f, 0.0f}, {-0.42f, -0.02f}, {0.2f, -0.05f}, {0.46f, -0.04f}}),
                 body);
  canvas.Polygon(at.Shape({{-0.5f, 0.04f}, {-0.28f, 0.05f}, {-0.44f, 0.22f}, {-0.52f, 0.21f}}), body);
  Roundel(canvas, at(-0.22f, 0.01f), at.length * 0.03f, Side::Allied);
}

// A ship's hull, deck and guns; returns the muzzles of its guns.
std::vector<Point> Ship(Canvas& canvas, const Placement& at, ShipLayout layout, Side side, float elevation) {
  Rgb grey = side == Side::Japanese ? Rgb{0.44f, 0.46f, 0.47f} : Rgb{0.46f, 0.51f, 0.57f};
  Rgb dark = Mix(grey, {0, 0, 0}, 0.35f), light = Mix(grey, WHITE, 0.25f);
  std::vector<Point> muzzles;
  // Bow wave and wake.
  Point bow = at(0.5f, 0), stern = at(-0.5f, 0);
  // Foam goes under the hull, which then covers its upper inner part.
  canvas.Ellipse(bow.x, bow.y, at.length * 0.05f, at.length * 0.008f, FOAM, 0.8f);
  canvas.Ellipse(stern.x, stern.y, at.length * 0.12f, at.length * 0.01f, FOAM, 0.6f);
  if (layout == ShipLayout::Carrier) {
    canvas.Polygon(at.Shape({{-0.47f, 0}, {0.5f, 0}, {0.53f, 0.055f}, {-0.5f, 0.05f}}), grey);
    canvas.Polygon(at.Shape({{-0.5f, 0.05f}, {0.5f, 0.055f}, {0.5f, 0.066f}, {-0.52f, 0.062f}}), {0.55f, 0.42f, 0.3f});
    for (int i = 0; i < 9; ++i) canvas.Line(at(-0.45f + i * 0.11f, 0.066f), at(-0.4f + i * 0.11f, 0.066f), 1, WHITE);
    if (side == Side::Japanese) {
      canvas.Polygon(at.Shape({{0.16f, 0.064f}, {0.22f, 0.064f}, {0.21f, 0.1f}, {0.17f, 0.1f}}), dark);
      canvas.Polygon(at.Shape({{0.02f, 0.045f}, {0.08f, 0.045f}, {0.07f, 0.02f}, {0.03f, 0.015f}}), dark);
    } else {
      canvas.Polygon(at.Shape({{0.1f, 0.064f}, {0.22f, 0.064f}, {0.2f, 0.12f}, {0.12f, 0.12f}}), dark);
      canvas.Line(at(0.16f, 0.12f), at(0.16f, 0.17f), 1.5f, dark);
    }
    // A carrier has no guns here, so its list is empty and a caller looping over the muzzles draws
    // nothing.
    return muzzles;
  }
  canvas.Polygon(at.Shape({{-0.47f, 0}, {0.5f, 0}, {0.54f, 0.07f}, {0.42f, 0.05f}, {-0.5f, 0.04f}}), grey);
  bool forward = layout == ShipLayout::AllTurretsForward;
  float tower = forward ? -0.02f : 0.04f;
  canvas.Polygon(at.Shape({{tower - 0.05f, 0.045f}, {tower + 0.05f, 0.045f}, {tower + 0.03f, 0.13f},
                           {tower - 0.03f, 0.13f}}),
                 light);
  canvas.Polygon(at.Shape({{tower - 0.015f, 0.13f}, {tower + 0.02f, 0.13f}, {tower + 0.01f, 0.2f},
                           {tower - 0.01f, 0.2f}}),
                 light);
  float funnel = tower - 0.11f;
  canvas.Polygon(at.Shape({{funnel - 0.03f, 0.045f}, {funnel + 0.03f, 0.045f}, {funnel + 0.01f, 0.14f},
                           {funnel - 0.04f, 0.13f}}),
                 dark);
  // Places along the hull from amidships, positive towards the bow: three turrets ahead of the
  // tower, or two ahead and one astern.
  std::vector<float> turrets = forward ? std::vector<float>{0.36f, 0.26f, 0.16f} : std::vector<float>{0.3f, 0.2f, -0.3f};
  for (float u : turrets) {
    // Only the turret at 0.36 stands on the raised step: 0.3 itself is not above the limit.
    float deck = 0.045f + (u > 0.3f ? 0.01f : 0);
    float c = std::cos(elevation), s = std::sin(elevation);
    for (float offset : {0.0f, 0.008f}) {
      Point from = at(u + 0.03f, deck + 0.018f + offset);
      Point to = at(u + 0.03f + 0.12f * c, deck + 0.018f + offset + 0.12f * s);
      canvas.Line(from, to, 1.5f, dark);
      // The two barrels of a turret share one muzzle, the lower one's; otherwise each shot would
      // get its smoke and flash twice.
      if (offset == 0) muzzles.push_back(to);
    }
    // Drawn after the barrels to hide their inner ends.
    canvas.Polygon(at.Shape({{u - 0.035f, deck}, {u + 0.04f, deck}, {u + 0.03f, deck + 0.032f},
                             {u - 0.03f, deck + 0.032f}}),
                   light);
  }
  return muzzles;
}

// A puff of smoke, fire or flash that grows and fades over its life.
void Puff(Canvas& canvas, Point at, double age, double life, float size, Rgb colour, float drift) {
  // Callers pass the time since the puff's start without checking it: before the start and after
  // its life nothing is drawn.
  if (age < 0 || age > life) return;
  float k = static_cast<float>(age / life);
  // With size 14, life 2 and age 1, k is 0.5: the radius is 12.6, the puff has risen 6 pixels and
  // its opacity is 0.4. Drift 1 would carry it 30 pixels to the right over its life, and a
  // negative drift goes left.
  canvas.Circle(at.x + drift * k * 30, at.y - k * 12, size * (0.4f + k), colour, 0.8f * (1 - k));
}

// Seconds from the start of the run to leaving the ground; the airfield's dust also stops by it.
constexpr double TAKE_OFF_ROLL = 1.3;

// Where aircraft number i is at time t on a deck or runway from `start` to
// `end` (x on the picture) at height `ground`: parked, rolling, climbing.
Placement TakingOff(int i, double t, float start, float end, float ground, float length, double firstStart,
                    double spacing) {
  double began = firstStart + i * spacing;
  double since = t - began;
  // Waiting aircraft queue to the left of the start, each 0.9 of a length behind the one before.
  if (since < 0) return {start - 8 - i * length * 0.9f, ground, length, 0.05f};
  double roll = std::min(since, TAKE_OFF_ROLL) / TAKE_OFF_ROLL;
  // The square gives steady acceleration: from 70 to 240, half the time covers a quarter of the
  // way, x = 112.5.
  float x = start + static_cast<float>(roll * roll) * (end - start);
  float y = ground;
  float angle = 0.05f;
  if (since > TAKE_OFF_ROLL) {
    double air = since - TAKE_OFF_ROLL;
    // This is the speed that the squared run has at its very end, so the aircraft passes from deck
    // to air without a jerk: 2 * 170 / 1.3, about 262 pixels a second.
    float speed = 2 * (end - start) / static_cast<float>(TAKE_OFF_ROLL);
    x = end + speed * static_cast<float>(air);
    // Half a second after leaving the ground it is 7.5 + 10 = 17.5 pixels up.
    y = ground - static_cast<float>(air * air) * 30 - static_cast<float>(air) * 20;
    // The nose rises for 0.75 s and then holds at 0.35.
    angle = 0.05f + std::min(0.3f, static_cast<float>(air) * 0.4f);
  }
  return {x, y, length, angle};
}

// Number and spacing of the take-offs serve both the painter and MakeSound, which keeps each
// engine's roar with its aircraft. In the wide view the runs begin at 0.4, 1.3, 2.2 and 3.1 s; in
// the close-up at 0.4 and 1.9 s.
int TakeOffCount(const Scene& scene) { return scene.closeUp ? 2 : 4; }
double TakeOffSpacing(const Scene& scene) { return scene.closeUp ? 1.5 : 0.9; }

void DrawCarrierTakeOff(const Scene& scene, double t, Canvas& canvas) {
  SkyAndSea(scene, t, canvas, 25);
  // Escorts on the horizon.
  for (int i = 0; i < 3; ++i)
    Ship(canvas, {30.f + i * 120 + static_cast<float>(t) * 2, HORIZON + 4, 40, 0}, ShipLayout::ForwardAndAftTurrets,
         scene.side, 0.1f);
  float length = scene.closeUp ? 620.f : 300.f;
  float x = scene.closeUp ? 230.f : 160.f;
  Placement carrier{x, scene.closeUp ? 225.f : 180.f, length};
  Ship(canvas, carrier, ShipLayout::Carrier, scene.side, 0);
  Point stern = carrier(-0.42f, 0.066f), bow = carrier(0.5f, 0.066f);
  float planeLength = scene.closeUp ? 64.f : 36.f;
  // The limits keep the run inside the picture. In the close-up the stern point lies at 230 - 0.42
  // * 620 = -30.4, off the left edge, so the run starts at 64 * 1.8 = 115.2 instead; the bow is
  // cut back to 290 in both views.
  float start = std::max(stern.x + planeLength * 0.6f, planeLength * 1.8f);
  float end = std::min(bow.x, 290.f);
  // Counts down so that the leading aircraft is drawn last, over those queued behind it.
  for (int i = TakeOffCount(scene) - 1; i >= 0; --i) {
    // The lift of 0.09 of a length puts the underside of the aircraft, not its middle, on the
    // deck.
    Placement plane = TakingOff(i, t, start, end, stern.y - planeLength * 0.09f, planeLength, 0.4,
                                TakeOffSpacing(scene));
    Plane(canvas, plane, scene.side, static_cast<float>(t * 40 + i));
  }
}

void DrawAirfieldTakeOff(const Scene& scene, double t, Canvas& canvas) {
  SkyAndSea(scene, t, canvas, 5);
  Cloud(canvas, 60 + static_cast<float>(t) * 3, 40, 22);
  Cloud(canvas, 250 + static_cast<float>(t) * 3, 25, 16);
  constexpr Rgb GRASS{0.30f, 0.45f, 0.22f}, JUNGLE{0.14f, 0.30f, 0.14f}, RUNWAY{0.62f, 0.58f, 0.50f};
  canvas.Polygon({{0, 132}, {60, 118}, {140, 112}, {230, 116}, {320, 126}, {320, 240}, {0, 240}}, GRASS);
  for (int i = 0; i < 14; ++i) canvas.Circle(i * 24.f + Hash(i) * 10, 122 + Hash(i + 40) * 6, 12, JUNGLE);
  for (int i = 0; i < 3; ++i) {
    canvas.Rect(30.f + i * 70, 130, 46, 18, {0.45f, 0.38f, 0.3f});
    canvas.Polygon({{28.f + i * 70, 130}, {53.f + i * 70, 122}, {78.f + i * 70, 130}}, {0.35f, 0.3f, 0.25f});
  }
  canvas.Rect(0, 175, 320, 16, RUNWAY);
  for (int i = 0; i < 10; ++i) canvas.Rect(i * 34.f + 6, 182, 16, 2, WHITE, 0.8f);
  for (int i = 2; i >= 0; --i) {
    // The first start of 0.3 s, the spacing of 1.0 s and the count of three stand again in the
    // dust's timing below or in MakeSound; change them together, or dust and engines lose their
    // aircraft.
    Placement plane = TakingOff(i, t, 70, 240, 177, 40, 0.3, 1.0);
    Plane(canvas, plane, scene.side, static_cast<float>(t * 40 + i));
    double since = t - (0.3 + i * 1.0);
    if (since > 0 && since < TAKE_OFF_ROLL)
      for (int k = 0; k < 3; ++k)
        Puff(canvas, {plane.x - 16 - k * 6, 186}, 0.3 + k * 0.2, 1.2, 5, {0.7f, 0.62f, 0.5f}, -0.5f);
  }
}

// Release times. Adding BOMB_FALL gives the impacts at 2.1, 2.4, 2.7 and 3.0 s, which the fires
// and MakeSound's explosions share.
constexpr std::array<double, 4> BOMB_DROPS = {1.0, 1.3, 1.6, 1.9};
constexpr double BOMB_FALL = 1.1;

void DrawBombers(const Scene& scene, double t, Canvas& canvas) {
  SkyAndSea(scene, t, canvas, 8);
  constexpr Rgb SAND{0.78f, 0.72f, 0.52f}, JUNGLE{0.20f, 0.38f, 0.18f};
  canvas.Ellipse(170, 168, 150, 26, SAND);
  canvas.Ellipse(150, 162, 110, 16, JUNGLE);
  canvas.Rect(110, 160, 90, 6, {0.6f, 0.58f, 0.52f});
  for (int i = 0; i < 3; ++i) canvas.Rect(120.f + i * 28, 150, 18, 10, {0.45f, 0.38f, 0.3f});
  // Fires where the bombs fell.
  for (size_t i = 0; i < BOMB_DROPS.size(); ++i) {
    double impact = BOMB_DROPS[i] + BOMB_FALL;
    float bx = 100.f + static_cast<float>(i) * 40;
    // Four puffs 0.3 s apart make a column of smoke; fire and then flash go on top, so the
    // brightest colour shows at the moment of impact.
    for (int k = 0; k < 4; ++k) Puff(canvas, {bx, 155}, t - impact - k * 0.3, 2.0, 14, SMOKE, 0.3f);
    Puff(canvas, {bx, 158}, t - impact, 0.6, 16, FIRE, 0);
    Puff(canvas, {bx, 158}, t - impact, 0.25, 12, FLASH, 0);
  }
  Cloud(canvas, 40 + static_cast<float>(t) * 6, 30, 20);
  for (int i = 0; i < 3; ++i) {
    float x = -60 + static_cast<float>(t) * 75 + i * 45;
    float y = 55.f + (i == 1 ? -14 : 0) + std::sin(static_cast<float>(t) * 2 + i) * 1.5f;
    Bomber(canvas, {x, y, 62});
  }
  for (size_t i = 0; i < BOMB_DROPS.size(); ++i) {
    double since = t - BOMB_DROPS[i];
    if (since < 0 || since > BOMB_FALL) continue;
    // The same formula as for the fires, so that each bomb comes down where its fire breaks out.
    float bx = 100.f + static_cast<float>(i) * 40;
    float k = static_cast<float>(since / BOMB_FALL);
    // The bomb moves evenly forwards while k * k speeds up its fall: halfway through the time it
    // is 10 pixels short of its mark and at row 85.75, and it ends at row 157, among the flames.
    canvas.Ellipse(bx - (1 - k) * 20, 62 + k * k * 95, 2.5f, 1.5f, {0.1f, 0.1f, 0.1f});
  }
}

constexpr std::array<double, 3> SALVOS = {0.5, 1.7, 2.9};
constexpr double SHELL_FLIGHT = 0.9;

void DrawGunnery(const Scene& scene, double t, Canvas& canvas) {
  SkyAndSea(scene, t, canvas, 18);
  // Splashes of the last salvo, far off.
  for (size_t s = 0; s < SALVOS.size(); ++s)
    for (int i = 0; i < 3; ++i) {
      double age = t - SALVOS[s] - SHELL_FLIGHT - i * 0.08;
      if (age < 0 || age > 1.2) continue;
      // The column shoots up in a third of a second and then stands while it fades: at age 0.6 it
      // is at its full 30 pixels and half transparent.
      float rise = static_cast<float>(std::min(1.0, age * 3));
      float x = 250 + i * 14 + static_cast<float>(s) * 8 - 12;
      // The top moves and the height grows by the same amount, so the foot stays at HORIZON + 2.
      canvas.Rect(x, HORIZON + 2 - 30 * rise, 4, 30 * rise, FOAM, static_cast<float>(1 - age / 1.2));
    }
  // The hull jolts a little as the guns fire.
  float jolt = 0;
  for (double salvo : SALVOS)
    if (t >= salvo && t < salvo + 0.2) jolt = static_cast<float>(1 - (t - salvo) / 0.2) * 1.5f;
  // The jolt pushes the hull left, against the direction of fire, and since the muzzles are worked
  // out from this placement, flash and smoke move with the guns.
  Placement ship{150 - jolt, 185, 260};
  std::vector<Point> muzzles = Ship(canvas, ship, scene.ship, scene.side, 0.22f);
  for (double salvo : SALVOS)
    for (Point muzzle : muzzles) {
      // Smoke starts 0.05 s late and goes under the flashes of its shot. It lasts 2.2 s while
      // salvos are 1.2 s apart, so the clouds of two salvos overlap.
      Puff(canvas, muzzle, t - salvo - 0.05, 2.2, 14, SMOKE, -0.8f);
      Puff(canvas, {muzzle.x + 6, muzzle.y - 2}, t - salvo, 0.2, 9, FLASH, 0);
      Puff(canvas, {muzzle.x + 4, muzzle.y - 1}, t - salvo, 0.12, 5, WHITE, 0);
    }
}

}  // namespace

// The name must match exactly, capitals included; an unknown one gives null, which the caller has
// to check.
const Scene* FindScene(std::string_view name) {
  for (const Scene& scene : SCENES)
    if (scene.name == name) return &scene;
  return nullptr;
}

void DrawFrame(const Scene& scene, double t, Canvas& canvas) {
  switch (scene.kind) {
    case SceneKind::CarrierTakeOff: return DrawCarrierTakeOff(scene, t, canvas);
    case SceneKind::AirfieldTakeOff: return DrawAirfieldTakeOff(scene, t, canvas);
    case SceneKind::Bombers: return DrawBombers(scene, t, canvas);
    case SceneKind::Gunnery: return DrawGunnery(scene, t, canvas);
  }
}

// Follows the same switch as DrawFrame: a new kind of scene needs a case in both.
Soundtrack MakeSound(const Scene& scene) {
  Soundtrack track(scene.seconds);
  track.Sea(0.25f);
  switch (scene.kind) {
    case SceneKind::CarrierTakeOff:
    case SceneKind::AirfieldTakeOff: {
      bool carrier = scene.kind == SceneKind::CarrierTakeOff;
      // The airfield's 3, 1.0 and 0.3 repeat the numbers written into DrawAirfieldTakeOff.
      int count = carrier ? TakeOffCount(scene) : 3;
      double spacing = carrier ? TakeOffSpacing(scene) : 1.0;
      double first = carrier ? 0.4 : 0.3;
      // Engines idling on deck, then each one's run and climb past us.
      track.Engine(0, scene.seconds, 70, 72, 0.12f, -0.3f, -0.3f);
      for (int i = 0; i < count; ++i) {
        double start = first + i * spacing;
        // 2.6 s is twice TAKE_OFF_ROLL: half of the roar belongs to the run and half to the climb.
        track.Engine(start, start + 2.6, 85, 150, 0.3f, -0.6f, 0.9f);
      }
      break;
    }
    case SceneKind::Bombers:
      for (int i = 0; i < 3; ++i)
        track.Engine(0, scene.seconds, 52.f + i * 3, 56.f + i * 3, 0.2f, -0.8f + i * 0.2f, 0.6f + i * 0.2f);
      for (size_t i = 0; i < BOMB_DROPS.size(); ++i)
        track.Explosion(BOMB_DROPS[i] + BOMB_FALL, 0.9f, -0.4f + static_cast<float>(i) * 0.25f);
      break;
    case SceneKind::Gunnery:
      for (double salvo : SALVOS) {
        track.Gun(salvo, 1.0f, -0.1f);
        // The far explosion is heard 0.3 s after the salvo's first splash begins to rise, at 1.7 s
        // for the first salvo.
        track.Explosion(salvo + SHELL_FLIGHT + 0.3, 0.15f, 0.7f);
      }
      break;
  }
  return track;
}

}  // namespace films
