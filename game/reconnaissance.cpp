#include <cstdlib>

#include "campaign_events.h"
#include "cp932_literal.h"

namespace game {

namespace {

constexpr int32_t WIDE_SEARCH_RADIUS = 5;  // bases and carriers
constexpr int32_t SEARCH_RADIUS = 4;

const char* SightingText(int32_t camp) {
  switch (camp) {
    case CAMP_JAPAN: return "直掩機が敵索敵機と戦闘中"_sj;
    case CAMP_REBEL: return "叛乱軍艦隊発見"_sj;
    case CAMP_ALLIED: return "敵艦隊発見"_sj;
  }
  return nullptr;
}

}  // namespace

void RunReconnaissance(GameData& data, Host& host, int32_t scout) {
  if (scout < 0 || scout >= UNIT_COUNT) return;
  const Unit& eyes = data.units[scout];
  int32_t radius = eyes.kind == KIND_BASE || eyes.kind == KIND_CARRIER ? WIDE_SEARCH_RADIUS : SEARCH_RADIUS;
  for (int32_t i = 0; i < SURFACE_UNIT_COUNT; ++i) {
    Unit& unit = data.units[i];
    if (unit.camp == eyes.camp) continue;
    // In 64 bits: parked units stand at far-off cells, and a loaded game may hold any value.
    int64_t distance = std::llabs(int64_t{eyes.x} - unit.x) + std::llabs(int64_t{eyes.y} - unit.y);
    if (distance > radius) continue;
    if (const char* text = SightingText(unit.camp))
      host.ShowMessage(text, "索敵情報"_sj, MessageButtons::Ok, MessageOwner::None);
    ++unit.spotCount;
  }
}

}  // namespace game
