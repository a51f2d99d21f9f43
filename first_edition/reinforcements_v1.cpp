/*
 * Ranks the roster, then matches its entries to units by name, so the ranking decides who comes in
 * when more ships are ready than count allows.
 */
#include "reinforcements_v1.h"

#include "constants_v1.h"
#include "edition_v1.h"
#include "game/cp932_literal.h"
#include "game/reinforcements.h"
#include "game/unit_names.h"
#include "game/unit_stats.h"

namespace first_edition {

using namespace game;

namespace {

constexpr RosterRanking RANKING_V1{.lastIndex = UNIT_COUNT_V1, .aircraftAndOtherSideLast = false};

}  // namespace

void ReinforceV1(GameData& data, Host& host, int32_t side, int32_t kind, int32_t count) {
  RankRoster(data, side, RANKING_V1);
  const bool japanese = side == SIDE_JAPAN;
  int32_t arrivals = 0;
  for (const RosterEntry& entry : data.roster) {
    if (entry.side != side) continue;
    for (Unit& unit : Units(data)) {
      // The refit reaches every unit the loop visits, not just those that arrive.
      RefitUnit(unit, FIRST_EDITION);
      const bool arrives = entry.priority > 0 && HasName(unit, entry.name.data()) && unit.kind == kind &&
                           unit.returnTurn <= data.turn;
      if (!arrives) continue;
      unit.x = unit.homeX;
      unit.y = unit.homeY;
      unit.strikeCount = 0;
      unit.control = japanese ? CONTROL_PLAYER : CONTROL_CPU;
      AnnounceArrival(host, unit, "が作戦に参加します"_sj, japanese ? "日本軍増援"_sj : "米軍増援"_sj);
      // With a count of 2 and five ships ready, the call ends at the second arrival and the rest
      // stay parked.
      if (++arrivals == count) return;
    }
  }
}

}  // namespace first_edition
