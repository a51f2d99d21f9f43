#include "order_of_battle_v1.h"

#include "edition_v1.h"
#include "game/cp932_literal.h"
#include "game/unit_names.h"
#include "game/unit_stats.h"

namespace first_edition {

using namespace game;

const std::array<OrderOfBattleRowV1, UNIT_COUNT_V1> ORDER_OF_BATTLE_V1 = {{
    {2, 3, 1, 6, "エンタープライズ・サラトガ"_sj, 2, 1},
    {2, 3, 2, 12, "レキシントン・ヨークタウン"_sj, 0, 1},
    {2, 3, 2, 14, "ホーネット・ワスプ"_sj, 4, 1},
    {3, 6, 2, 14, "ノースカロライナ・ワシントン"_sj, 3, 1},
    {3, 6, 2, 16, "サウスダコタ・インディアナ"_sj, 4, 1},
    {3, 6, 1, 5, "マサチューセッツ・アラバマ"_sj, 5, 1},
    {1, 7, 1, 5, "ペンサコラ級"_sj, 0, 1},
    {1, 7, 3, 15, "ノーザンプトン級重巡洋艦"_sj, 0, 1},
    {1, 7, 1, 5, "ポートランド級重巡洋艦"_sj, 4, 1},
    {1, 7, 3, 10, "ニューオリンズ級重巡洋艦"_sj, 4, 1},
    {1, 7, 1, 5, "アトランタ級軽巡洋艦"_sj, 2, 1},
    {2, 4, 9, 3, "赤城・加賀"_sj, 0, 0},
    {2, 4, 8, 4, "蒼龍・飛龍"_sj, 0, 0},
    {2, 4, 9, 7, "瑞鶴・翔鶴"_sj, 0, 0},
    {2, 4, 9, 4, "隼鷹・飛鷹"_sj, 4, 0},
    {2, 4, 9, 4, "龍譲・祥鳳"_sj, 4, 0},
    {3, 11, 7, 5, "比叡・霧島"_sj, 0, 0},
    {3, 11, 7, 6, "金剛・榛名"_sj, 0, 0},
    {3, 10, 7, 4, "伊勢・日向"_sj, 0, 0},
    {3, 10, 7, 5, "長門・陸奥"_sj, 0, 0},
    {3, 10, 7, 6, "扶桑・山城"_sj, 0, 0},
    {3, 9, 7, 2, "大和・武蔵"_sj, 6, 0},
    {1, 12, 9, 6, "古鷹級重巡洋艦"_sj, 0, 0},
    {1, 12, 9, 3, "妙高級重巡洋艦"_sj, 0, 0},
    {1, 12, 8, 2, "高雄級重巡洋艦"_sj, 0, 0},
    {1, 12, 8, 6, "最上級重巡洋艦"_sj, 0, 0},
    {1, 12, 9, 6, "利根級重巡洋艦"_sj, 0, 0},
    {0, 0, 1, 5, "ハワイ"_sj, 0, 1},
    {0, 1, 3, 5, "ミッドウェイ"_sj, 0, 1},
    {0, 1, 5, 6, "ウェーク"_sj, 0, 0},
    {0, 2, 1, 7, "パルミラ"_sj, 0, 1},
    {0, 2, 2, 9, "サモア"_sj, 0, 1},
    {0, 2, 3, 10, "フィジー"_sj, 0, 1},
    {0, 0, 7, 12, "オーストラリア"_sj, 0, 1},
    {0, 2, 5, 11, "ヌーメア"_sj, 0, 1},
    {0, 2, 5, 10, "エスピリッツサント"_sj, 0, 1},
    {0, 2, 6, 9, "ソロモン"_sj, 0, 1},
    {0, 2, 8, 9, "ポート・モレスビー"_sj, 0, 1},
    {0, 2, 7, 9, "ラバウル"_sj, 0, 0},
    {0, 1, 4, 8, "クウェゼリン"_sj, 0, 0},
    {0, 0, 8, 7, "トラック"_sj, 0, 0},
    {0, 2, 8, 5, "サイパン"_sj, 0, 0},
    {0, 2, 10, 6, "フィリピン"_sj, 0, 0},
    {0, 0, 8, 3, "日本本土"_sj, 0, 0},
    {0, 2, 12, 6, "サイゴン"_sj, 0, 0},
    {0, 2, 11, 8, "ボルネオ"_sj, 0, 0},
    {0, 2, 12, 8, "シンガポール"_sj, 0, 0},
    {0, 2, 11, 9, "ジャワ"_sj, 0, 0},
}};

namespace {

constexpr int32_t NEVER = 100;
// The Allied ships of the order of battle, the only units that the search for
// a side other than 0 looks at.
constexpr int32_t LAST_ALLIED_SHIP = 10;

bool IsBaseOf(const Unit& unit, int32_t side) {
  return unit.kind == KIND_BASE && static_cast<int32_t>(unit.control & CONTROL_SIDE_MASK) == side;
}

}  // namespace

void BuildOrderOfBattleV1(GameData& data) {
  data.turn = 0;
  data.rosterCount = 0;
  data.vpJapan = 0;
  data.vpAllied = 0;
  data.diveBombAttempts = 0;
  data.gunSurpriseUsed = 0;
  for (RosterEntry& entry : data.roster) entry.arrivalTurn = NEVER;

  for (int32_t i = 0; i < UNIT_COUNT_V1; ++i) {
    const OrderOfBattleRowV1& row = ORDER_OF_BATTLE_V1[i];
    Unit& unit = data.units[i];
    unit = Unit{};
    unit.kind = row.kind;
    unit.control = static_cast<uint32_t>(row.side);
    unit.side = row.side;
    unit.unitClass = row.unitClass;
    unit.x = unit.homeX = row.x;
    unit.y = unit.homeY = row.y;
    unit.status = STATUS_ACTIVE;
    CopyName(unit.name, row.name);
    unit.returnTurn = row.arrivalTurn;
    unit.strikeCount = 0;
    unit.suppressed = 0;
    unit.suppressTurns = 0;
    if (row.side == SIDE_JAPAN) {
      unit.aaDice = 3;
      unit.aaHit = 2;
    } else {
      unit.aaDice = 5;
      unit.aaHit = 3;
    }
    if (unit.kind != KIND_BASE) {
      unit.x = unit.y = row.side == SIDE_JAPAN ? PARK_JAPAN : PARK_ALLIED;
      RosterEntry& entry = data.roster[data.rosterCount];
      CopyName(entry.name, unit.name.data());
      entry.arrivalTurn = unit.returnTurn;
      entry.side = static_cast<int32_t>(unit.control);
      entry.kind = unit.kind;
      ++data.rosterCount;
    }
    if ((unit.control & CONTROL_SIDE_MASK) == CONTROL_CPU) unit.facing = 2;
    SetUnitStats(unit, FIRST_EDITION);
  }
}

int32_t FindFirstBaseOfSideV1(const GameData& data, int32_t side) {
  if (side == SIDE_JAPAN) {
    for (int32_t i = 0; i < UNIT_COUNT_V1; ++i)
      if (IsBaseOf(data.units[i], side)) return i;
    return -1;
  }
  for (int32_t i = LAST_ALLIED_SHIP; i >= 0; --i)
    if (IsBaseOf(data.units[i], side)) return i;
  return -1;
}

}  // namespace first_edition
