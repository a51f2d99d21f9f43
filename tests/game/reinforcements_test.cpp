// The reinforcements of a turn start: the roster's priorities and sort, the four branches, the Allied chits.
#include "game/reinforcements.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/cp932_literal.h"
#include "game/new_game.h"
#include "game/support_chits.h"
#include "game/unit_names.h"
#include "support/scripted_host.h"

namespace {

using namespace game;

constexpr int32_t LEXINGTON = 0, ENTERPRISE = 1, HORNET = 2, ESSEX = 3;  // Allied carriers
constexpr int32_t NORTH_CAROLINA = 11;                                     // Allied battleship
constexpr int32_t PENSACOLA = 14, NORTHAMPTON = 15, PORTLAND = 16, NEW_ORLEANS = 17, ATLANTA = 18;
constexpr int32_t AKAGI = 19, HIEI = 23, YAMATO = 28, MUSASHI = 29, FURUTAKA = 30;
constexpr int32_t SAMOA = 35;

class ReinforceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartNewGame(data, host);
    // Starting the game logs the looping music; with that gone the log holds only the arrival
    // messages.
    host.log.clear();
  }
  // Every ship back at its parking cell, as at a turn start.
  void ParkShips() {
    for (Unit& unit : data.units)
      if (IsShipKind(unit.kind)) unit.x = unit.y = unit.owner == SIDE_JAPAN ? PARK_JAPAN : PARK_ALLIED;
  }
  // A parked ship's x lies beyond BOARD_SIZE. The result runs by unit index, so it says who came
  // but not in which order; the log tells that.
  std::vector<int32_t> ShipsOnBoard() const {
    std::vector<int32_t> ships;
    for (int32_t i = 0; i < SURFACE_UNIT_COUNT; ++i)
      if (IsShipKind(data.units[i].kind) && data.units[i].x < BOARD_SIZE) ships.push_back(i);
    return ships;
  }
  // Uses the ship's present name, so it fits only units whose name Reinforce leaves alone; the
  // texts for rebels are written out in their own test.
  std::string Arrival(int32_t unit, const char* caption = "米軍増援"_sj) const {
    return std::string("message |") + caption + "|" + UnitName(data.units[unit]) + "が作戦に参加します"_sj;
  }
  GameData data;
  testing_support::ScriptedHost host;
};

TEST_F(ReinforceTest, CompareRosterPrioritySortsDescending) {
  RosterEntry a{}, b{};
  a.priority = 2000;
  b.priority = -1500;
  // The result is b's priority less a's, -1500 - 2000 = -3500, so the higher priority sorts to the
  // front.
  EXPECT_EQ(CompareRosterPriority(a, b), -3500);
  EXPECT_EQ(CompareRosterPriority(b, a), 3500);
  EXPECT_EQ(CompareRosterPriority(a, a), 0);
}

TEST_F(ReinforceTest, OnlyArrivedShipsOfTheCalledSideScoreAboveZero) {
  data.turn = 2;
  // With a count of 0 the call is made for its scoring and sorting of the roster alone.
  Reinforce(data, host, SIDE_ALLIED, KIND_CRUISER, 0);
  std::vector<int32_t> scored;
  for (int i = 0; i < ROSTER_CAPACITY; ++i) {
    const RosterEntry& entry = data.roster[i];
    if (i > 0) {
      EXPECT_GE(data.roster[i - 1].priority, entry.priority);
    }
    if (entry.priority > 0) {
      EXPECT_EQ(entry.priority, 2000);
      // The sort has moved the entries, so i no longer tells which ship this is; the name does.
      scored.push_back(FindUnitNamed(data, entry.name.data()));
    } else {
      EXPECT_TRUE(entry.priority == -1000 || entry.priority == -2000) << entry.priority;
    }
  }
  std::sort(scored.begin(), scored.end());
  EXPECT_EQ(scored, (std::vector<int32_t>{LEXINGTON, ENTERPRISE, PENSACOLA, NORTHAMPTON, ATLANTA}));
}

TEST_F(ReinforceTest, TheQuicksortOrderChoosesWhichShipsOfAKindArrive) {
  // A fresh roster at turn 4: the sort puts the cruisers as New Orleans,
  // Portland, Northampton, Pensacola, Atlanta; four wanted, Atlanta stays away.
  data.turn = 4;
  // Ships that have arrived score alike, so only the way the sort leaves ties decides who stays
  // away. A stable sort, or another choice of pivot, could change the arrivals and with them the
  // game.
  Reinforce(data, host, SIDE_ALLIED, KIND_CRUISER, 4);
  EXPECT_EQ(host.log, (std::vector<std::string>{Arrival(NEW_ORLEANS), Arrival(PORTLAND), Arrival(NORTHAMPTON),
                                                Arrival(PENSACOLA)}));
  EXPECT_EQ(data.units[ATLANTA].x, PARK_ALLIED);
}

TEST_F(ReinforceTest, TheRosterOrderCarriesOverFromCallToCall) {
  // The normal schedule of four turns. A fresh roster at turn 4 would bring
  // the carriers Lexington, Enterprise and Hornet; after the earlier calls
  // Essex comes in place of Hornet.
  const std::vector<std::vector<std::array<int32_t, 3>>> schedule = {
      {{0, 2, 1}, {1, 2, 1}, {1, 1, 2}},
      {{0, 2, 2}, {1, 2, 2}, {1, 3, 1}, {1, 1, 4}},
      {{0, 2, 1}, {1, 2, 3}, {1, 3, 4}, {1, 1, 4}},
      {{0, 2, 2}, {1, 2, 3}, {1, 3, 4}, {1, 1, 4}},
  };
  // Asking for more ships than are ready brings just the ready ones: turn 2 wants four cruisers
  // and one battleship and gets three and none. The calls for side 0 bring nothing, since no
  // Japanese ship is marked as participating.
  const std::vector<std::vector<int32_t>> expected = {
      {LEXINGTON, PENSACOLA, NORTHAMPTON},
      {LEXINGTON, ENTERPRISE, PENSACOLA, NORTHAMPTON, ATLANTA},
      {LEXINGTON, ENTERPRISE, HORNET, NORTH_CAROLINA, PENSACOLA, NORTHAMPTON, ATLANTA},
      {LEXINGTON, ENTERPRISE, ESSEX, NORTH_CAROLINA, 12, PENSACOLA, NORTHAMPTON, PORTLAND, NEW_ORLEANS},
  };
  for (int32_t turn = 1; turn <= 4; ++turn) {
    data.turn = turn;
    // Ships from the turn before are parked first, otherwise they would still stand on their cells
    // and be counted as arrivals.
    ParkShips();
    for (const auto& [side, kind, count] : schedule[turn - 1]) Reinforce(data, host, side, kind, count);
    EXPECT_EQ(ShipsOnBoard(), expected[turn - 1]) << "turn " << turn;
  }
}

TEST_F(ReinforceTest, ShipsOfAnotherKindArePassedOverWithoutCounting) {
  data.turn = 1;  // the first eligible entries are the carriers Lexington and Enterprise
  Reinforce(data, host, SIDE_ALLIED, KIND_CRUISER, 2);
  EXPECT_EQ(ShipsOnBoard(), (std::vector<int32_t>{PENSACOLA, NORTHAMPTON}));
  EXPECT_EQ(host.log.size(), 2u);
}

TEST_F(ReinforceTest, AnAlliedArrivalIsSetUpHiddenAndReady) {
  data.turn = 1;
  Unit& carrier = data.units[LEXINGTON];
  carrier.spotCount = 3;
  carrier.strikeCount = 2;
  carrier.camp = CAMP_REBEL;
  carrier.control = CONTROL_CPU | CONTROL_ACTED;
  carrier.status = STATUS_OFF;  // revived by the call
  Reinforce(data, host, SIDE_ALLIED, KIND_CARRIER, 1);
  EXPECT_EQ(carrier.x, carrier.homeX);
  EXPECT_EQ(carrier.y, carrier.homeY);
  EXPECT_EQ(carrier.spotCount, 0);
  EXPECT_EQ(carrier.strikeCount, 0);
  EXPECT_EQ(carrier.camp, CAMP_ALLIED);
  EXPECT_EQ(carrier.control, CONTROL_CPU);
  EXPECT_EQ(carrier.status, STATUS_ACTIVE);
  EXPECT_EQ(host.log, (std::vector<std::string>{Arrival(LEXINGTON)}));
}

TEST_F(ReinforceTest, ASunkShipNeverReturnsAndADamagedOneReturnsRefitted) {
  Unit& sunk = data.units[PENSACOLA];
  sunk.hp = 0;
  sunk.status = STATUS_OFF;
  // A return turn of 21 cannot be reached in the four turns below, while the damaged cruiser's
  // return turn of 4 falls on the last of them.
  sunk.returnTurn = 1 + 20;
  Unit& damaged = data.units[NORTHAMPTON];
  int32_t fullHp = damaged.hp;
  damaged.hp = 1;
  damaged.returnTurn = 4;
  for (int32_t turn = 1; turn <= 4; ++turn) {
    data.turn = turn;
    ParkShips();
    Reinforce(data, host, SIDE_ALLIED, KIND_CRUISER, 4);
    EXPECT_EQ(sunk.x, PARK_ALLIED) << "turn " << turn;
    // Parked again each turn, the damaged cruiser stands at its home cell only if this turn's call
    // brought it: false on turns 1 to 3, true on turn 4.
    EXPECT_EQ(damaged.x == damaged.homeX, turn >= 4) << "turn " << turn;
  }
  EXPECT_EQ(damaged.hp, fullHp);
}

TEST_F(ReinforceTest, ALeavingShipDoesNotArrive) {
  data.turn = 1;
  data.units[PENSACOLA].status = STATUS_LEAVING;
  Reinforce(data, host, SIDE_ALLIED, KIND_CRUISER, 2);
  // Two are wanted but one comes: Pensacola is leaving, and Atlanta does not arrive before turn 2.
  EXPECT_EQ(ShipsOnBoard(), (std::vector<int32_t>{NORTHAMPTON}));
  EXPECT_EQ(data.units[PENSACOLA].status, STATUS_LEAVING);
}

// Which Allied chit rows a ship of each kind can receive.
bool CanHold(int32_t kind, int32_t row) {
  const SupportChit& chit = SUPPORT_CHITS[row];
  return chit.side == SIDE_ALLIED && (chit.unitKind == kind || chit.unitKind == CHIT_ANY_KIND);
}

TEST_F(ReinforceTest, EveryAlliedArrivalRollsTwentyDiceForAtMostOneChit) {
  std::vector<int32_t> rows;
  // The rows are rolled for upwards and then back down, 0 to 9 and 9 to 0, so each row gets two
  // chances and row 9 has them one after the other.
  for (int32_t row = 0; row < 10; ++row) rows.push_back(row);
  for (int32_t row = 9; row >= 0; --row) rows.push_back(row);
  int chitsSeen = 0;
  for (int32_t kind : {KIND_CRUISER, KIND_CARRIER, KIND_BATTLESHIP}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      data.turn = 3;
      ParkShips();
      data.random.srand(seed * 2654435761u);  // spread: near seeds give near first draws
      // The copy predicts the dice. It has to be taken after the seeding and before Reinforce,
      // which moves data.random on.
      CRandom dice = data.random;
      int32_t expected = -1;
      // The die is rolled first in the condition, so each of the twenty rows costs one even after
      // a chit is won. Testing expected or CanHold first would skip rolls, and the generator
      // states compared below would differ.
      for (int32_t row : rows)
        if (PickRandom(dice, 1, 6) >= 5 && expected < 0 && CanHold(kind, row)) expected = row;
      Reinforce(data, host, SIDE_ALLIED, kind, 1);
      ASSERT_EQ(ShipsOnBoard().size(), 1u);
      const Unit& unit = data.units[ShipsOnBoard()[0]];
      EXPECT_EQ(data.random.state(), dice.state()) << "seed " << seed;
      // With 40 rounds per kind the same ships come back again and again, so a chit left over from
      // an earlier round would show here.
      EXPECT_EQ(unit.chits[0], expected) << "kind " << kind << " seed " << seed;
      EXPECT_EQ(unit.chits[1], -1);
      EXPECT_EQ(unit.chitCount, expected < 0 ? 0 : 1);
      chitsSeen += expected >= 0;
    }
  }
  EXPECT_GT(chitsSeen, 0);
  // Three kinds by 40 seeds make 120 arrivals; some must go without a chit, else the loop would
  // not cover that outcome.
  EXPECT_LT(chitsSeen, 120);
}

TEST_F(ReinforceTest, TheJapaneseCallBringsEveryChosenShipWhateverKindAndCount) {
  data.turn = 1;
  for (int32_t unit : {AKAGI, HIEI, FURUTAKA}) {
    data.units[unit].participating = 1;
    data.units[unit].strikeCount = 2;
    data.units[unit].control = CONTROL_ACTED;
  }
  // This one is chosen as well, but it is leaving and so must stay parked.
  data.units[24].participating = 1;
  data.units[24].status = STATUS_LEAVING;
  // Cruisers and a count of 0 are asked for, yet a carrier, a battleship and a cruiser come: the
  // participating flag picks them.
  Reinforce(data, host, SIDE_JAPAN, KIND_CRUISER, 0);
  EXPECT_EQ(ShipsOnBoard(), (std::vector<int32_t>{AKAGI, HIEI, FURUTAKA}));
  EXPECT_EQ(host.log, (std::vector<std::string>{Arrival(AKAGI, "日本軍増援"_sj), Arrival(HIEI, "日本軍増援"_sj),
                                                Arrival(FURUTAKA, "日本軍増援"_sj)}));
  for (int32_t unit : {AKAGI, HIEI, FURUTAKA}) {
    EXPECT_EQ(data.units[unit].control, CONTROL_PLAYER);
    EXPECT_EQ(data.units[unit].strikeCount, 0);
  }
}

TEST_F(ReinforceTest, ABaseIsRefittedBeforeTheTurnsBattles) {
  data.turn = 1;
  int32_t fullHp = data.units[SAMOA].hp;
  data.units[SAMOA].hp = 1;
  Reinforce(data, host, SIDE_ALLIED, KIND_CRUISER, 4);
  EXPECT_EQ(data.units[SAMOA].hp, fullHp);
}

class TalksReinforceTest : public ReinforceTest {
 protected:
  void SetUp() override {
    // The base fixture has to run first: it starts a new game, which would set the peace status
    // back.
    ReinforceTest::SetUp();
    data.campaign.peaceStatus = PEACE_ACCEPTED;
    data.turn = 3;
  }
};

TEST_F(TalksReinforceTest, LoyalShipsSortieAtTheirSecondEntryCellAsTheSuppressionForce) {
  data.units[HIEI].camp = CAMP_REBEL;
  data.units[HIEI].hp = 0;  // refitted first, but a rebel stays out of this call
  data.units[24].chits = {1, 4};
  data.units[24].chitCount = 2;
  data.units[NORTH_CAROLINA].chits = {7, -1};
  data.units[NORTH_CAROLINA].chitCount = 1;
  Reinforce(data, host, SIDE_JAPAN, KIND_BATTLESHIP, 1);
  // One battleship was asked for and four come, the loyal ones that have arrived by turn 3. Hiei,
  // index 23, is a rebel and stays parked.
  EXPECT_EQ(ShipsOnBoard(), (std::vector<int32_t>{24, 25, 26, 27}));  // Yamato and Musashi arrive later
  const Unit& kongo = data.units[24];
  EXPECT_EQ(kongo.x, kongo.altHomeX);
  EXPECT_EQ(kongo.y, kongo.altHomeY);
  EXPECT_EQ(kongo.chitCount, 0);
  EXPECT_EQ(data.units[NORTH_CAROLINA].chits, (std::array<int32_t, 2>{-1, -1}));  // every ship's chits go
  EXPECT_GT(data.units[HIEI].hp, 0);
  EXPECT_EQ(host.log.size(), 4u);
  EXPECT_EQ(host.log[0], std::string("message |") + "日本軍討伐軍"_sj + "|" + UnitName(kongo) + "が鎮圧作戦に参加します"_sj);
}

TEST_F(TalksReinforceTest, ARebelCarriesItsMarkOncePerSortie) {
  data.turn = 8;
  Unit& musashi = data.units[MUSASHI];
  musashi.camp = CAMP_REBEL;
  data.units[YAMATO].camp = CAMP_JAPAN;
  for (int32_t turn = 8; turn <= 9; ++turn) {
    data.turn = turn;
    ParkShips();
    Reinforce(data, host, CAMP_REBEL, KIND_BATTLESHIP, 1);
    EXPECT_EQ(musashi.x, musashi.homeX);
    EXPECT_EQ(musashi.control, CONTROL_CPU);
    EXPECT_EQ(musashi.camp, CAMP_REBEL);
  }
  // Each sortie adds the mark after its message is written, so the first message has the bare
  // name, the second has one mark, and the name ends up with two.
  EXPECT_EQ(UnitName(musashi), std::string("武蔵（叛乱軍）（叛乱軍）"_sj));
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          std::string("message |") + "叛乱軍決起"_sj + "|" + "武蔵が叛乱軍として決起しました。"_sj,
                          std::string("message |") + "叛乱軍決起"_sj + "|" + "武蔵（叛乱軍）が叛乱軍として決起しました。"_sj}));
  EXPECT_EQ(data.units[YAMATO].x, PARK_JAPAN);
}

TEST_F(TalksReinforceTest, TheRebelMarkNeverRunsPastTheNameField) {
  Unit& rebel = data.units[FURUTAKA];
  rebel.camp = CAMP_REBEL;
  std::memset(rebel.name.data(), 'A', 95);
  rebel.name[95] = '\0';
  for (int sortie = 0; sortie < 3; ++sortie) Reinforce(data, host, CAMP_REBEL, KIND_CRUISER, 1);
  std::string name = UnitName(rebel);
  EXPECT_EQ(name, std::string(95, 'A'));  // 95 + 10 bytes would leave no room for the NUL
  // Cut to 93 bytes the name has room: the mark is 5 characters of 2 bytes, 93 + 10 = 103, and the
  // terminator goes to index 103.
  rebel.name[93] = '\0';
  Reinforce(data, host, CAMP_REBEL, KIND_CRUISER, 1);
  EXPECT_EQ(UnitName(rebel), std::string(93, 'A') + "（叛乱軍）"_sj);
  EXPECT_EQ(rebel.name[103], '\0');
}

TEST_F(TalksReinforceTest, NoNormalArrivalsDuringTheTalks) {
  data.units[AKAGI].participating = 1;
  Reinforce(data, host, SIDE_ALLIED, KIND_CRUISER, 4);
  Reinforce(data, host, SIDE_JAPAN, KIND_CRUISER, 4);  // the suppression force, not the chosen carrier
  EXPECT_EQ(data.units[AKAGI].x, PARK_JAPAN);
  EXPECT_EQ(data.units[PENSACOLA].x, PARK_ALLIED);
}

}  // namespace
