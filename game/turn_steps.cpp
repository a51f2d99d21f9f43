/*
 * Moves and counts units directly in the game data, and turns the turn and phase numbers into
 * messages for the host.
 */
#include "turn_steps.h"

#include <string>

#include "cp932_literal.h"
#include "format_text.h"

namespace game {

// One value serves as both x and y, so units parked by the same branch share a single cell.
void ParkOffBoard(Unit& unit) { unit.x = unit.y = unit.control == CONTROL_PLAYER ? PARK_JAPAN : PARK_ALLIED; }

void ParkShipsOffBoard(GameData& data) {
  for (Unit& unit : Units(data))
    if (unit.kind != KIND_BASE) ParkOffBoard(unit);
}

void CountSuppressedTurns(GameData& data) {
  // A base whose suppressed is not exactly 1 keeps its count.
  for (Unit& unit : Units(data))
    if (unit.kind == KIND_BASE && unit.suppressed == 1) ++unit.suppressTurns;
}

void AnnounceTurn(GameData& data, Host& host) {
  const std::string text = FormatText("第%dターンが開始されます"_sj, data.turn);
  host.ShowMessage(text.c_str(), "ターン開始"_sj, MessageButtons::Ok, MessageOwner::None);
}

void AnnouncePhase(GameData& data, Host& host) {
  const std::string text = FormatText("第%dフェイズが開始されます"_sj, data.phase);
  host.ShowMessage(text.c_str(), "フェイズ更新"_sj, MessageButtons::Ok, MessageOwner::None);
}

}  // namespace game
