#pragma once
// The game's films as scenes: what each one shows, drawn frame by frame and
// given its sound.
#include <string_view>
#include <vector>

#include "canvas.h"
#include "soundtrack.h"

namespace films {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 240;
inline constexpr int kFramesPerSecond = 15;

enum class Side { Japanese, Allied };

enum class SceneKind {
  CarrierTakeOff,   // aircraft leave a carrier's deck one after another
  AirfieldTakeOff,  // aircraft leave a base's runway
  Bombers,          // heavy bombers over a base, bombs and fires
  Gunnery,          // a battleship's salvoes and the splashes far off
};

enum class ShipLayout { Carrier, ForwardAndAftTurrets, AllTurretsForward };

struct Scene {
  std::string_view name;  // the film's file name without ".wmv"
  SceneKind kind;
  Side side;
  ShipLayout ship;
  double seconds;
  Rgb skyTop, skyHorizon;
  bool closeUp;  // the camera alongside the deck
};

// The scene of that film name, nullptr when there is none.
const Scene* FindScene(std::string_view name);

void DrawFrame(const Scene& scene, double t, Canvas& canvas);
Soundtrack MakeSound(const Scene& scene);

}  // namespace films
