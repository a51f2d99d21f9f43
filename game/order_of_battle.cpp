/*
 * Holds the campaign's starting forces and turns them into the live unit table. BuildOrderOfBattle
 * clears the old game, then copies each row into the unit of the same index and adds the starting
 * values that the rows do not carry. Ships and aircraft types are then parked and enlisted, while
 * bases stay on their cells. StartNewGame reaches an edition's set-up through data.edition, and
 * the tick clears the control flags afterwards.
 */
#include "order_of_battle.h"

#include "cp932_literal.h"
#include "unit_setup.h"
#include "unit_stats.h"

namespace game {

// A row's position becomes the unit's index, so moving a row renumbers units. Bases repeat their
// cell as the second entry cell. Each aircraft kind from 4 to 11 has a single row, which the
// lookup by kind relies on.
const std::array<OrderOfBattleRow, UNIT_COUNT> ORDER_OF_BATTLE = {{
    // kind, class, entry cell, second entry cell, name, supply cost, arrival turn, side
    {2, 3, 6, 13, 2, 12, "レキシントン・ヨークタウン"_sj, 3, 0, 1},
    {2, 3, 3, 12, 3, 12, "エンタープライズ・サラトガ"_sj, 3, 1, 1},
    {2, 3, 4, 13, 2, 13, "ホーネット・ワスプ"_sj, 4, 3, 1},
    {2, 2, 1, 11, 1, 11, "エセックス・バンカーヒル"_sj, 5, 4, 1},
    {2, 2, 1, 12, 1, 12, "イントレピッド・フランクリン"_sj, 6, 5, 1},
    {2, 2, 1, 5, 1, 5, "ハンコック・タイコンデロガ"_sj, 6, 5, 1},
    {2, 2, 1, 5, 1, 5, "ベニントン・ランドロウ"_sj, 6, 5, 1},
    {2, 2, 1, 5, 1, 5, "シャングリラ・アンティータム"_sj, 6, 5, 1},
    {2, 2, 1, 5, 1, 5, "プリンストン・カウペンス"_sj, 6, 5, 1},
    {2, 2, 1, 5, 1, 5, "モンターベイ・ラングレー"_sj, 6, 5, 1},
    {2, 2, 1, 5, 1, 5, "カボット・バターン"_sj, 6, 5, 1},
    {3, 6, 5, 13, 2, 14, "ノースカロライナ・ワシントン"_sj, 5, 3, 1},
    {3, 6, 4, 13, 2, 16, "サウスダコタ・インディアナ"_sj, 5, 4, 1},
    {3, 6, 1, 2, 1, 5, "マサチューセッツ・アラバマ"_sj, 5, 5, 1},
    {1, 7, 2, 13, 1, 13, "ペンサコラ級級重巡洋艦"_sj, 2, 0, 1},
    {1, 7, 3, 13, 3, 15, "ノーザンプトン級重巡洋艦"_sj, 2, 0, 1},
    {1, 7, 2, 3, 1, 5, "ポートランド級重巡洋艦"_sj, 2, 4, 1},
    {1, 7, 3, 10, 3, 10, "ニューオリンズ級重巡洋艦"_sj, 2, 4, 1},
    {1, 7, 1, 11, 1, 11, "アトランタ級軽巡洋艦"_sj, 2, 2, 1},
    {2, 4, 9, 3, 4, 2, "赤城・加賀"_sj, 5, 0, 0},
    {2, 4, 8, 4, 4, 3, "蒼龍・飛龍"_sj, 5, 0, 0},
    {2, 4, 9, 7, 6, 7, "瑞鶴・翔鶴"_sj, 5, 0, 0},
    {2, 5, 9, 4, 6, 6, "隼鷹・飛鷹"_sj, 4, 4, 0},
    {3, 11, 7, 5, 5, 4, "比叡・霧島"_sj, 5, 0, 0},
    {3, 11, 7, 6, 5, 5, "金剛・榛名"_sj, 5, 0, 0},
    {3, 10, 7, 4, 6, 6, "伊勢・日向"_sj, 7, 0, 0},
    {3, 10, 7, 5, 7, 7, "長門・陸奥"_sj, 7, 0, 0},
    {3, 10, 7, 6, 6, 3, "扶桑・山城"_sj, 7, 0, 0},
    {3, 9, 6, 7, 4, 4, "大和"_sj, 8, 6, 0},
    {3, 9, 7, 2, 10, 2, "武蔵"_sj, 8, 8, 0},
    {1, 12, 7, 3, 4, 2, "古鷹級重巡洋艦"_sj, 2, 0, 0},
    {1, 12, 9, 3, 6, 2, "妙高級重巡洋艦"_sj, 2, 0, 0},
    {1, 12, 8, 2, 6, 3, "高雄級重巡洋艦"_sj, 2, 0, 0},
    {1, 12, 8, 6, 4, 3, "最上級重巡洋艦"_sj, 2, 0, 0},
    {1, 12, 9, 6, 5, 5, "利根級重巡洋艦"_sj, 2, 0, 0},
    {0, 1, 1, 11, 1, 11, "サモア"_sj, 1, 0, 1},
    {0, 1, 3, 10, 3, 10, "フィジー"_sj, 1, 0, 1},
    {0, 0, 13, 14, 13, 14, "クックタウン"_sj, 1, 0, 1},
    {0, 1, 5, 15, 5, 15, "ヌーメア"_sj, 1, 0, 1},
    {0, 1, 6, 11, 6, 11, "エスピリッツサント"_sj, 1, 0, 1},
    {0, 1, 8, 10, 8, 10, "ソロモン"_sj, 1, 0, 1},
    {0, 1, 13, 10, 13, 10, "ポート・モレスビー"_sj, 1, 0, 1},
    {0, 1, 11, 9, 11, 9, "ラバウル"_sj, 1, 0, 0},
    {0, 1, 3, 5, 3, 5, "クウェゼリン"_sj, 1, 0, 0},
    {0, 0, 14, 3, 14, 3, "トラック"_sj, 1, 0, 0},
    {0, 1, 11, 1, 11, 1, "サイパン"_sj, 1, 0, 0},
    {0, 2, 15, 8, 15, 8, "ビアク"_sj, 1, 0, 0},
    {4, 12, 10, 8, 12, 8, "零式艦上戦闘機"_sj, 1, 0, 1},
    {5, 12, 11, 9, 11, 9, "F4F"_sj, 1, 0, 1},
    {6, 12, 10, 8, 12, 8, "九九艦爆"_sj, 1, 0, 1},
    {7, 12, 11, 9, 11, 9, "SBD"_sj, 1, 0, 1},
    {8, 12, 10, 8, 12, 8, "九七艦攻"_sj, 1, 0, 1},
    {9, 12, 11, 9, 11, 9, "TBF"_sj, 1, 0, 1},
    {10, 12, 10, 8, 12, 8, "一式陸攻"_sj, 1, 0, 1},
    {11, 12, 11, 9, 11, 9, "Ｂ１７"_sj, 1, 0, 1},
}};

void BuildOrderOfBattle(GameData& data) {
  // Must run before the loop, which enlists units in the roster again one by one.
  ClearForNewGame(data);
  for (int32_t i = 0; i < UNIT_COUNT; ++i) {
    const OrderOfBattleRow& row = ORDER_OF_BATTLE[i];
    Unit& unit = data.units[i];
    // Comes first because the lines below read the kind and control word of the unit.
    SetUpFromRow(unit, row);
    unit.index = i;
    // Lets the rules find the unit that stands for an aircraft kind. The SBD is kind 7 in row 50,
    // so slot 3 holds 50. If two rows shared a kind, the later one would win.
    if (unit.kind >= KIND_ZERO && unit.kind <= KIND_B17) data.aircraftUnitOfKind[unit.kind - KIND_ZERO] = i;
    // Both start as the row's side.
    unit.owner = unit.camp = row.side;
    unit.altHomeX = row.altX;
    unit.altHomeY = row.altY;
    unit.supplyCost = row.supplyCost;
    unit.spotCount = 0;
    // Both slots start at -1, since 0 is a valid unit index, and chitCount starts at 0 to match.
    unit.chits = {-1, -1};
    unit.aircraft = 6;
    unit.inFlight = 0;
    unit.chitCount = 0;
    SetSideAntiAircraft(unit);
    // Bases are left out because they are fixed to their cells and are not drawn from the roster.
    if (unit.kind != KIND_BASE) ParkAndEnlist(data, unit);
    if ((unit.control & CONTROL_SIDE_MASK) == CONTROL_CPU) unit.facing = FACING_DOWN;
    SetUnitStats(unit);
  }
  // Puts the peace status, which the verdict consults before the points, back to its default along
  // with the other campaign flags.
  data.campaign = CampaignFlags{};
}

}  // namespace game
