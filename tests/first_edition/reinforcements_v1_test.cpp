// The first edition's sorties: both sides from the roster, by kind, count and
// return turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "first_edition/reinforcements_v1.h"
#include "fixture_v1.h"
#include "game/cp932_literal.h"
#include "game/reinforcements.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace first_edition;
using namespace fixture_v1;
using testing_support::ScriptedHost;

std::vector<int32_t> OnBoard(const GameData& data, int32_t side, int32_t kind) {
  std::vector<int32_t> found;
  for (int32_t i = 0; i < data.edition->unitCount; ++i) {
    const Unit& unit = data.units[i];
    if (unit.side == side && unit.kind == kind && unit.x < BOARD_SIZE) found.push_back(i);
  }
  return found;
}

TEST(ReinforcementsV1Test, ShipsComeByKindAndCountOnceTheirTurnHasCome) {
  GameData data = NewGameV1();
  ScriptedHost host;
  // Carriers: Lexington (arrives from turn 0) only; Enterprise (turn 2) and Hornet (turn 4) wait.
  ReinforceV1(data, host, SIDE_ALLIED, KIND_CARRIER, 3);
  EXPECT_EQ(OnBoard(data, SIDE_ALLIED, KIND_CARRIER), std::vector<int32_t>{1});
  EXPECT_EQ(host.messages, std::vector<std::string>{"レキシントン・ヨークタウンが作戦に参加します"_sj});
  EXPECT_NE(host.log.front().find("米軍増援"_sj), std::string::npos);
  const Unit& lexington = data.units[1];
  EXPECT_EQ(lexington.x, lexington.homeX);
  EXPECT_EQ(lexington.control, CONTROL_CPU);

  // Three Japanese carriers may come; the count lets two.
  ReinforceV1(data, host, SIDE_JAPAN, KIND_CARRIER, 2);
  EXPECT_EQ(OnBoard(data, SIDE_JAPAN, KIND_CARRIER).size(), 2u);
  EXPECT_TRUE(host.log.back().find("日本軍増援"_sj) != std::string::npos);

  // A ship whose return turn lies ahead stays away (sunk or damaged); the
  // others are refitted on the way.
  data.units[PENSACOLA].returnTurn = 21;
  data.units[7].hp = 3;
  ReinforceV1(data, host, SIDE_ALLIED, KIND_CRUISER, 4);
  EXPECT_EQ(OnBoard(data, SIDE_ALLIED, KIND_CRUISER), std::vector<int32_t>{7});
  EXPECT_EQ(data.units[7].hp, 30);
  EXPECT_EQ(data.units[PENSACOLA].x, PARK_ALLIED);
}

// The first edition's ranking: up to index 48, the other side's entries at
// -1500 and -2000 only while they have not yet arrived.
TEST(ReinforcementsV1Test, TheRosterIsRankedByTheFirstEditionsTable) {
  GameData data = NewGameV1();
  RankRoster(data, SIDE_ALLIED, RosterRanking{.lastIndex = 48, .aircraftAndOtherSideLast = false});
  auto priorityOf = [&](int32_t unit) {
    const auto entry = std::find_if(data.roster.begin(), data.roster.end(), [&](const RosterEntry& e) {
      return std::string(e.name.data()) == data.units[unit].name.data();
    });
    return entry->priority;
  };
  EXPECT_EQ(priorityOf(1), 2000);     // Allied, arrived
  EXPECT_EQ(priorityOf(0), -2000);    // Allied, arrives in turn 2
  EXPECT_EQ(priorityOf(AKAGI), -1500);  // Japanese
  EXPECT_EQ(priorityOf(YAMATO), -2000);  // Japanese, arrives in turn 6
  EXPECT_EQ(data.roster.front().priority, 2000);
}

}  // namespace
