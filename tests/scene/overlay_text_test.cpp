/*
 * Pins the wording, padding and rectangles of the text laid over the scene. PromptOf picks a
 * prompt from an edition's table, PromptAndStatus returns it followed by the status line, and
 * UnitPanels lists the selected unit's nine lines before the target's seven, so the tests find
 * lines by index. The expected strings are code page 932 bytes, made by the _sj literal.
 */
#include "scene/overlay_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/cp932_literal.h"
#include "game/game_state.h"
#include "game/names.h"

namespace {

using game::operator""_sj;
using namespace scene;

// Cursor and turn are padded with zeros to two places and victory points to three; the phase has
// one place. So 3 becomes 03 and 5 becomes 005.
TEST(OverlayText, StatusLineWithItsTrailingBlank) {
  EXPECT_EQ(StatusLine(7, 12, 3, 4, 5, 120), "X:07 Y:12 ターン:03 フェイズ:4 日本軍勝利得点:005 連合軍勝利得点:120 "_sj);
  // Values wider than the field widen the text; a negative one keeps its sign inside the places.
  EXPECT_EQ(StatusLine(-1, 100, 3, 12, -5, 1000),
            "X:-1 Y:100 ターン:03 フェイズ:12 日本軍勝利得点:-05 連合軍勝利得点:1000 "_sj);
}

TEST(OverlayText, PromptOfEachState) {
  const char* undefined = "▲▲未定義▲▲"_sj;
  // States without a prompt, whether between the known ones or far beyond them as 99, fall back to
  // the undefined text instead of an empty or null one.
  for (int32_t state : {0, 1, 2, 7, 8, 13, 14, 16, 99}) EXPECT_STREQ(PromptOf(CAMPAIGN_PROMPTS, state), undefined);
  EXPECT_STREQ(PromptOf(CAMPAIGN_PROMPTS, game::STATE_PLAYER_STEP_START),
               "◆◆駒を選んでください（マウスクリックで選択し決定）◆◆"_sj);
  EXPECT_STREQ(PromptOf(CAMPAIGN_PROMPTS, game::STATE_SELECT_UNIT),
               PromptOf(CAMPAIGN_PROMPTS, game::STATE_PLAYER_STEP_START));
  EXPECT_STREQ(PromptOf(CAMPAIGN_PROMPTS, game::STATE_CPU_STEP), "●●CPU思考中●●"_sj);
  EXPECT_STREQ(PromptOf(CAMPAIGN_PROMPTS, game::STATE_BATTLE), "●●戦闘中！！●●"_sj);
  EXPECT_STREQ(PromptOf(CAMPAIGN_PROMPTS, game::STATE_VERDICT), "●●ゲーム終了●●"_sj);

  auto data = std::make_unique<game::GameData>();
  // Only gameState is set, so the prompt is shown to follow that field and not stateAtTick.
  data->gameState = game::STATE_MOVING;
  const std::vector<OverlayText> texts = PromptAndStatus(CAMPAIGN_PROMPTS, *data);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "●●移動中●●"_sj);
  EXPECT_EQ(texts[0].align, platform::render::TextAlign::Centre);
  // With centre alignment the prompt is centred on x = 600, the middle of 400 and 800.
  EXPECT_EQ(texts[0].rect.left, 400);
  EXPECT_EQ(texts[0].rect.right, 800);
  EXPECT_EQ(texts[1].align, platform::render::TextAlign::Left);
  EXPECT_EQ(texts[1].rect.left, 10);
  EXPECT_EQ(texts[1].rect.bottom, 290);
}

class PanelsTest : public testing::Test {
 protected:
  // Units start on column 5 as unreported Allied cruisers without chits, -1 being an empty chit
  // slot. As a target such a unit stays hidden until a test reports it or changes its camp or
  // kind.
  void SetUp() override {
    for (int32_t i = 0; i < game::UNIT_COUNT; ++i) {
      game::Unit& u = data->units[i];
      u.x = 5;
      u.camp = game::CAMP_ALLIED;
      u.kind = game::KIND_CRUISER;
      u.chits = {-1, -1};
      // Eight bytes and the closing zero, since a full-width katakana takes two bytes in this code
      // page.
      std::strcpy(u.name.data(), "ホノルル"_sj);
    }
  }
  std::unique_ptr<game::GameData> data = std::make_unique<game::GameData>();
};

TEST_F(PanelsTest, TheSelectedPanelHasNineLines) {
  game::Unit& u = data->units[3];
  u.unitClass = game::CLASS_US_HEAVY_CRUISER;
  // The sign takes one of the three places: -5 is shown as -05.
  u.hp = -5;
  u.aircraft = 12;
  u.gunnery = 7;
  u.suppressTurns = 2;
  // Chit 0 is a real chit, so a test for "no chit" must compare with -1 and not with zero. The
  // first slot therefore shows a name and the second the asterisks.
  u.chits = {0, -1};
  const std::vector<OverlayText> texts = UnitPanels(*data, 3, -1);
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0].text, "Ｎｏ．　： 003"_sj);
  EXPECT_EQ(texts[1].text, "艦名・拠点名： ホノルル"_sj);
  EXPECT_EQ(texts[2].text, std::string("クラス　　　： "_sj) + game::CLASS_NAMES[game::CLASS_US_HEAVY_CRUISER]);
  EXPECT_EQ(texts[3].text, "ＨＰ　　　　： -05"_sj);
  EXPECT_EQ(texts[4].text, "航空機　　　： 012"_sj);
  EXPECT_EQ(texts[6].text, "制圧回数　　： 002"_sj);
  EXPECT_NE(texts[7].text, "支援チット１： ＊＊＊＊＊＊"_sj);
  EXPECT_EQ(texts[8].text, "支援チット２： ＊＊＊＊＊＊"_sj);
  // Column 21, lines 10 pixels apart.
  EXPECT_EQ(texts[0].rect.left, 260);
  EXPECT_EQ(texts[0].rect.top, 50);
  EXPECT_EQ(texts[0].rect.right, 410);
  EXPECT_EQ(texts[8].rect.top, 130);
  // A line's rectangle is 20 pixels high while lines are 10 apart, so neighbouring rectangles
  // overlap; the last one runs from 50 + 8 x 10 = 130 to 150.
  EXPECT_EQ(texts[8].rect.bottom, 150);
}

// A target is shown when it is on the board and is Japanese, a base or reported. The aircraft row
// differs from the frame, which draws an unreported Allied aircraft type. Position comes first:
// the last row is a base with three reports, but column 17 is off the board.
TEST_F(PanelsTest, TheTargetPanelIsLeftOutForUnreportedEnemiesAndUnitsOffTheBoard) {
  struct Case {
    const char* what;
    int32_t x, spotCount, camp, kind;
    bool shown;
  };
  const Case cases[] = {
      {"unreported Allied ship", 5, 0, game::CAMP_ALLIED, game::KIND_CRUISER, false},
      {"unreported rebel", 5, 0, game::CAMP_REBEL, game::KIND_BATTLESHIP, false},
      {"unreported Allied aircraft type", 5, 0, game::CAMP_ALLIED, game::KIND_SBD, false},
      {"reported Allied ship", 5, 1, game::CAMP_ALLIED, game::KIND_CRUISER, true},
      {"Allied base", 5, 0, game::CAMP_ALLIED, game::KIND_BASE, true},
      {"Japanese ship", 5, 0, game::CAMP_JAPAN, game::KIND_CARRIER, true},
      {"parked Japanese ship", 400, 0, game::CAMP_JAPAN, game::KIND_CARRIER, false},
      {"Allied base on column 17", 17, 3, game::CAMP_ALLIED, game::KIND_BASE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Unit& target = data->units[10];
    // The four fields the cases vary are all set again, so nothing carries over from the case
    // before.
    target.x = c.x;
    target.spotCount = c.spotCount;
    target.camp = c.camp;
    target.kind = c.kind;
    const std::vector<OverlayText> texts = UnitPanels(*data, 2, 10);
    // The selected unit's nine lines are there in both cases; a visible target adds seven, making
    // 16.
    ASSERT_EQ(texts.size(), c.shown ? 16u : 9u);
    if (c.shown) {
      EXPECT_EQ(texts[9].text, "Ｎｏ．　： 010"_sj);
      EXPECT_EQ(texts[9].rect.left, 500);
      // The seventh target line: 50 + 6 x 10. The target panel starts at the same height as the
      // selected one, further right.
      EXPECT_EQ(texts[15].rect.top, 110);
    }
  }
  // Without a selection only the target panel; with neither or the same row twice, one panel at most.
  data->units[10].x = 5;
  // The loop left unit 10 on column 17; back on column 5 and reported, it counts as a visible
  // target again.
  data->units[10].spotCount = 1;
  EXPECT_EQ(UnitPanels(*data, -1, 10).size(), 7u);
  EXPECT_TRUE(UnitPanels(*data, -1, -1).empty());
  // Nine lines, not seven: when both rows name the same unit, the selected panel stays and the
  // target panel is dropped.
  EXPECT_EQ(UnitPanels(*data, 10, 10).size(), 9u);
  // A row that names no unit shows no panel (it would read past the unit table).
  EXPECT_TRUE(UnitPanels(*data, game::UNIT_COUNT, -2).empty());
  // A bad row drops only its own panel; the other is still shown.
  EXPECT_EQ(UnitPanels(*data, -2, 10).size(), 7u);
  EXPECT_EQ(UnitPanels(*data, 2, game::UNIT_COUNT).size(), 9u);
}

}  // namespace
