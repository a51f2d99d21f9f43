#include "edition_v1.h"

#include "constants_v1.h"
#include "order_of_battle_v1.h"

namespace first_edition {

namespace {

using namespace game;

int32_t ControlSideOf(const Unit& unit) { return static_cast<int32_t>(unit.control & CONTROL_SIDE_MASK); }

// By class: the Yamato class and the battleships move 2 and the heavy
// cruisers 3 under the statistics; the refit gives the US Asiatic Fleet 4, the
// Yamato class and the battleships 2, the fast battleships and heavy cruisers 3.
constexpr std::array<int32_t, CLASS_COUNT> STATS_MOVEMENT = [] {
  std::array<int32_t, CLASS_COUNT> movement{};
  movement[CLASS_JP_YAMATO] = 2;
  movement[CLASS_JP_BATTLESHIP] = 2;
  movement[CLASS_JP_HEAVY_CRUISER] = 3;
  return movement;
}();
constexpr std::array<int32_t, CLASS_COUNT> REFIT_MOVEMENT = [] {
  std::array<int32_t, CLASS_COUNT> movement{};
  movement[CLASS_US_ASIATIC_FLEET] = 4;
  movement[CLASS_JP_YAMATO] = 2;
  movement[CLASS_JP_BATTLESHIP] = 2;
  movement[CLASS_JP_FAST_BATTLESHIP] = 3;
  movement[CLASS_JP_HEAVY_CRUISER] = 3;
  return movement;
}();

}  // namespace

const Edition FIRST_EDITION{
    .unitCount = UNIT_COUNT_V1,
    .statsMovement = STATS_MOVEMENT,
    .refitMovement = REFIT_MOVEMENT,
    .holderOf = ControlSideOf,
    .homeBaseOf = FindFirstBaseOfSideV1,
    .buildOrderOfBattle = BuildOrderOfBattleV1,
};

}  // namespace first_edition
