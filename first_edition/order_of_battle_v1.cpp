/*
 * Holds the starting line-up as a table and turns it into the units of a new game, row i becoming
 * unit i. FIRST_EDITION exposes both the set-up and the home-base search to the shared rules, and
 * the set-up in turn passes FIRST_EDITION back for the unit statistics. The search depends on the
 * table's order, since it returns the first match by index and bounds one of its scans by the last
 * Allied ship.
 */
#include "order_of_battle_v1.h"

#include "edition_v1.h"
#include "game/cp932_literal.h"
#include "game/unit_setup.h"
#include "game/unit_stats.h"

namespace first_edition {

using namespace game;

// Row positions are unit numbers, so inserting or moving a row renumbers the units after it and
// must be matched in LAST_ALLIED_SHIP. The first row reads: kind 2, class 3, cell (1, 6), arrival
// turn 2, side 1.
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

// The Allied ships of the order of battle, the only units that the search for
// a side other than SIDE_JAPAN looks at.
constexpr int32_t LAST_ALLIED_SHIP = 10;

// Goes by the unit's present control rather than the side in its row; the mask drops the flag
// bits, so a base that has acted still counts.
bool IsBaseOf(const Unit& unit, int32_t side) {
  return unit.kind == KIND_BASE && static_cast<int32_t>(unit.control & CONTROL_SIDE_MASK) == side;
}

}  // namespace

void BuildOrderOfBattleV1(GameData& data) {
  ClearForNewGame(data);
  for (int32_t i = 0; i < UNIT_COUNT_V1; ++i) {
    const OrderOfBattleRowV1& row = ORDER_OF_BATTLE_V1[i];
    Unit& unit = data.units[i];
    // Comes first because the steps below read the unit's kind and control.
    SetUpFromRow(unit, row);
    SetSideAntiAircraft(unit);
    // Bases stay on the cell given by their row; ships wait off the board until a sortie brings
    // them in.
    if (unit.kind != KIND_BASE) ParkAndEnlist(data, unit);
    if ((unit.control & CONTROL_SIDE_MASK) == CONTROL_CPU) unit.facing = FACING_DOWN;
    // Passing the edition selects the first edition's statistics, its movement points among them.
    SetUnitStats(unit, FIRST_EDITION);
  }
}

// Takes the lowest index for SIDE_JAPAN: with the sides as the table sets them, units 27 and 28
// are Allied and the answer is 29.
int32_t FindFirstBaseOfSideV1(const GameData& data, int32_t side) {
  if (side == SIDE_JAPAN) {
    for (int32_t i = 0; i < UNIT_COUNT_V1; ++i)
      if (IsBaseOf(data.units[i], side)) return i;
    return -1;
  }
  for (int32_t i = LAST_ALLIED_SHIP; i >= 0; --i)
    if (IsBaseOf(data.units[i], side)) return i;
  // Callers have to test for -1 before indexing, as DistanceFromHomeBase does with IsUnitIndex.
  return -1;
}

}  // namespace first_edition
