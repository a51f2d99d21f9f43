/*
 * Carries the campaign into its next turn: ships leave the board, the peace and rebellion events
 * run, and the due arrivals enter before the player's step begins. Those events come ahead of the
 * arrivals because peaceStatus picks both the arrival table and the routine that Reinforce uses.
 * An outright Allied victory or the end of the last turn cuts the sequence short.
 */
#include "turn_start.h"

#include <array>

#include "campaign_events.h"
#include "cp932_literal.h"
#include "game_state.h"
#include "reinforcements.h"
#include "turn_steps.h"

namespace game {

namespace {

struct Arrival {
  int32_t side;  // 0 Japanese, 1 Allied, 2 rebels
  int32_t kind;
  int32_t count;
};

using TurnArrivals = std::array<Arrival, 6>;  // unused entries have count 0 and side -1

constexpr Arrival NONE{-1, 0, 0};

// Indexed by turn - 1.
constexpr std::array<TurnArrivals, LAST_TURN> WAR_ARRIVALS{{
    {{{0, 2, 1}, {1, 2, 1}, {1, 1, 2}, NONE, NONE, NONE}},
    {{{0, 2, 2}, {1, 2, 2}, {1, 3, 1}, {1, 1, 4}, NONE, NONE}},
    {{{0, 2, 1}, {1, 2, 3}, {1, 3, 4}, {1, 1, 4}, NONE, NONE}},
    {{{0, 2, 2}, {1, 2, 3}, {1, 3, 4}, {1, 1, 4}, NONE, NONE}},
}};

constexpr std::array<TurnArrivals, LAST_TURN> TALKS_ARRIVALS{{
    {{{0, 2, 1}, {0, 3, 2}, {0, 1, 2}, {2, 2, 1}, {2, 3, 4}, {2, 1, 2}}},
    {{{0, 2, 2}, {0, 3, 4}, {0, 1, 4}, {2, 2, 2}, {2, 3, 1}, {2, 1, 4}}},
    {{{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {2, 2, 1}, {2, 3, 2}, {2, 1, 4}}},
    {{{0, 2, 2}, {0, 3, 4}, {0, 1, 4}, {2, 2, 2}, {2, 3, 4}, {2, 1, 4}}},
}};

void BringReinforcements(GameData& data, Host& host) {
  // Keeps turn - 1 inside the tables.
  if (data.turn < 1 || data.turn > LAST_TURN) return;
  const bool talks = data.campaign.peaceStatus == PEACE_ACCEPTED;
  const TurnArrivals& arrivals = (talks ? TALKS_ARRIVALS : WAR_ARRIVALS)[data.turn - 1];
  // In turn 2 of the war, {1, 1, 4} asks for up to four Allied ships of kind 1; Reinforce heeds
  // the count for the Allies alone.
  for (const Arrival& arrival : arrivals)
    if (arrival.side >= 0) Reinforce(data, host, arrival.side, arrival.kind, arrival.count);
}

}  // namespace

bool RunTurnStart(GameData& data, Host& host) {
  ParkShipsOffBoard(data);
  ++data.turn;
  OfferPeace(data, host);
  StartRebellion(data, host);
  if (CheckAlliedAutoVictory(data) == 1) return false;
  if (data.turn > LAST_TURN) {
    data.gameState = STATE_VERDICT;
    return true;
  }
  AnnounceTurn(data, host);
  if (data.campaign.peaceStatus != PEACE_ACCEPTED) host.ShowFleetDialog("ダミー"_sj, "艦隊編成"_sj);
  CountSuppressedTurns(data);
  // Arrivals come in phase 0; the first phase announced is 1.
  data.phase = 0;
  BringReinforcements(data, host);
  ++data.phase;
  AnnouncePhase(data, host);
  data.hideRangeMarkers = 0;
  data.gameState = STATE_PLAYER_STEP_START;
  return true;
}

}  // namespace game
