/*
 * Opens a campaign turn in one call and in a fixed order: the turn number, peace and rebellion
 * come first, then the tests that can end the game, and only then the announcement, the
 * reinforcements and the first phase. The peace status left by the earlier steps decides both
 * whether the fleet dialog opens and which arrival table applies. Either early exit comes before
 * any ship arrives.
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
  int32_t side;  // SIDE_JAPAN, SIDE_ALLIED or CAMP_REBEL (the rebels' ships)
  int32_t kind;
  int32_t count;
};

using TurnArrivals = std::array<Arrival, 6>;  // unused entries have count 0 and side -1

// The side of -1 is what makes BringReinforcements skip the entry; the count is not tested.
constexpr Arrival NONE{-1, 0, 0};

constexpr int32_t JAPAN = SIDE_JAPAN, ALLIED = SIDE_ALLIED, REBELS = CAMP_REBEL;
constexpr int32_t CRUISERS = KIND_CRUISER, CARRIERS = KIND_CARRIER, BATTLESHIPS = KIND_BATTLESHIP;

// Indexed by turn - 1.
constexpr std::array<TurnArrivals, LAST_TURN> WAR_ARRIVALS{{
    {{{JAPAN, CARRIERS, 1}, {ALLIED, CARRIERS, 1}, {ALLIED, CRUISERS, 2}, NONE, NONE, NONE}},
    {{{JAPAN, CARRIERS, 2}, {ALLIED, CARRIERS, 2}, {ALLIED, BATTLESHIPS, 1}, {ALLIED, CRUISERS, 4}, NONE, NONE}},
    {{{JAPAN, CARRIERS, 1}, {ALLIED, CARRIERS, 3}, {ALLIED, BATTLESHIPS, 4}, {ALLIED, CRUISERS, 4}, NONE, NONE}},
    {{{JAPAN, CARRIERS, 2}, {ALLIED, CARRIERS, 3}, {ALLIED, BATTLESHIPS, 4}, {ALLIED, CRUISERS, 4}, NONE, NONE}},
}};

// Also indexed by turn - 1. The rebels take the place of the Allies here, and all six entries of
// each turn are used.
constexpr std::array<TurnArrivals, LAST_TURN> TALKS_ARRIVALS{{
    {{{JAPAN, CARRIERS, 1}, {JAPAN, BATTLESHIPS, 2}, {JAPAN, CRUISERS, 2},
      {REBELS, CARRIERS, 1}, {REBELS, BATTLESHIPS, 4}, {REBELS, CRUISERS, 2}}},
    {{{JAPAN, CARRIERS, 2}, {JAPAN, BATTLESHIPS, 4}, {JAPAN, CRUISERS, 4},
      {REBELS, CARRIERS, 2}, {REBELS, BATTLESHIPS, 1}, {REBELS, CRUISERS, 4}}},
    {{{JAPAN, CARRIERS, 1}, {JAPAN, BATTLESHIPS, 2}, {JAPAN, CRUISERS, 4},
      {REBELS, CARRIERS, 1}, {REBELS, BATTLESHIPS, 2}, {REBELS, CRUISERS, 4}}},
    {{{JAPAN, CARRIERS, 2}, {JAPAN, BATTLESHIPS, 4}, {JAPAN, CRUISERS, 4},
      {REBELS, CARRIERS, 2}, {REBELS, BATTLESHIPS, 4}, {REBELS, CRUISERS, 4}}},
}};

void BringReinforcements(GameData& data, Host& host) {
  // Keeps turn - 1 inside the tables, which have LAST_TURN rows. In the war, turn 3 reads row 2:
  // Japanese carriers with count 1, then Allied carriers, battleships and cruisers with 3, 4 and
  // 4.
  if (data.turn < 1 || data.turn > LAST_TURN) return;
  const bool talks = data.campaign.peaceStatus == PEACE_ACCEPTED;
  const TurnArrivals& arrivals = (talks ? TALKS_ARRIVALS : WAR_ARRIVALS)[data.turn - 1];
  for (const Arrival& arrival : arrivals)
    if (arrival.side >= 0) Reinforce(data, host, arrival.side, arrival.kind, arrival.count);
}

}  // namespace

bool RunTurnStart(GameData& data, Host& host) {
  ParkShipsOffBoard(data);
  // Raised before the calls below, so they all see the new turn's number.
  ++data.turn;
  OfferPeace(data, host);
  StartRebellion(data, host);
  if (CheckAlliedAutoVictory(data)) return false;
  // Reached one turn past the last, after peace and rebellion have had their call; the phase is
  // left unchanged.
  if (data.turn > LAST_TURN) {
    data.gameState = STATE_VERDICT;
    return true;
  }
  AnnounceTurn(data, host);
  if (data.campaign.peaceStatus != PEACE_ACCEPTED) host.ShowFleetDialog("ダミー"_sj, "艦隊編成"_sj);
  CountSuppressedTurns(data);
  // The phase is 0 while the reinforcements arrive and 1 when it is announced; StartNextPhase
  // counts on from there.
  data.phase = 0;
  BringReinforcements(data, host);
  ++data.phase;
  AnnouncePhase(data, host);
  data.hideRangeMarkers = 0;
  data.gameState = STATE_PLAYER_STEP_START;
  return true;
}

}  // namespace game
