#pragma once
// The texts of the overlay: the prompt of the game state, the status line
// and the two unit panels, each formatted as sprintf would into 256 bytes
// (CP932), with the screen rectangle it is drawn in.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/game_data.h"
#include "platform/render/device.h"

namespace scene {

struct OverlayText {
  platform::render::Rect rect;
  platform::render::TextAlign align;
  std::string text;  // CP932
};

// The colour every overlay text is drawn in.
inline constexpr uint32_t OVERLAY_COLOUR = 0xFFFFFFFF;

// The panel cell of a column and a line.
platform::render::Rect GetTextRect(int32_t column, int32_t line);

// A prompt of a game state; a state with none shows the edition's fallback.
struct StatePrompt {
  int32_t state;
  const char* text;
};
struct PromptTable {
  std::span<const StatePrompt> prompts;
  const char* fallback;
};
extern const PromptTable CAMPAIGN_PROMPTS;
const char* PromptOf(const PromptTable& table, int32_t gameState);

std::string StatusLine(int32_t cursorX, int32_t cursorY, int32_t turn, int32_t phase, int32_t vpJapan,
                       int32_t vpAllied);

// The prompt (centred at the top) and the status line of the current state.
std::vector<OverlayText> PromptAndStatus(const PromptTable& prompts, const game::GameData& data);

// The left panel (lines 0 to 8 of the selected unit) and, unless it is left
// out, the right panel (lines 0 to 6 of the target); rows are unit indices,
// -1 for none.
std::vector<OverlayText> UnitPanels(const game::GameData& data, int32_t selected, int32_t target);
// The first edition's panels: lines 0 to 6 of each, the target's whenever it
// is a unit other than the selected one.
std::vector<OverlayText> UnitPanelsV1(const game::GameData& data, int32_t selected, int32_t target);

// The overlay of a frame in play: the prompt and the status line, then the
// edition's panels of the overlay's selection.
std::vector<OverlayText> GameOverlay(game::GameData& data, const PromptTable& prompts,
                                     std::vector<OverlayText> (*panels)(const game::GameData& data,
                                                                        int32_t selected, int32_t target));

}  // namespace scene
