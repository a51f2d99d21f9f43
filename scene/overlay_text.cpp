/*
 * Turns the game state into positioned CP932 texts laid over the board. GameOverlay puts the
 * prompt and status line first, then appends the lines of whichever panel function it is given, so
 * both editions share it and differ by prompt table and panels. The list is built afresh on each
 * call and nothing is kept between calls.
 */
#include "overlay_text.h"

#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/game_state.h"
#include "game/names.h"
#include "game/selection.h"
#include "game/support_chits.h"

namespace scene {

using game::operator""_sj;
using platform::render::Rect;
using platform::render::TextAlign;

namespace {

constexpr Rect PROMPT_RECT{400, 10, 800, 60};
constexpr Rect STATUS_RECT{10, 10, 640, 290};
// Panel columns go through GetTextRect: 21 puts the left edge at 260, 45 at 500, so the 150-wide
// panels stand side by side.
constexpr int32_t SELECTED_COLUMN = 21;
constexpr int32_t TARGET_COLUMN = 45;
constexpr int32_t SELECTED_LINES = 9;
// Seven lines stop before the two support chit lines, which AddPanel keeps last for this reason.
constexpr int32_t TARGET_LINES = 7;

constexpr StatePrompt PROMPTS[] = {
    {game::STATE_PLAYER_STEP_START, "◆◆駒を選んでください（マウスクリックで選択し決定）◆◆"_sj},
    {game::STATE_SELECT_UNIT, "◆◆駒を選んでください（マウスクリックで選択し決定）◆◆"_sj},
    {game::STATE_SELECT_DESTINATION,
     "◆◆移動先を選んでください（マウスクリックで決定、範囲外をクリックでキャンセル）◆◆"_sj},
    {game::STATE_MOVING, "●●移動中●●"_sj},
    {game::STATE_SELECT_TARGET, "◆◆攻撃する相手を選んでください（マウスクリックで決定、強制戦闘）◆◆"_sj},
    {game::STATE_BATTLE, "●●戦闘中！！●●"_sj},
    {game::STATE_CPU_STEP_START, "●●CPU思考中●●"_sj},
    {game::STATE_CPU_STEP, "●●CPU思考中●●"_sj},
    {game::STATE_VERDICT, "●●ゲーム終了●●"_sj},
};

const char* ChitTitle(int32_t chit) {
  // Any number outside the table, such as -1, gets the row of asterisks instead of reading past
  // the array.
  if (chit < 0 || chit >= static_cast<int32_t>(game::SUPPORT_CHITS.size())) return "＊＊＊＊＊＊"_sj;
  return game::SUPPORT_CHITS[chit].title;
}

// Lines 0 to lines - 1 of a unit's panel in a column.
void AddPanel(std::vector<OverlayText>& out, const game::GameData& data, int32_t row, int32_t column,
              int32_t lines) {
  // row is used unchecked, so callers test it first.
  const game::Unit& u = data.units[row];
  // All nine texts are formatted whatever lines asks for; lines may be at most SELECTED_LINES, the
  // size of this array.
  const std::string text[SELECTED_LINES] = {
      game::FormatText("Ｎｏ．　： %03d"_sj, row),
      game::FormatText("艦名・拠点名： %s"_sj, u.name.data()),
      game::FormatText("クラス　　　： %s"_sj, game::CLASS_NAMES[u.unitClass]),
      game::FormatText("ＨＰ　　　　： %03d"_sj, u.hp),
      game::FormatText("航空機　　　： %03d"_sj, u.aircraft),
      game::FormatText("攻撃力　　　： %03d"_sj, u.gunnery),
      game::FormatText("制圧回数　　： %03d"_sj, u.suppressTurns),
      game::FormatText("支援チット１： %s"_sj, ChitTitle(u.chits[0])),
      game::FormatText("支援チット２： %s"_sj, ChitTitle(u.chits[1])),
  };
  for (int32_t line = 0; line < lines; ++line)
    out.push_back({GetTextRect(column, line), TextAlign::Left, text[line]});
}

// The target panel is shown only for a unit on the board that is Japanese,
// a base, or reported by reconnaissance.
bool ShowsTargetPanel(const game::Unit& unit) {
  // Tested first, so that even a Japanese unit or a base gets no panel while it is off the board.
  if (unit.x >= game::BOARD_SIZE) return false;
  return unit.spotCount > 0 || unit.camp == game::CAMP_JAPAN || unit.kind == game::KIND_BASE;
}

bool IsUnitRow(int32_t row) { return row >= 0 && row < game::UNIT_COUNT; }

}  // namespace

const PromptTable CAMPAIGN_PROMPTS{PROMPTS, "▲▲未定義▲▲"_sj};

Rect GetTextRect(int32_t column, int32_t line) {
  return {10 * column + 50, 10 * line + 50, 10 * column + 200, 10 * line + 70};
}

// The first entry with the state wins; a state the table lacks shows the fallback text.
const char* PromptOf(const PromptTable& table, int32_t gameState) {
  for (const StatePrompt& prompt : table.prompts)
    if (prompt.state == gameState) return prompt.text;
  return table.fallback;
}

std::string StatusLine(int32_t cursorX, int32_t cursorY, int32_t turn, int32_t phase, int32_t vpJapan,
                       int32_t vpAllied) {
  return game::FormatText("X:%02d Y:%02d ターン:%02d フェイズ:%01d 日本軍勝利得点:%03d 連合軍勝利得点:%03d "_sj,
                          cursorX, cursorY, turn, phase, vpJapan, vpAllied);
}

std::vector<OverlayText> PromptAndStatus(const PromptTable& prompts, const game::GameData& data) {
  // The prompt is passed as an argument to "%s", not as the format, so a percent sign in it would
  // be printed as it stands.
  return {
      {PROMPT_RECT, TextAlign::Centre, game::FormatText("%s", PromptOf(prompts, data.gameState))},
      {STATUS_RECT, TextAlign::Left,
       StatusLine(data.cursorX, data.cursorY, data.turn, data.phase, data.vpJapan, data.vpAllied)},
  };
}

// The selected unit gets all nine lines with no visibility test; the target gets seven, and only
// if ShowsTargetPanel allows it. An index of -1 or outside the unit table yields no panel.
std::vector<OverlayText> UnitPanels(const game::GameData& data, int32_t selected, int32_t target) {
  std::vector<OverlayText> out;
  if (selected != -1 && IsUnitRow(selected)) AddPanel(out, data, selected, SELECTED_COLUMN, SELECTED_LINES);
  // A unit that is both selected and target is listed once, in the selected column.
  if (target == -1 || target == selected || !IsUnitRow(target)) return out;
  if (!ShowsTargetPanel(data.units[target])) return out;
  AddPanel(out, data, target, TARGET_COLUMN, TARGET_LINES);
  return out;
}

// Unlike UnitPanels, both panels have seven lines, so no chits appear, and the target is shown
// without asking ShowsTargetPanel.
std::vector<OverlayText> UnitPanelsV1(const game::GameData& data, int32_t selected, int32_t target) {
  std::vector<OverlayText> out;
  if (game::IsUnitIndex(data, selected)) AddPanel(out, data, selected, SELECTED_COLUMN, TARGET_LINES);
  if (target != selected && game::IsUnitIndex(data, target))
    AddPanel(out, data, target, TARGET_COLUMN, TARGET_LINES);
  return out;
}

std::vector<OverlayText> GameOverlay(game::GameData& data, const PromptTable& prompts,
                                     std::vector<OverlayText> (*panels)(const game::GameData& data,
                                                                        int32_t selected, int32_t target)) {
  std::vector<OverlayText> out = PromptAndStatus(prompts, data);
  // -1 stands for no unit, so a selection that SyncSelection leaves alone adds no panel in
  // UnitPanels.
  int32_t selected = -1, target = -1;
  game::SyncSelection(data, selected, target, game::SELECTION_READ);
  const std::vector<OverlayText> panelLines = panels(data, selected, target);
  out.insert(out.end(), panelLines.begin(), panelLines.end());
  return out;
}

}  // namespace scene
