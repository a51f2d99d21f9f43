/*
 * Turns the ownership of named bases into peace flags, asks the player about each offer those
 * flags open, and carries an accepted peace through rebellion to the verdict. The functions share
 * peaceStatus: OfferPeace sets it to accepted, and StartRebellion and CheckPeaceEnd do nothing in
 * any other state. StartRebellion has to run before CheckPeaceEnd, which takes a board without
 * active rebels as the end of the talks. Both end checks report through their return value and by
 * setting gameState.
 */
#include "campaign_events.h"

#include <string>

#include "cp932_literal.h"
#include "format_text.h"
#include "game_state.h"
#include "unit_names.h"

namespace game {

namespace {

struct BaseFlag {
  const char* name;
  int32_t CampaignFlags::*flag;
  int32_t roll;  // the die needed to set the flag; 0 sets it without a die
};

const BaseFlag BASE_FLAGS[] = {
    {"ハワイ"_sj, &CampaignFlags::peaceHawaii, 2},
    {"サモア"_sj, &CampaignFlags::peaceSamoa, 0},
    {"フィジー"_sj, &CampaignFlags::peaceFiji, 0},
    {"ヌーメア"_sj, &CampaignFlags::peaceNoumea, 0},
    {"ソロモン"_sj, &CampaignFlags::peaceSolomon, 0},
    {"エスピリッツサント"_sj, &CampaignFlags::peaceEspiritu, 0},
    {"キャンベラ"_sj, &CampaignFlags::peaceCanberra, 4},
    {"クックタウン"_sj, &CampaignFlags::peaceCooktown, 4},
};

// Both base flags must be 1 and the declined flag 0 for the offer to be made.
struct PeaceOffer {
  int32_t CampaignFlags::*first;
  int32_t CampaignFlags::*second;  // the same as first when one base suffices
  int32_t CampaignFlags::*declined;
  const char* information;
  const char* question;
};

// Offers are put in table order, and the first one accepted silences those after it.
const PeaceOffer PEACE_OFFERS[] = {
    {&CampaignFlags::peaceSolomon, &CampaignFlags::peaceEspiritu, &CampaignFlags::declinedSolomonEspiritu,
     "米豪分断作戦により豪州は対日戦脱落。豪州を仲介とする講和交渉が行われます。"_sj,
     "ソロモン・エスピリッツサント陥落による講和交渉を進めますか？"_sj},
    {&CampaignFlags::peaceHawaii, &CampaignFlags::peaceHawaii, &CampaignFlags::declinedHawaii,
     "ハワイ陥落により西海岸に脅威を感じた米国は日本の講和提案を受け入れました。"_sj,
     "ハワイ陥落による講和交渉を進めますか？"_sj},
    {&CampaignFlags::peaceSamoa, &CampaignFlags::peaceFiji, &CampaignFlags::declinedFijiSamoa,
     "豪州孤立により豪州は対日戦脱落。豪州を仲介とする講和交渉が行われます。"_sj,
     "フィジー・サモア陥落による講和交渉を進めますか？"_sj},
    {&CampaignFlags::peaceEspiritu, &CampaignFlags::peaceNoumea, &CampaignFlags::declinedEspirituNoumea,
     "豪州孤立により豪州は対日戦脱落。豪州を仲介とする講和交渉が行われます。"_sj,
     "エスピリッツサント・ヌーメア陥落による講和交渉を進めますか？"_sj},
    {&CampaignFlags::peaceCooktown, &CampaignFlags::peaceCooktown, &CampaignFlags::declinedCooktown,
     "豪州本土を攻略。これにより将来の反攻拠点と莫大な損害を被った米国は講和交渉の席へ。"_sj,
     "豪州本土陥落による講和交渉を進めますか？"_sj},
};

constexpr int32_t OFFER_DECLINED = 2;
constexpr int32_t REBEL_ROLL = 2;

const char* const KEY_BASES[] = {"トラック"_sj, "サイパン"_sj, "ビアク"_sj};

void Tell(Host& host, const char* text, const char* caption) {
  host.ShowMessage(text, caption, MessageButtons::Ok, MessageOwner::None);
}

}  // namespace

void OfferPeace(GameData& data, Host& host) {
  CampaignFlags& campaign = data.campaign;
  for (const Unit& unit : data.units) {
    if (unit.owner != SIDE_JAPAN) continue;
    for (const BaseFlag& base : BASE_FLAGS) {
      if (!HasName(unit, base.name)) continue;
      // A failed die leaves the flag as it was, so the base rolls again on the next call while
      // Japan owns it: with roll 4, a 3 fails and a 4 sets it. Nothing here clears a flag once
      // set.
      if (base.roll == 0 || Die(data) >= base.roll) campaign.*base.flag = 1;
    }
  }
  // Tested after the flags are updated, so captures are still recorded once talks are broken.
  if (campaign.peaceStatus == PEACE_BROKEN) return;
  for (const PeaceOffer& offer : PEACE_OFFERS) {
    bool pending = (campaign.*offer.first) == 1 && (campaign.*offer.second) == 1 && (campaign.*offer.declined) == 0;
    if (!pending || campaign.peaceStatus == PEACE_ACCEPTED)
      continue;
    Tell(host, offer.information, "講和交渉"_sj);
    if (host.ShowMessage(offer.question, "講和交渉"_sj, MessageButtons::YesNo, MessageOwner::None) == ANSWER_YES)
      campaign.peaceStatus = PEACE_ACCEPTED;
    else
      campaign.*offer.declined = OFFER_DECLINED;
  }
}

void StartRebellion(GameData& data, Host& host) {
  if (data.campaign.peaceStatus != PEACE_ACCEPTED) return;
  Tell(host, "日米講和に反対する勢力が決起いたしました。"_sj, "叛乱軍決起"_sj);
  Tell(host, "近衛第一師団が国会議事堂を占拠したもよう。陛下は脱出し京都御所に向かっております。"_sj, "叛乱軍決起"_sj);
  Tell(host, "海軍でも一部部隊に不穏な動きがあります。"_sj, "叛乱軍決起"_sj);
  for (Unit& unit : data.units) {
    if (unit.kind == KIND_BASE || unit.hp <= 0 || unit.owner != SIDE_JAPAN || HasName(unit, "大和"_sj)) continue;
    // The die comes first in the test, so a draw is spent on 武蔵 too, although it rebels whatever
    // the result. For other ships a 2 joins and a 3 stays loyal.
    if (Die(data) > REBEL_ROLL && !HasName(unit, "武蔵"_sj)) continue;
    unit.camp = CAMP_REBEL;
    std::string text = FormatText("%sが叛乱軍に呼応し決起しました。米根拠地攻撃に向かっております。"_sj, UnitName(unit).c_str());
    Tell(host, text.c_str(), "帝国海軍艦艇決起"_sj);
  }
  Tell(host, "叛乱軍が米根拠地を攻撃した場合講和交渉は失敗し叛乱軍艦艇は撃沈されます。以後一切講和はできなくなります。"_sj,
       "叛乱軍討伐"_sj);
  Tell(host, "また叛乱軍との戦闘では大破以上の損害を受けなければ帰還はありません。"_sj, "叛乱軍討伐"_sj);
}

bool CheckAlliedAutoVictory(GameData& data) {
  for (const Unit& unit : data.units) {
    // Control counts here, not owner; a single key base under the computer is enough.
    if ((unit.control & CONTROL_SIDE_MASK) != CONTROL_CPU) continue;
    for (const char* name : KEY_BASES) {
      if (!HasName(unit, name)) continue;
      data.gameState = STATE_VERDICT;
      data.vpJapan = 0;
      data.vpAllied = 100;
      return true;
    }
  }
  return false;
}

bool CheckPeaceEnd(GameData& data) {
  if (data.campaign.peaceStatus != PEACE_ACCEPTED) return false;
  // A rebel whose return turn lies ahead counts as gone: on turn 10, a returnTurn of 10 keeps the
  // talks open and 11 does not. With no rebels at all the peace holds at once.
  for (const Unit& unit : data.units)
    if (unit.camp == CAMP_REBEL && unit.returnTurn <= data.turn) return false;
  data.gameState = STATE_VERDICT;
  return true;
}

}  // namespace game
