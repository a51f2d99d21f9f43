// The fleet organisation of a turn start: supply points, the chit draw, handing chits out, the requisition.
#include "game/fleet_organisation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/cp932_literal.h"
#include "game/new_game.h"
#include "game/support_chits.h"
#include "support/scripted_host.h"

namespace {

using namespace game;

// These numbers are both indexes into data.units and the values found in the dialog's unit lists.
constexpr int32_t AKAGI = 19;    // carrier, cost 5
constexpr int32_t HIEI = 23;     // battleship, cost 5
constexpr int32_t ISE = 25;      // battleship, cost 7
constexpr int32_t FURUTAKA = 30; // cruiser, cost 2
constexpr int32_t JUNYO = 22;    // carrier arriving on turn 4

// The dialog works directly on data, so the tests change units and points through data before
// opening it and read the results there afterwards. Each test starts from a new game at turn 1.
class FleetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ScriptedHost host;
    StartNewGame(data, host);
    data.turn = 1;
  }
  // Turns a unit or chit number into its row in a list. The lists are sorted by name and shift
  // when entries come or go, so rows should be looked up again after such a change. A chit that is
  // there twice gives its first row, a missing one NO_SELECTION.
  int32_t Row(const std::vector<int32_t>& units, int32_t unit) {
    auto it = std::find(units.begin(), units.end(), unit);
    return it == units.end() ? NO_SELECTION : static_cast<int32_t>(it - units.begin());
  }
  bool TakeIn(FleetOrganisation& fleet, int32_t unit) {
    return fleet.TakeIntoOperation(Row(fleet.WaitingUnits(), unit));
  }
  int32_t ShipRow(FleetOrganisation& fleet, int32_t unit) { return Row(fleet.OperationUnits(), unit); }
  int32_t ChitRow(FleetOrganisation& fleet, int32_t chit) { return Row(fleet.ChitRows(), chit); }
  // Draws with plenty of points until the chit list holds every wanted row.
  void DrawUntil(FleetOrganisation& fleet, std::vector<int32_t> wanted) {
    // Lends the draw 40 points and puts the old amount back at the end, so filling the chit list
    // does not disturb a test's own sums. Ships must be taken in beforehand, because deciding the
    // ships empties the waiting list. If 50 presses are not enough nothing fails here, and the
    // caller's later lookup gives NO_SELECTION.
    int32_t saved = data.supplyPoints[0];
    data.supplyPoints[0] = 40;
    for (int press = 0; press < 50; ++press) {
      std::vector<int32_t> rows = fleet.ChitRows();
      // Compares how often each number occurs and not just whether it does: for {0, 0, 3, 4, 4} a
      // list with a single 0 is not enough.
      bool all = std::all_of(wanted.begin(), wanted.end(), [&](int32_t w) {
        return std::count(rows.begin(), rows.end(), w) >= std::count(wanted.begin(), wanted.end(), w);
      });
      if (all) break;
      fleet.DecideShips();
    }
    data.supplyPoints[0] = saved;
  }
  GameData data;
};

TEST_F(FleetTest, OpeningListsTheJapaneseShipsWhoseTurnHasComeInByteOrder) {
  // These leftovers from an earlier turn are set before the dialog is built, because its
  // constructor is what clears them.
  data.units[AKAGI].chits = {0, 3};
  data.units[AKAGI].chitCount = 2;
  data.units[HIEI].status = STATUS_LEAVING;
  data.units[0].participating = 1;
  FleetOrganisation fleet(data);

  std::vector<int32_t> waiting = fleet.WaitingUnits();
  std::vector<int32_t> expected = {19, 20, 21, 24, 25, 26, 27, 30, 31, 32, 33, 34};  // not 22, 23, 28, 29
  // The dialog orders by name, not by number, so the members are compared on a sorted copy and the
  // order is checked on the names themselves.
  std::vector<int32_t> sorted = waiting;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, expected);
  EXPECT_TRUE(std::is_sorted(fleet.WaitingList().begin(), fleet.WaitingList().end()));
  EXPECT_TRUE(fleet.OperationList().empty());
  EXPECT_EQ(data.units[AKAGI].chitCount, 0);
  EXPECT_EQ(data.units[AKAGI].chits, (std::array<int32_t, 2>{-1, -1}));
  // The clearing reaches beyond the listed ships: unit 0 is not in the waiting list and still
  // loses its mark.
  EXPECT_EQ(data.units[0].participating, 0);
  EXPECT_EQ(fleet.SupplyText(), std::string("補給ポイント　15"_sj));
  EXPECT_EQ(fleet.ShipNameText(), "");
}

TEST_F(FleetTest, ShipsArePaidForWhileThePointsAreAboveZero) {
  FleetOrganisation fleet(data);
  EXPECT_TRUE(TakeIn(fleet, ISE));  // 15 - 7
  EXPECT_TRUE(TakeIn(fleet, FURUTAKA));  // 6
  EXPECT_EQ(fleet.SupplyPoints(), 6);
  EXPECT_EQ(data.units[ISE].participating, 1);
  EXPECT_EQ(fleet.OperationUnits(), (std::vector<int32_t>{ISE, FURUTAKA}));  // byte order of their names
  EXPECT_EQ(fleet.SupplyText(), std::string("補給ポイント　6"_sj));

  EXPECT_TRUE(fleet.SendBackToWaiting(ShipRow(fleet, ISE)));
  // Sending a ship back refunds its full cost, 6 + 7 = 13.
  EXPECT_EQ(fleet.SupplyPoints(), 13);
  EXPECT_EQ(data.units[ISE].participating, 0);
  EXPECT_EQ(Row(fleet.WaitingUnits(), ISE) != NO_SELECTION, true);

  // A ship dearer than what is left still comes in; then the points are negative
  // and nothing moves either way until a requisition lifts them above 0.
  EXPECT_TRUE(TakeIn(fleet, ISE));   // 6
  EXPECT_TRUE(TakeIn(fleet, AKAGI)); // 1
  EXPECT_TRUE(TakeIn(fleet, HIEI));  // -4
  EXPECT_EQ(data.supplyPoints[0], -4);
  EXPECT_FALSE(TakeIn(fleet, 24));
  // Refused even though the refund would raise the points; at -4 a requisition is the only way
  // out.
  EXPECT_FALSE(fleet.SendBackToWaiting(ShipRow(fleet, HIEI)));
  EXPECT_TRUE(fleet.ForcedRequisition());  // 11
  EXPECT_TRUE(fleet.SendBackToWaiting(ShipRow(fleet, HIEI)));
  // The requisition brings -4 to 11, and the refund of 5 for Hiei then gives 16.
  EXPECT_EQ(fleet.SupplyPoints(), 16);
  // A missing selection and a row past the end are refused while there are points to spend, so the
  // row itself is the reason.
  EXPECT_FALSE(fleet.TakeIntoOperation(NO_SELECTION));
  EXPECT_FALSE(fleet.SendBackToWaiting(99));
}

// Marks the limit: 1 point was enough to take in a ship costing 5, while 0 is not enough for one
// costing 2.
TEST_F(FleetTest, AtExactlyZeroPointsNothingMoves) {
  data.supplyPoints[0] = 0;
  FleetOrganisation fleet(data);
  EXPECT_FALSE(TakeIn(fleet, FURUTAKA));
  EXPECT_TRUE(fleet.OperationList().empty());
}

TEST_F(FleetTest, ATurnOutsideTheSupplyTableHasNoPoints) {
  // The table covers turns 1 to 20, so 0 and 21 lie just outside either end.
  for (int32_t turn : {0, 21, -1}) {
    data.turn = turn;
    // Read before the attempt, since a refused requisition must not cost victory points.
    int32_t vp = data.vpJapan;
    FleetOrganisation fleet(data);
    EXPECT_EQ(fleet.SupplyPoints(), 0);
    EXPECT_FALSE(fleet.ForcedRequisition());
    EXPECT_EQ(data.vpJapan, vp);
    // An unchanged generator state shows that no die was rolled at all, which is stronger than
    // finding no chit drawn.
    uint32_t state = data.random.state();
    fleet.DecideShips();
    EXPECT_EQ(data.random.state(), state);
  }
  // The full table is compared to show that none of the out-of-range turns wrote into a
  // neighbouring entry.
  EXPECT_EQ(data.supplyPoints, (std::array<int32_t, SUPPLY_TURNS>{15, 30, 20, 20, 20, 20, 20, 20, 20, 20,
                                                                   10, 20, 20, 20, 20, 20, 20, 20, 20, 20}));
  data.turn = 11;
  // Turn 11 reads index 10, the one entry of 10, so an index off by one would give 20.
  EXPECT_EQ(FleetOrganisation(data).SupplyPoints(), 10);
}

TEST_F(FleetTest, RequisitionAddsFifteenPointsForTwentyVictoryPointsAgainAndAgain) {
  data.turn = 3;
  data.vpJapan = 30;
  FleetOrganisation fleet(data);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(fleet.ForcedRequisition());
  // Turn 3 is index 2: 20 + 3 * 15 = 65. The victory points go from 30 to 30 - 3 * 20 = -30, as
  // neither a floor nor a count limits the requisition.
  EXPECT_EQ(data.supplyPoints[2], 65);
  EXPECT_EQ(data.vpJapan, -30);
  EXPECT_EQ(fleet.SupplyText(), std::string("補給ポイント　65"_sj));
}

// The draw modelled on a copy of the generator: rows 9..0 then 0..9, a die per
// row while at least 2 points are left, a Japanese row drawn on 4 or more.
std::vector<int32_t> ModelDraw(CRandom random, int32_t points, int32_t& dice) {
  // The generator comes in by value, so modelling the draw does not advance the real one. The
  // number of dice is handed back so that the caller can advance a second copy by the same amount.
  std::vector<int32_t> drawn;
  dice = 0;
  std::vector<int32_t> order;
  for (int32_t row = 9; row >= 0; --row) order.push_back(row);
  for (int32_t row = 0; row <= 9; ++row) order.push_back(row);
  // Each row comes up twice, so one press can draw the same chit twice and rolls at most 20 dice.
  for (int32_t row : order) {
    if (points < 2) continue;
    ++dice;
    // The die has to be rolled before the side is checked. An Allied row uses up a random number
    // too, and swapping the two conditions would shift every later roll.
    if (PickRandom(random, 1, 6) >= 4 && SUPPORT_CHITS[row].side == SIDE_JAPAN) {
      drawn.push_back(row);
      // Only a drawn chit costs points. With 5 points the second chit leaves 1, and the remaining
      // rows pass without a die.
      points -= 2;
    }
  }
  return drawn;
}

TEST_F(FleetTest, TheChitDrawSpendsACopyOfThePointsAndRollsPerRow) {
  for (uint32_t seed : {1u, 7u, 12345u, 99u}) {
    for (int32_t points : {1, 2, 5, 30}) {
      data.random.srand(seed * 2654435761u);  // spread: near seeds give near first draws
      data.supplyPoints[0] = points;
      FleetOrganisation fleet(data);
      int32_t dice = 0;
      // Has to run before the real draw, which moves the generator on.
      std::vector<int32_t> expected = ModelDraw(data.random, points, dice);
      CRandom after = data.random;
      // One generator call per die, so a draw that rolls once too often or too seldom ends in a
      // different state even if the chits happen to match.
      for (int i = 0; i < dice; ++i) after.rand();

      fleet.DecideShips();
      std::vector<int32_t> rows = fleet.ChitRows();
      // The dialog keeps its chits in order of title, so both lists are put in number order before
      // comparing.
      std::sort(rows.begin(), rows.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(rows, expected) << "seed " << seed << " points " << points;
      EXPECT_EQ(data.random.state(), after.state());
      // The draw spends only its own copy, so the player's points are the same before and after.
      EXPECT_EQ(data.supplyPoints[0], points);
      EXPECT_TRUE(fleet.WaitingList().empty());
      EXPECT_TRUE(std::is_sorted(fleet.ChitList().begin(), fleet.ChitList().end()));
      if (points < 2) {
        EXPECT_EQ(dice, 0);
      }
    }
  }
}

TEST_F(FleetTest, EveryPressDrawsAgainAndChitsMayRepeat) {
  // 40 points pay for 20 chits, as many as there are dice in a press, so no press is cut short by
  // a lack of points.
  data.supplyPoints[0] = 40;
  FleetOrganisation fleet(data);
  std::size_t before = 0;
  for (int press = 0; press < 6; ++press) {
    fleet.DecideShips();
    // A press may draw nothing, so the list is only required not to shrink.
    EXPECT_GE(fleet.ChitList().size(), before);
    before = fleet.ChitList().size();
  }
  std::vector<int32_t> rows = fleet.ChitRows();
  for (int32_t row : rows) EXPECT_EQ(SUPPORT_CHITS[row].side, SIDE_JAPAN);
  std::sort(rows.begin(), rows.end());
  EXPECT_NE(std::adjacent_find(rows.begin(), rows.end()), rows.end());  // some chit stands twice
}

TEST_F(FleetTest, ChitsGoOnlyToShipsOfTheirKindTwoAtMostAndComeBackLastFirst) {
  FleetOrganisation fleet(data);
  TakeIn(fleet, AKAGI);
  TakeIn(fleet, HIEI);
  DrawUntil(fleet, {0, 0, 3, 4, 4});  // two out-range strikes (carrier), a scout (carrier), two "any"
  // The ship rows can be kept for the rest of the test because no ship enters or leaves the
  // operation from here on. The chit rows change with every chit handed out and are looked up each
  // time.
  int32_t akagi = ShipRow(fleet, AKAGI), hiei = ShipRow(fleet, HIEI);

  EXPECT_FALSE(fleet.GiveChit(hiei, ChitRow(fleet, 0)));  // a carrier chit on a battleship
  EXPECT_TRUE(fleet.GiveChit(hiei, ChitRow(fleet, 4)));   // any ship
  EXPECT_TRUE(fleet.GiveChit(akagi, ChitRow(fleet, 0)));
  EXPECT_TRUE(fleet.GiveChit(akagi, ChitRow(fleet, 3)));
  EXPECT_EQ(fleet.ShipNameText(), std::string("赤城・加賀"_sj));
  EXPECT_EQ(fleet.FirstChitText(), SUPPORT_CHITS[0].title);
  EXPECT_EQ(fleet.SecondChitText(), SUPPORT_CHITS[3].title);
  std::size_t left = fleet.ChitList().size();
  // The second chit 0 is still in the list and fits a carrier, so only the two full slots can be
  // the reason for refusing it.
  EXPECT_FALSE(fleet.GiveChit(akagi, ChitRow(fleet, 0)));  // a third
  EXPECT_EQ(fleet.ChitList().size(), left);
  EXPECT_FALSE(fleet.GiveChit(akagi, NO_SELECTION));

  EXPECT_TRUE(fleet.TakeBackChit(akagi));  // the scout comes back first
  EXPECT_EQ(data.units[AKAGI].chits, (std::array<int32_t, 2>{0, -1}));
  EXPECT_EQ(data.units[AKAGI].chitCount, 1);
  EXPECT_EQ(fleet.ChitList().size(), left + 1);
  // Fills the slot just freed and leaves the first chit where it is.
  EXPECT_TRUE(fleet.GiveChit(akagi, ChitRow(fleet, 4)));
  EXPECT_EQ(data.units[AKAGI].chits, (std::array<int32_t, 2>{0, 4}));

  EXPECT_TRUE(fleet.TakeBackChit(akagi));
  EXPECT_TRUE(fleet.TakeBackChit(akagi));
  // With both slots empty there is nothing to return, and the call says so.
  EXPECT_FALSE(fleet.TakeBackChit(akagi));
  EXPECT_TRUE(fleet.ShowShipChits(akagi));
  EXPECT_EQ(fleet.FirstChitText(), "");
  EXPECT_EQ(fleet.SecondChitText(), "");
}

// Taking a ship in, showing its chits or sending it back makes it the remembered ship, which then
// stands in for a missing selection. The memory outlives the dialog object, so the next turn's
// dialog still finds it.
TEST_F(FleetTest, WithoutASelectedShipTheLastShipReadIsUsedEvenInALaterDialog) {
  {
    FleetOrganisation fleet(data);
    TakeIn(fleet, FURUTAKA);
    TakeIn(fleet, AKAGI);  // the last entry read
    DrawUntil(fleet, {4, 4, 2});
    // Chit 2 is in the list, so the refusal shows that Akagi, taken in last, is the ship meant.
    EXPECT_FALSE(fleet.GiveChit(NO_SELECTION, ChitRow(fleet, 2)));  // a cruiser chit; the carrier is meant
    EXPECT_TRUE(fleet.GiveChit(NO_SELECTION, ChitRow(fleet, 4)));
    EXPECT_EQ(data.units[AKAGI].chits[0], 4);
    // Showing a ship is enough to switch the memory to it, without any chit changing hands.
    EXPECT_TRUE(fleet.ShowShipChits(ShipRow(fleet, FURUTAKA)));
    EXPECT_TRUE(fleet.GiveChit(NO_SELECTION, ChitRow(fleet, 2)));  // now the cruiser
    EXPECT_EQ(data.units[FURUTAKA].chits[0], 2);
    // A ship sent back to waiting is remembered but gets no chit.
    EXPECT_TRUE(fleet.SendBackToWaiting(ShipRow(fleet, FURUTAKA)));
    EXPECT_FALSE(fleet.GiveChit(NO_SELECTION, ChitRow(fleet, 4)));
    EXPECT_EQ(data.units[FURUTAKA].chits, (std::array<int32_t, 2>{2, -1}));  // kept on it
    // Taking back still works for a ship that has left the operation, while giving does not.
    EXPECT_TRUE(fleet.TakeBackChit(NO_SELECTION));
    fleet.Finish();
    EXPECT_TRUE(fleet.Finished());
  }
  data.turn = 2;
  FleetOrganisation next(data);
  EXPECT_TRUE(next.ShowShipChits(NO_SELECTION));
  // No ship was selected in this dialog, so the name can only come from the one before.
  EXPECT_EQ(next.ShipNameText(), std::string("古鷹級重巡洋艦"_sj));
}

TEST_F(FleetTest, NothingIsRememberedBeforeTheFirstRead) {
  FleetOrganisation fleet(data);
  // Makes sure a chit for any ship is there, so that the refusals below come from the missing ship
  // and not from an empty list.
  DrawUntil(fleet, {4});
  EXPECT_FALSE(fleet.ShowShipChits(NO_SELECTION));
  EXPECT_FALSE(fleet.GiveChit(NO_SELECTION, ChitRow(fleet, 4)));
  EXPECT_FALSE(fleet.TakeBackChit(NO_SELECTION));
  EXPECT_EQ(fleet.ShipNameText(), "");
}

TEST_F(FleetTest, AShipArrivingLaterIsNotListedUntilItsTurn) {
  data.turn = 4;
  FleetOrganisation fleet(data);
  // The same carrier is absent from the list at turn 1, so the turn number alone brings it in.
  EXPECT_NE(Row(fleet.WaitingUnits(), JUNYO), NO_SELECTION);
  EXPECT_EQ(fleet.SupplyPoints(), 20);
}

}  // namespace
