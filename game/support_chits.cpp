/*
 * Defines the fixed chit table, which DrawAlliedChit searches by row.
 */
#include "support_chits.h"

#include "constants.h"
#include "cp932_literal.h"

namespace game {

// A unit's chits field stores the row number, and that record is the save format, so moving a row
// would change the chits ships already hold. Rows 0 to 4 are the Japanese side's, 5 to 9 the
// Allied side's.
const std::array<SupportChit, SUPPORT_CHIT_COUNT> SUPPORT_CHITS = {{
    {0, KIND_CARRIER, "アウトレンジ攻撃"_sj, "日本機の航続力の長さを生かした攻撃を行います。"_sj, SIDE_JAPAN},
    {1, KIND_BATTLESHIP, "夜間見張り員の奮戦（戦艦）"_sj, "夜間見張り員が敵艦隊を発見しました。"_sj, SIDE_JAPAN},
    {2, KIND_CRUISER, "夜間見張り員の奮戦（巡洋艦）"_sj, "夜間見張り員が敵艦隊を発見しました。"_sj, SIDE_JAPAN},
    {3, KIND_CARRIER, "索敵機の献身"_sj, "索敵機が帰還を省みず攻撃隊を誘導しています。"_sj, SIDE_JAPAN},
    {4, CHIT_ANY_KIND, "Harrowell中将の消極策"_sj, "指揮を執るHarrowell中将が日本軍機の攻撃を恐れ後退しました。"_sj, SIDE_JAPAN},
    {5, CHIT_ANY_KIND, "日本軍謎の反転"_sj, "日本軍が理由不明の帰還を行いました。"_sj, SIDE_ALLIED},
    {6, KIND_CARRIER, "運命の５分間"_sj, "敵機直上急降下する！"_sj, SIDE_ALLIED},
    {7, KIND_BATTLESHIP, "レーダー射撃（戦艦）"_sj, "連合軍がレーダーを生かした奇襲を行いました。"_sj, SIDE_ALLIED},
    {8, KIND_BATTLESHIP, "レーダー射撃（巡洋艦）"_sj, "連合軍がレーダーを生かした奇襲を行いました。"_sj, SIDE_ALLIED},
    {9, KIND_BATTLESHIP, "直掩機による待ち伏せ"_sj, "連合軍直掩効果で3ポイントまで撃墜できます。"_sj, SIDE_ALLIED},
}};

}  // namespace game
