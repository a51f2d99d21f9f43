/*
 * Defines the campaign edition as one constant: the full unit table, no movement overrides, and
 * the owner field as the holder.
 */
#include "edition.h"

#include "order_of_battle.h"
#include "unit_lookup.h"

namespace game {

namespace {

int32_t OwnerOf(const Unit& unit) { return unit.owner; }

}  // namespace

const Edition CAMPAIGN_EDITION{
    .unitCount = UNIT_COUNT,
    .statsMovement = {},
    .refitMovement = {},
    .holderOf = OwnerOf,
    .homeBaseOf = FindFirstBaseNotOwnedBy,
    .buildOrderOfBattle = BuildOrderOfBattle,
};

}  // namespace game
