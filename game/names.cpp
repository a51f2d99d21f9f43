/*
 * Supplies CP932 display names; a unit's side name follows its current controller bits, not its
 * side field.
 */
#include "names.h"

#include "cp932_literal.h"
#include "unit.h"

namespace game {

// Position is the unit class: ORDER_OF_BATTLE's class 9 is the Yamato type here.
const std::array<const char*, CLASS_COUNT> CLASS_NAMES = {
    "１級港湾"_sj,   "２級港湾"_sj,     "拠点"_sj,         "米正規空母"_sj,   "日本正規空母"_sj,
    "日本軽空母"_sj, "米戦艦"_sj,       "米重巡"_sj,       "米アジア艦隊"_sj, "日本大和級戦艦"_sj,
    "日本戦艦"_sj,   "日本高速戦艦"_sj, "日本重巡"_sj,
};

const std::array<const char*, 2> SIDE_NAMES = {"日本軍"_sj, "連合軍"_sj};

const char* SideNameOf(const Unit& unit) {
  return SIDE_NAMES[(unit.control & CONTROL_SIDE_MASK) == CONTROL_PLAYER ? SIDE_JAPAN : SIDE_ALLIED];
}

}  // namespace game
