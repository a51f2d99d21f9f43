// Peace offers, the rebellion, the Allied automatic victory, the end of the talks and reconnaissance.
#include "game/campaign_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/cp932_literal.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/unit_names.h"
#include "support/scripted_host.h"

namespace {

using namespace game;

// These are indices into data.units, where ships and bases share one array: the ships named here
// lie at 34 or below, the bases at 35 and above.
constexpr int32_t SAMOA = 35, FIJI = 36, COOKTOWN = 37, NOUMEA = 38, ESPIRITU = 39, SOLOMON = 40;
constexpr int32_t RABAUL = 42, TRUK = 44, SAIPAN = 45, BIAK = 46;
constexpr int32_t PENSACOLA = 14, LEXINGTON = 0, AKAGI = 19, HIEI = 23, YAMATO = 28, MUSASHI = 29, FURUTAKA = 30;

// Builds an entry in the form the scripted host logs, so a test can compare the whole log, order
// included, with a vector of expected strings.
std::string Line(const char* kind, const char* caption, const std::string& text) {
  return std::string(kind) + " |" + caption + "|" + text;
}
std::string Message(const char* caption, const std::string& text) { return Line("message", caption, text); }
// The flag must agree with the scripted answer: an answer of 1 is logged with |yes at the end, an
// answer of 0 with |no.
std::string Question(const std::string& text, bool yes) {
  return Line("question", "講和交渉"_sj, text) + (yes ? "|yes" : "|no");
}

// The information line depends on the pair of bases that fell: INFO_SPLIT comes before the Solomon
// question, INFO_ISOLATED before the Fiji and Noumea ones.
const char* const INFO_SPLIT = "米豪分断作戦により豪州は対日戦脱落。豪州を仲介とする講和交渉が行われます。"_sj;
const char* const INFO_ISOLATED = "豪州孤立により豪州は対日戦脱落。豪州を仲介とする講和交渉が行われます。"_sj;
const char* const ASK_SOLOMON = "ソロモン・エスピリッツサント陥落による講和交渉を進めますか？"_sj;
const char* const ASK_FIJI = "フィジー・サモア陥落による講和交渉を進めますか？"_sj;
const char* const ASK_NOUMEA = "エスピリッツサント・ヌーメア陥落による講和交渉を進めますか？"_sj;
const char* const ASK_COOKTOWN = "豪州本土陥落による講和交渉を進めますか？"_sj;

class CampaignTest : public ::testing::Test {
 protected:
  // The log is emptied after the new game is set up, so expected logs hold only what the call
  // under test adds. Two tests also call this by hand inside a loop, to give each seed or case a
  // new board.
  void SetUp() override {
    StartNewGame(data, host);
    host.log.clear();
    data.turn = 2;
  }
  // Changes owner and control together and only adds bases: an earlier capture lasts until SetUp
  // or a direct assignment undoes it.
  void Capture(std::initializer_list<int32_t> bases) {
    for (int32_t base : bases) {
      data.units[base].owner = SIDE_JAPAN;
      data.units[base].control = CONTROL_PLAYER;
    }
  }
  GameData data;
  testing_support::ScriptedHost host;
};

TEST_F(CampaignTest, DeclinedOffersAreNotMadeAgainAndTheOthersStillAre) {
  // Two pairs are complete, Solomon with Espiritu Santo and Samoa with Fiji. Espiritu Santo also
  // counts towards the Noumea offer, but Noumea has not fallen, so two questions are asked and two
  // answers are enough.
  Capture({SOLOMON, ESPIRITU, SAMOA, FIJI});
  host.answers = {0, 0};
  OfferPeace(data, host);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          Message("講和交渉"_sj, INFO_SPLIT), Question(ASK_SOLOMON, false),
                          Message("講和交渉"_sj, INFO_ISOLATED), Question(ASK_FIJI, false)}));
  // A refusal leaves 2 in the pair's field. A pair that was not asked about stays at 0, as the
  // next test checks for Fiji and Samoa.
  EXPECT_EQ(data.campaign.declinedSolomonEspiritu, 2);
  EXPECT_EQ(data.campaign.declinedFijiSamoa, 2);
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_NONE);

  // Noumea falls later; Solomon and Espiritu Santo are lost again, but the
  // flags stay: the Espiritu Santo and Noumea offer is made, the declined ones are not.
  host.log.clear();
  data.units[SOLOMON].owner = data.units[ESPIRITU].owner = SIDE_ALLIED;
  Capture({NOUMEA});
  host.answers = {0};
  OfferPeace(data, host);
  EXPECT_EQ(host.log, (std::vector<std::string>{Message("講和交渉"_sj, INFO_ISOLATED), Question(ASK_NOUMEA, false)}));
  EXPECT_EQ(data.campaign.declinedEspirituNoumea, 2);

  // No answer is scripted for this call because none may be needed: the three offers open to these
  // captures have been refused by now.
  host.log.clear();
  OfferPeace(data, host);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(CampaignTest, AYesOpensTheTalksAndSkipsTheLaterOffers) {
  // Five bases complete three pairs, yet one answer is scripted: the yes to the first question
  // must end the call before the Fiji and Noumea questions come up.
  Capture({SOLOMON, ESPIRITU, SAMOA, FIJI, NOUMEA});
  host.answers = {1};
  OfferPeace(data, host);
  EXPECT_EQ(host.log, (std::vector<std::string>{Message("講和交渉"_sj, INFO_SPLIT), Question(ASK_SOLOMON, true)}));
  EXPECT_EQ(data.campaign.peaceStatus, PEACE_ACCEPTED);
  EXPECT_EQ(data.campaign.declinedFijiSamoa, 0);
  host.log.clear();
  OfferPeace(data, host);  // no offer while the talks are on
  EXPECT_TRUE(host.log.empty());
}

TEST_F(CampaignTest, BrokenTalksStillRollForTheFlagsButMakeNoOffer) {
  Capture({COOKTOWN, SOLOMON, ESPIRITU});
  data.campaign.peaceStatus = PEACE_BROKEN;
  // A copy of the generator, taken before the call, draws the same numbers the game is about to
  // draw. The test can thus foretell the roll without disturbing data.random.
  CRandom dice = data.random;
  int32_t roll = PickRandom(dice, 1, 6);
  OfferPeace(data, host);
  EXPECT_TRUE(host.log.empty());
  // Equal states show that the call drew exactly one die, the one for Cooktown. A roll of 3 leaves
  // its flag at 0 and a roll of 4 sets it, while the Solomon flag is set without a die.
  EXPECT_EQ(data.random.state(), dice.state());
  EXPECT_EQ(data.campaign.peaceCooktown, roll >= 4 ? 1 : 0);
  EXPECT_EQ(data.campaign.peaceSolomon, 1);
}

TEST_F(CampaignTest, CooktownIsOfferedFromTheFirstRollOfFourOrMore) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    // Each seed needs a new game, or the Cooktown flag and the refusal left by the previous seed
    // would decide the result.
    SetUp();
    Capture({COOKTOWN});
    // The product wraps modulo 2 to the 32nd, so seed 2 becomes 1013904226. The copy has to be
    // taken after seeding, or the two generators would run apart.
    data.random.srand(seed * 2654435761u);  // spread: near seeds give near first draws
    CRandom dice = data.random;
    // Holds the zero-based call whose roll first reaches 4, or -1 if three rolls all miss. Rolls
    // of 2 and then 5 give 1, so the offer must come on the second call.
    int firstHit = -1;
    for (int start = 0; start < 3 && firstHit < 0; ++start)
      if (PickRandom(dice, 1, 6) >= 4) firstHit = start;
    host.defaultAnswer = 0;
    int firstOffer = -1;
    for (int start = 0; start < 3; ++start) {
      host.log.clear();
      OfferPeace(data, host);
      // Only the first call that logs something counts. If no roll hits, firstOffer stays at -1
      // and still matches firstHit.
      if (!host.log.empty() && firstOffer < 0) {
        firstOffer = start;
        EXPECT_EQ(host.log.back(), Question(ASK_COOKTOWN, false));
      }
    }
    EXPECT_EQ(firstOffer, firstHit) << "seed " << seed;
  }
}

TEST_F(CampaignTest, TheRebellionTurnsMusashiAndTheUnluckyButNeverYamato) {
  StartRebellion(data, host);  // no talks: nothing
  EXPECT_TRUE(host.log.empty());

  data.campaign.peaceStatus = PEACE_ACCEPTED;
  data.turn = 8;
  data.units[HIEI].hp = 0;  // out of play: no die
  for (uint32_t seed : {1u, 9u, 77u}) {
    // SetUp is not called between seeds here, so the ships that rebelled under the last seed are
    // put back in the Japanese camp by hand.
    for (Unit& unit : data.units) unit.camp = unit.owner == SIDE_JAPAN ? CAMP_JAPAN : unit.camp;
    host.log.clear();
    data.random.srand(seed * 2654435761u);  // spread: near seeds give near first draws
    CRandom dice = data.random;
    std::vector<std::string> expected = {
        Message("叛乱軍決起"_sj, "日米講和に反対する勢力が決起いたしました。"_sj),
        Message("叛乱軍決起"_sj, "近衛第一師団が国会議事堂を占拠したもよう。陛下は脱出し京都御所に向かっております。"_sj),
        Message("叛乱軍決起"_sj, "海軍でも一部部隊に不穏な動きがあります。"_sj)};
    std::vector<int32_t> rebels;
    // Replays the rebellion in the game's order, one die for each ship in index order. Indices 19
    // to 34 are 16 ships; without Hiei and Yamato, 14 dice are drawn per seed.
    for (int32_t i = AKAGI; i <= 34; ++i) {
      if (i == HIEI || i == YAMATO) continue;
      // The die must stand on the left of the test. Musashi rebels whatever it shows but still
      // uses one, and with the operands swapped the short circuit would skip that draw and shift
      // the rolls of the later ships.
      if (PickRandom(dice, 1, 6) <= 2 || i == MUSASHI) {
        rebels.push_back(i);
        expected.push_back(Message("帝国海軍艦艇決起"_sj,
                                   UnitName(data.units[i]) + "が叛乱軍に呼応し決起しました。米根拠地攻撃に向かっております。"_sj));
      }
    }
    expected.push_back(Message("叛乱軍討伐"_sj, "叛乱軍が米根拠地を攻撃した場合講和交渉は失敗し叛乱軍艦艇は撃沈されます。以後一切講和はできなくなります。"_sj));
    expected.push_back(Message("叛乱軍討伐"_sj, "また叛乱軍との戦闘では大破以上の損害を受けなければ帰還はありません。"_sj));

    StartRebellion(data, host);
    EXPECT_EQ(host.log, expected) << "seed " << seed;
    EXPECT_EQ(data.random.state(), dice.state());
    // Runs over the whole array, so a base or an Allied ship that wrongly changed camp would be
    // caught too.
    for (int32_t i = 0; i < UNIT_COUNT; ++i) {
      bool rebel = std::find(rebels.begin(), rebels.end(), i) != rebels.end();
      EXPECT_EQ(data.units[i].camp == CAMP_REBEL, rebel) << "unit " << i << " seed " << seed;
    }
  }
}

TEST_F(CampaignTest, AMarkedMusashiRebelsOnlyByTheDie) {
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  std::strcat(data.units[MUSASHI].name.data(), "（叛乱軍）"_sj);
  // With the other Japanese ships out of play, the first die drawn is Musashi's; otherwise Akagi's
  // would come first and one copied roll could not foretell the result.
  for (Unit& unit : data.units)
    if (unit.owner == SIDE_JAPAN && unit.kind != KIND_BASE && &unit != &data.units[MUSASHI]) unit.hp = 0;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    data.units[MUSASHI].camp = CAMP_JAPAN;
    data.random.srand(seed * 2654435761u);  // spread: near seeds give near first draws
    CRandom dice = data.random;
    bool expected = PickRandom(dice, 1, 6) <= 2;
    StartRebellion(data, host);
    EXPECT_EQ(data.units[MUSASHI].camp == CAMP_REBEL, expected) << "seed " << seed;
  }
}

TEST_F(CampaignTest, TheAlliesWinAtOnceHoldingAKeyBase) {
  // Control is a set of bits: Truk with CPU and ACTED together still wins for the Allies, while
  // Saipan with ACTED alone does not. Rabaul shows that holding just any base is not enough.
  struct Case {
    int32_t base;
    uint32_t control;
    bool won;
  } cases[] = {
      {SAIPAN, CONTROL_CPU, true}, {TRUK, CONTROL_CPU | CONTROL_ACTED, true}, {BIAK, CONTROL_CPU, true},
      {SAIPAN, CONTROL_ACTED, false}, {RABAUL, CONTROL_CPU, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // The scores start away from 0 and 100, so both a win that rewrites them and a miss that
    // leaves them alone can be seen.
    data.vpJapan = 70;
    data.vpAllied = 10;
    data.gameState = STATE_TURN_START;
    data.units[c.base].control = c.control;
    EXPECT_EQ(CheckAlliedAutoVictory(data), c.won) << c.base;
    EXPECT_EQ(data.gameState, c.won ? STATE_VERDICT : STATE_TURN_START);
    EXPECT_EQ(data.vpJapan, c.won ? 0 : 70);
    EXPECT_EQ(data.vpAllied, c.won ? 100 : 10);
  }
}

TEST_F(CampaignTest, TheTalksEndInPeaceOnceNoRebelCanSortie) {
  data.gameState = STATE_PLAYER_STEP_START;
  EXPECT_FALSE(CheckPeaceEnd(data));  // no talks, no rebels: the war goes on
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  data.turn = 3;
  data.units[MUSASHI].camp = CAMP_REBEL;
  data.units[MUSASHI].returnTurn = 2 + 20;  // sunk
  data.units[FURUTAKA].camp = CAMP_REBEL;
  // A return turn of 3 is not later than the current turn 3, so this rebel can still sortie and
  // the talks go on. At 4 it is held back, like Musashi at 22.
  data.units[FURUTAKA].returnTurn = 3;
  EXPECT_FALSE(CheckPeaceEnd(data));
  EXPECT_EQ(data.gameState, STATE_PLAYER_STEP_START);
  data.units[FURUTAKA].returnTurn = 4;  // withdrawn damaged
  EXPECT_TRUE(CheckPeaceEnd(data));
  EXPECT_EQ(data.gameState, STATE_VERDICT);
}

class ReconnaissanceTest : public CampaignTest {
 protected:
  // Returns the unit by reference so a caller can set its camp in the same statement. Units that
  // are not placed stay where the new game put them.
  Unit& Place(int32_t i, int32_t x, int32_t y) {
    data.units[i].x = x;
    data.units[i].y = y;
    return data.units[i];
  }
};

TEST_F(ReconnaissanceTest, ABattleshipSeesFourCellsAndACarrierFive) {
  // Distance is columns plus rows. From (5, 5) Pensacola is 3 + 1 = 4 away and seen, Lexington 3 +
  // 2 = 5 and just out of a battleship's range.
  Place(HIEI, 5, 5);
  Place(PENSACOLA, 8, 6);        // 3 across, 1 down
  Place(LEXINGTON, 8, 7);        // 5 away
  Place(FURUTAKA, 5, 6);         // own camp
  Place(MUSASHI, 4, 5).camp = CAMP_REBEL;
  RunReconnaissance(data, host, HIEI);
  EXPECT_EQ(host.log, (std::vector<std::string>{Message("索敵情報"_sj, "敵艦隊発見"_sj),
                                                Message("索敵情報"_sj, "叛乱軍艦隊発見"_sj)}));
  EXPECT_EQ(data.units[PENSACOLA].spotCount, 1);
  EXPECT_EQ(data.units[MUSASHI].spotCount, 1);
  EXPECT_EQ(data.units[LEXINGTON].spotCount, 0);
  EXPECT_EQ(data.units[FURUTAKA].spotCount, 0);

  host.log.clear();
  Place(AKAGI, 5, 5);
  RunReconnaissance(data, host, AKAGI);
  EXPECT_EQ(data.units[LEXINGTON].spotCount, 1);
  // Sightings add up: Pensacola was seen by Hiei and now by Akagi. The log gets one message per
  // unit seen, here Lexington, Pensacola and Musashi.
  EXPECT_EQ(data.units[PENSACOLA].spotCount, 2);
  EXPECT_EQ(host.log.size(), 3u);
}

TEST_F(ReconnaissanceTest, ABaseSeesFiveAndJapaneseUnitsAreReportedAsFighting) {
  // Port Moresby (13, 10), an Allied base, scouting: Rabaul (11, 9) is 3
  // away, Biak (15, 8) 4, the carrier 3; Truk (14, 3) at 8 is not seen.
  Place(AKAGI, 12, 12);
  RunReconnaissance(data, host, 41);
  EXPECT_EQ(data.units[AKAGI].spotCount, 1);
  EXPECT_EQ(data.units[RABAUL].spotCount, 1);
  EXPECT_EQ(data.units[BIAK].spotCount, 1);
  EXPECT_EQ(data.units[TRUK].spotCount, 0);
  EXPECT_EQ(host.log, std::vector<std::string>(3, Message("索敵情報"_sj, "直掩機が敵索敵機と戦闘中"_sj)));
}

TEST_F(ReconnaissanceTest, ParkedUnitsAndBadScoutsFindNothing) {
  Place(HIEI, 1, 1);
  RunReconnaissance(data, host, HIEI);
  EXPECT_TRUE(host.log.empty());
  data.units[FURUTAKA].x = data.units[FURUTAKA].y = PARK_JAPAN;
  RunReconnaissance(data, host, FURUTAKA);  // parked: far from everything
  EXPECT_TRUE(host.log.empty());
  // Valid indices run from 0 to UNIT_COUNT - 1, so these two calls try the nearest value outside
  // each end.
  RunReconnaissance(data, host, -1);
  RunReconnaissance(data, host, UNIT_COUNT);
  EXPECT_TRUE(host.log.empty());
}

}  // namespace
