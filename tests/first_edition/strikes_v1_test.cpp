// The first edition's gunnery and air strike, with fixed dice.
#include <gtest/gtest.h>

#include <algorithm>

#include "first_edition/strikes_v1.h"
#include "fixture_v1.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/battle_fixture.h"
#include "game/unit_stats.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace first_edition;
using namespace fixture_v1;
using battle_fixture::Message;
using battle_fixture::SeedDice;
using testing_support::ScriptedHost;

bool Has(const ScriptedHost& host, const std::string& line) {
  return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
}

class StrikesV1Test : public ::testing::Test {
 protected:
  GameData data = NewGameV1();
  ScriptedHost host;
};

TEST_F(StrikesV1Test, GunneryHitsWhenTheDieReachesTheGunneryValue) {
  struct Case {
    int32_t gunnery, die;
    bool hits;
  };
  for (const Case c : {Case{1, 1, true}, Case{2, 1, false}, Case{2, 2, true}, Case{7, 6, false}}) {
    SCOPED_TRACE(c.gunnery * 10 + c.die);
    data = NewGameV1();
    host = ScriptedHost{};
    Unit& firer = Place(data, FURUTAKA, 5, 5);
    Unit& target = Place(data, NORTH_CAROLINA, 5, 6);
    firer.gunnery = c.gunnery;
    SeedDice(data, {c.die, 1});
    ResolveGunneryV1(data, host, target, firer);
    EXPECT_EQ(target.hp, c.hits ? 100 : 150);
    EXPECT_EQ(Has(host, Message("日本軍砲撃命中"_sj, "古鷹級重巡洋艦の砲撃は命中しました"_sj)), c.hits);
    EXPECT_EQ(Has(host, Message("日本軍砲撃失敗"_sj, "古鷹級重巡洋艦の砲撃ははずれました"_sj)), !c.hits);
    // Hit or miss, the firer withdraws off the board until the next turn.
    EXPECT_EQ(host.log.back(), Message("撤退"_sj, "古鷹級重巡洋艦が砲撃を行ったので撤退します。"_sj));
    EXPECT_EQ(firer.x, PARK_ALLIED);
    EXPECT_EQ(firer.y, PARK_ALLIED);
    EXPECT_EQ(firer.returnTurn, 2);
    EXPECT_EQ(firer.strikeCount, 0);
  }
}

TEST_F(StrikesV1Test, AFireAddsTwentyAndTheDamageStateScores) {
  Unit& firer = Place(data, NORTH_CAROLINA, 5, 5);
  Unit& target = Place(data, FURUTAKA, 5, 6);  // 30 hp
  firer.gunnery = 1;
  SeedDice(data, {1, 6});
  ResolveGunneryV1(data, host, target, firer);
  EXPECT_EQ(target.hp, 30 - 70);
  EXPECT_TRUE(Has(host, Message("追加損害"_sj, "古鷹級重巡洋艦で大火災。"_sj)));
  EXPECT_TRUE(Has(host, Message("損害確定"_sj, "古鷹級重巡洋艦を撃沈されました。今後ゲームには登場しません。"_sj)));
  EXPECT_EQ(target.returnTurn, 21);
  EXPECT_EQ(data.vpAllied, 1 * 1 + 3 * 1);  // the hit, then the sinking (a heavy cruiser is worth 1)
}

// A value exactly at seven tenths of hpMax counts as damage, also where the
// product in floating point falls just short of it (0.7 x 90, 0.7 x 180).
TEST_F(StrikesV1Test, DamageThresholdsCountAValueExactlyAtThem) {
  struct Case {
    int32_t hpMax, hpAfterHit;
    bool damaged;
  };
  for (const Case c : {Case{90, 64, false}, Case{90, 63, true}, Case{100, 70, true}, Case{180, 126, true},
                       Case{180, 127, false}}) {
    SCOPED_TRACE(c.hpMax * 1000 + c.hpAfterHit);
    data = NewGameV1();
    host = ScriptedHost{};
    Unit& firer = Place(data, NORTH_CAROLINA, 5, 5);
    Unit& target = Place(data, NAGATO, 5, 6);
    firer.gunnery = 1;
    target.hpMax = c.hpMax;
    target.hp = c.hpAfterHit + 50;
    SeedDice(data, {1, 1});
    ResolveGunneryV1(data, host, target, firer);
    EXPECT_EQ(Has(host, Message("損害確定"_sj, "長門・陸奥が中破しました。２ターン後に再登場します。"_sj)), c.damaged);
    EXPECT_EQ(target.returnTurn, c.damaged ? data.turn + 2 : data.turn);
  }
}

// A base that fires because it has no aircraft withdraws off the board too.
TEST_F(StrikesV1Test, ABaseThatFiresWithdrawsAndItsTargetBaseLosesItsSuppression) {
  Unit& base = data.units[WAKE];
  Unit& target = data.units[MIDWAY];
  target.suppressed = 1;
  base.gunnery = 1;
  SeedDice(data, {1, 1});
  ResolveGunneryV1(data, host, target, base);
  EXPECT_EQ(target.hp, 30 - 50);
  EXPECT_EQ(target.suppressed, 1);  // at 0 or less and not suppressed long enough: suppressed again
  EXPECT_EQ(base.x, PARK_ALLIED);

  GameData fresh = NewGameV1();
  Unit& truk = fresh.units[TRUK];
  Unit& hawaii = fresh.units[HAWAII];  // 50 hp
  hawaii.suppressed = 1;
  truk.gunnery = 1;
  hawaii.hp = 60;
  SeedDice(fresh, {1, 1});
  ResolveGunneryV1(fresh, host, hawaii, truk);
  EXPECT_EQ(hawaii.hp, 10);
  EXPECT_EQ(hawaii.suppressed, 0);
}

// A strongpoint falls to the first hit that brings it to 0; a second-class
// port after one turn start suppressed, a first-class port after two.
// Gunnery scores only its hit for a base; the air strike scores the
// suppression (level 1) and the capture (level 3) as well.
TEST_F(StrikesV1Test, BasesAreSuppressedOrCapturedByTheirClass) {
  struct Case {
    int32_t base, suppressTurns;
    bool captured;
  };
  const Case cases[] = {{PALMYRA, 0, true}, {MIDWAY, 0, false}, {MIDWAY, 1, true},
                        {HAWAII, 1, false}, {HAWAII, 2, true}};
  for (const Case& c : cases) {
    for (bool byAir : {false, true}) {
      SCOPED_TRACE(c.base * 100 + c.suppressTurns * 10 + byAir);
      data = NewGameV1();
      host = ScriptedHost{};
      Unit& target = data.units[c.base];
      target.hp = 1;
      target.suppressTurns = c.suppressTurns;
      Unit& striker = Place(data, AKAGI, 2, 5);
      striker.gunnery = 1;
      striker.control = CONTROL_PLAYER;
      const int32_t value = c.base == HAWAII ? 10 : c.base == MIDWAY ? 6 : 3;
      if (byAir) {
        target.aaDice = -1;  // no anti-aircraft dice
        striker.aircraft = 6;
        SeedDice(data, {1, 1, 1, 1, 1, 1});  // six hits: 50 hp
        ResolveAirStrikeV1(data, host, target, striker);
        EXPECT_EQ(data.vpJapan, value * (2 + (c.captured ? 3 : 1)));
      } else {
        SeedDice(data, {1, 1});
        ResolveGunneryV1(data, host, target, striker);
        EXPECT_EQ(data.vpJapan, value * 1);
      }
      EXPECT_EQ(target.control, c.captured ? CONTROL_PLAYER : CONTROL_CPU);
      EXPECT_EQ(target.suppressed, c.captured ? 0 : 1);
      EXPECT_EQ(Has(host, Message("占領"_sj, FormatText("%sを占領しました。"_sj, target.name.data()))), c.captured);
      if (c.captured) {
        EXPECT_EQ(target.hp, target.hpMax);  // restored to its class values
      }
    }
  }
}

// Only a port or strongpoint has a base result: a base of another class (a
// save may hold one) is neither suppressed, nor relieved, nor captured, and
// scores nothing beyond its hit.
TEST_F(StrikesV1Test, ABaseOfAnotherClassHasNoBaseResult) {
  struct Case {
    int32_t unitClass, hp, suppressed;
  };
  for (const Case c : {Case{CLASS_JP_LIGHT_CARRIER, 1, 0}, Case{CLASS_JP_LIGHT_CARRIER, 80, 1},
                       Case{CLASS_JP_HEAVY_CRUISER, 1, 1}}) {
    for (bool byAir : {false, true}) {
      SCOPED_TRACE(c.unitClass * 1000 + c.hp * 10 + byAir);
      data = NewGameV1();
      host = ScriptedHost{};
      Unit& truk = data.units[TRUK];
      truk.unitClass = c.unitClass;
      truk.hp = c.hp;
      truk.suppressed = c.suppressed;
      Unit& striker = Place(data, PENSACOLA, 8, 8);
      striker.gunnery = 1;
      const uint32_t control = truk.control;
      // The points of the hit alone: level 1 for gunnery, 2 for a heavy bombing run.
      GameData hitOnly;
      AwardVictoryPoints(hitOnly, truk, byAir ? 2 : 1);
      if (byAir) {
        truk.aaDice = -1;
        striker.aircraft = 6;
        SeedDice(data, {1, 1, 1, 1, 1, 1});  // six hits: 50 hp
        ResolveAirStrikeV1(data, host, truk, striker);
      } else {
        SeedDice(data, {1, 1});  // a hit, no fire
        ResolveGunneryV1(data, host, truk, striker);
      }
      EXPECT_EQ(data.vpAllied, hitOnly.vpAllied);
      EXPECT_EQ(truk.hp, c.hp - 50);
      EXPECT_EQ(truk.suppressed, c.suppressed);
      EXPECT_EQ(truk.control, control);
      for (const std::string& line : host.log) {
        EXPECT_EQ(line.find("制圧"_sj), std::string::npos) << line;
        EXPECT_EQ(line.find("占領"_sj), std::string::npos) << line;
      }
    }
  }
  // The same hit suppresses a first-class port.
  data = NewGameV1();
  host = ScriptedHost{};
  data.units[TRUK].hp = 1;
  Unit& striker = Place(data, PENSACOLA, 8, 8);
  striker.gunnery = 1;
  SeedDice(data, {1, 1});
  ResolveGunneryV1(data, host, data.units[TRUK], striker);
  EXPECT_EQ(data.units[TRUK].suppressed, 1);
  EXPECT_TRUE(Has(host, Message("制圧"_sj, "トラックを制圧状態にしました。"_sj)));
}

// The patrol flies only over a Japanese base or carrier that has not acted.
TEST_F(StrikesV1Test, CombatAirPatrolMeetsTheStrikeOnlyOverAJapaneseUnitYetToAct) {
  struct Case {
    int32_t target;
    uint32_t control;
    bool patrol;
  };
  for (const Case c : {Case{AKAGI, CONTROL_PLAYER, true}, Case{AKAGI, CONTROL_ACTED, false},
                       Case{WAKE, CONTROL_PLAYER, true}, Case{NAGATO, CONTROL_PLAYER, false},
                       Case{MIDWAY, CONTROL_CPU, false}}) {
    SCOPED_TRACE(c.target * 100 + c.control);
    data = NewGameV1();
    host = ScriptedHost{};
    Unit& target = Place(data, c.target, 5, 5);
    target.control = c.control;
    Unit& striker = Place(data, ENTERPRISE, 5, 7);
    striker.control = CONTROL_CPU;
    ResolveAirStrikeV1(data, host, target, striker);
    const std::string caption = FormatText("%s迎撃"_sj, c.control == CONTROL_CPU ? "連合軍"_sj : "日本軍"_sj);
    EXPECT_EQ(Has(host, Message(caption, FormatText("%s直掩戦闘機隊による迎撃"_sj, target.name.data()))), c.patrol);
  }
}

// A striker that loses its last point drops no bombs and is not counted; the
// side opposing it scores level 1, and only after anti-aircraft fire does a
// ship also lose its next turn. The two texts differ by their closing "。".
TEST_F(StrikesV1Test, AStrikerThatLosesItsLastAircraftEndsItsStrike) {
  {
    Unit& target = Place(data, AKAGI, 5, 5);
    target.control = CONTROL_PLAYER;
    target.aircraft = 6;
    Unit& striker = Place(data, ENTERPRISE, 5, 7);
    striker.aircraft = 1;
    SeedDice(data, {1});
    ResolveAirStrikeV1(data, host, target, striker);
    EXPECT_EQ(striker.aircraft, 0);
    EXPECT_EQ(striker.strikeCount, 0);
    EXPECT_EQ(striker.returnTurn, 1);
    EXPECT_EQ(data.vpJapan, 4);
    EXPECT_EQ(host.log.back(), Message("連合軍撤退"_sj, "エンタープライズ・サラトガは全ての航空機を失いました"_sj));
    EXPECT_EQ(target.hp, 60);
  }
  data = NewGameV1();
  host = ScriptedHost{};
  Unit& target = Place(data, AKAGI, 5, 5);
  target.control = CONTROL_ACTED;  // no patrol
  target.aaDice = 1;
  target.aaHit = 2;
  Unit& striker = Place(data, ENTERPRISE, 5, 7);
  striker.aircraft = 2;
  SeedDice(data, {1, 2});
  ResolveAirStrikeV1(data, host, target, striker);
  EXPECT_TRUE(Has(host, Message("日本軍対空射撃"_sj,
                                "エンタープライズ・サラトガは赤城・加賀による対空射撃で2ポイントの航空機を失いました。"_sj)));
  EXPECT_EQ(host.log.back(), Message("連合軍撤退"_sj, "エンタープライズ・サラトガは全ての航空機を失いました。"_sj));
  EXPECT_EQ(striker.returnTurn, 2);
  EXPECT_EQ(striker.strikeCount, 0);
  EXPECT_EQ(data.vpJapan, 4);
}

TEST_F(StrikesV1Test, TheBombingRunTakesTwentyFortyOrFifty) {
  // The first die is the one anti-aircraft die (a miss), then six bombing dice
  // and, after one to three hits, the secondary explosion's die.
  auto strike = [&](std::initializer_list<int32_t> dice) {
    data = NewGameV1();
    host = ScriptedHost{};
    Unit& target = Place(data, NORTH_CAROLINA, 5, 5);
    target.aaDice = 0;
    Unit& striker = Place(data, AKAGI, 5, 7);
    striker.aircraft = 6;
    SeedDice(data, dice);
    ResolveAirStrikeV1(data, host, target, striker);
    return target.hp;
  };
  EXPECT_EQ(strike({6, 4, 4, 4, 4, 4, 4}), 150);
  EXPECT_TRUE(Has(host, Message("損害"_sj, "ノースカロライナ・ワシントンへの損害は軽微です。"_sj)));
  EXPECT_EQ(data.vpJapan, 0);
  EXPECT_EQ(strike({6, 1, 4, 4, 4, 4, 4, 4}), 130);
  EXPECT_TRUE(Has(host, Message("損害"_sj, "ノースカロライナ・ワシントンへ爆弾が命中しました。"_sj)));
  EXPECT_EQ(data.vpJapan, 3);
  EXPECT_EQ(strike({6, 1, 2, 3, 4, 4, 4, 5}), 110);
  EXPECT_TRUE(Has(host, Message("追加損害"_sj, "ノースカロライナ・ワシントンが誘爆しました。"_sj)));
  EXPECT_EQ(strike({6, 1, 2, 3, 1, 4, 4}), 100);
  EXPECT_TRUE(Has(host, Message("損害"_sj, "ノースカロライナ・ワシントンへ魚雷が命中しました。"_sj)));
  EXPECT_FALSE(Has(host, Message("追加損害"_sj, "ノースカロライナ・ワシントンが誘爆しました。"_sj)));
  // 100 of 150 is moderate damage: level 2 for the torpedoes, then level 1.
  EXPECT_EQ(data.vpJapan, 3 * 2 + 3 * 1);
}

// Every strike past the anti-aircraft fire ends with the target's result,
// one without hits too: a damaged ship gets its damage state again.
TEST_F(StrikesV1Test, AStrikeWithoutHitsStillGivesADamagedShipItsDamageState) {
  Unit& target = Place(data, NORTH_CAROLINA, 5, 5);
  target.hp = 100;
  target.aaDice = -1;
  data.turn = 3;
  Unit& striker = Place(data, AKAGI, 5, 7);
  striker.aircraft = 1;
  SeedDice(data, {6});
  ResolveAirStrikeV1(data, host, target, striker);
  EXPECT_TRUE(Has(host, Message("損害確定"_sj, "ノースカロライナ・ワシントンが中破しました。２ターン後に再登場します。"_sj)));
  EXPECT_EQ(target.returnTurn, 5);
  EXPECT_EQ(data.vpJapan, 3);
}

// At exactly half its hp a carrier loses its aircraft and, at or below 0.7,
// is moderately damaged; the striking ship loses its next turn.
TEST_F(StrikesV1Test, ACarrierAtHalfItsHpLosesItsAircraft) {
  Unit& target = Place(data, AKAGI, 5, 5);  // 60 hp
  target.control = CONTROL_ACTED;
  target.hp = 50;
  target.aaDice = -1;
  Unit& striker = Place(data, ENTERPRISE, 5, 7);
  striker.aircraft = 1;
  SeedDice(data, {1, 4});
  ResolveAirStrikeV1(data, host, target, striker);
  EXPECT_EQ(target.hp, 30);
  EXPECT_EQ(target.aircraft, 0);
  EXPECT_TRUE(Has(host, Message("日本軍撤退"_sj, "損傷により赤城・加賀は全ての艦載機を失いました"_sj)));
  EXPECT_TRUE(Has(host, Message("損害確定"_sj, "赤城・加賀が中破しました。２ターン後に再登場します。"_sj)));
  EXPECT_EQ(striker.returnTurn, 2);
  EXPECT_EQ(target.returnTurn, 3);
}

// A carrier withdraws after its second strike; a base has acted after each
// of its strikes and never takes a base.
TEST_F(StrikesV1Test, StrikesAreCounted) {
  Unit& target = data.units[MIDWAY];
  target.aaDice = -1;
  target.hp = 1;
  Unit& carrier = Place(data, AKAGI, 3, 7);
  carrier.strikeCount = 1;
  carrier.aircraft = 1;
  SeedDice(data, {6});
  ResolveAirStrikeV1(data, host, target, carrier);
  EXPECT_TRUE(Has(host, Message("損害確定"_sj, "赤城・加賀が空襲を2回したので撤退します。"_sj)));
  EXPECT_EQ(carrier.strikeCount, 0);
  EXPECT_EQ(carrier.x, PARK_ALLIED);
  EXPECT_EQ(carrier.returnTurn, 2);

  host = ScriptedHost{};
  Unit& base = data.units[WAKE];
  base.control = CONTROL_PLAYER;
  SeedDice(data, {1, 1, 1, 1, 1, 1, 1, 1});
  ResolveAirStrikeV1(data, host, target, base);
  EXPECT_TRUE(Has(host, Message("基地行動終了"_sj, "ウェークが空襲を行ったので行動済みになります。"_sj)));
  EXPECT_EQ(base.control, CONTROL_ACTED);
  EXPECT_EQ(base.strikeCount, 1);
  EXPECT_EQ(target.hp, 1 - 50);
  EXPECT_EQ(target.control, CONTROL_CPU);  // a base's strike takes no base
  EXPECT_EQ(target.suppressed, 0);
}

// A ship sunk earlier in the battle stays sunk: its own withdrawal after its
// strike does not bring it back next turn.
TEST_F(StrikesV1Test, ASunkShipKeepsItsReturnTurnThroughItsWithdrawal) {
  Unit& firer = Place(data, FURUTAKA, 5, 5);
  firer.hp = -10;
  firer.returnTurn = data.turn + 20;
  Unit& target = Place(data, NORTH_CAROLINA, 5, 6);
  ResolveGunneryV1(data, host, target, firer);
  EXPECT_EQ(firer.returnTurn, 21);

  Unit& carrier = Place(data, AKAGI, 3, 7);
  carrier.returnTurn = data.turn + 20;
  carrier.strikeCount = 1;
  carrier.aircraft = 1;
  target.aaDice = -1;
  ResolveAirStrikeV1(data, host, target, carrier);
  EXPECT_EQ(carrier.returnTurn, 21);
}

}  // namespace
