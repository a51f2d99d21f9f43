/*
 * Plays out one battle between two units over many calls: ResolveBattleV1 turns them to face each
 * other, waits, fights and then faces them home, returning FINISHED on the last call. The step,
 * the tick count and the indices of both units live in data.battle between calls. The fight
 * itself, with its messages and films, falls within a single call, the defender acting before the
 * attacker. AbandonBattleV1 uses the stored indices to undo a battle left halfway.
 */
#include "battle_v1.h"

#include "game/battle_facing.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/movies.h"
#include "game/names.h"
#include "game/strike_outcome.h"
#include "game/turn_steps.h"
#include "strikes_v1.h"

namespace first_edition {

using namespace game;

namespace {

// The count is raised before it is tested, so with 30 the first 30 pausing calls return early and
// the 31st moves on to the fight.
constexpr int32_t PAUSE_TICKS = 30;
constexpr int32_t SURPRISE_ROLL = 3;  // a die of 1 to 3 succeeds
constexpr int32_t DIVE_BOMB_FIRST_TURN = 3;

bool IsShip(const Unit& unit) { return unit.kind == KIND_CRUISER || unit.kind == KIND_BATTLESHIP; }
bool FliesStrikes(const Unit& unit) { return unit.kind == KIND_BASE || unit.kind == KIND_CARRIER; }
bool Succeeds(GameData& data) { return Die(data) <= SURPRISE_ROLL; }

Movie AirStrikeMovie(const Unit& striker) {
  return striker.kind == KIND_CARRIER ? MOVIE_CARRIER_STRIKE : MOVIE_BASE_STRIKE;
}

void AnnounceAirStrike(GameData& data, Host& host, const Unit& striker, MessageOwner owner) {
  host.ShowMessage(Named("%sの航空攻撃が開始されます。"_sj, striker).c_str(), "航空攻撃"_sj, MessageButtons::Ok,
                   owner);
  PlayMovie(data, host, AirStrikeMovie(striker));
}

void AnnounceGunnery(GameData& data, Host& host, const Unit& firer) {
  Tell(host, Named("%sの砲撃戦が開始されます。"_sj, firer), "砲撃"_sj);
  PlayMovie(data, host, MOVIE_GUNNERY);
}

std::string SurpriseCaption(const Unit& attacker) { return FormatText("%s奇襲"_sj, SideNameOf(attacker)); }

// A base or carrier with aircraft strikes first, unless an Allied dive-bomb
// surprise or a ship's night movement comes before it.
void DefenderAirStrike(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  bool surprise = false;
  if (attacker.control == CONTROL_CPU && data.turn >= DIVE_BOMB_FIRST_TURN &&
      data.diveBombAttempts < DIVE_BOMB_ATTEMPTS) {
    // The attempt is counted whether or not the die succeeds, and even if the night movement below
    // then decides the matter.
    surprise = Succeeds(data);
    ++data.diveBombAttempts;
  }
  // The die is rolled only for a ship attacking a base, and success skips the defender's strike
  // altogether.
  if (IsShip(attacker) && defender.kind == KIND_BASE && Succeeds(data)) {
    Tell(host, Named("%sが夜間移動に成功しました。"_sj, attacker), "夜間移動"_sj);
    return;
  }
  if (surprise) {
    Tell(host, "敵機直上、急降下する。"_sj, SurpriseCaption(attacker));
    PlayMovie(data, host, AirStrikeMovie(defender));
    return;
  }
  AnnounceAirStrike(data, host, defender, MessageOwner::MainWindow);
  // The target comes before the striker in this call, so here the attacker is the one bombed.
  ResolveAirStrikeV1(data, host, attacker, defender);
}

// A cruiser or battleship fires first, unless a gun surprise comes before it:
// the player's, offered while he has none in hand, or the Allies', rolled
// while he has.
void DefenderGunnery(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  // The flag passes back and forth: at 0 the player is asked, and using the surprise sets it to 1.
  // Only then can the other side roll for one, and its success sets it back to 0. A refusal or a
  // failed roll leaves it unchanged and the defender fires.
  if (attacker.control == CONTROL_PLAYER && data.gunSurpriseUsed == 0) {
    const int32_t answer =
        host.ShowMessage("砲戦で奇襲を行いますか？"_sj, "砲撃"_sj, MessageButtons::YesNo, MessageOwner::None);
    if (answer == ANSWER_YES) {
      PlayMovie(data, host, MOVIE_GUNNERY);
      data.gunSurpriseUsed = 1;
      Tell(host, Named("%sが奇襲します。"_sj, attacker), SurpriseCaption(attacker));
      return;
    }
  } else if (attacker.control == CONTROL_CPU && data.gunSurpriseUsed != 0 && Succeeds(data)) {
    PlayMovie(data, host, MOVIE_CARRIER_STRIKE);
    data.gunSurpriseUsed = 0;
    Tell(host, Named("%sの奇襲を受けました。"_sj, attacker), SurpriseCaption(attacker));
    return;
  }
  AnnounceGunnery(data, host, defender);
  ResolveGunneryV1(data, host, attacker, defender);
}

void DefenderTurn(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  // A base or carrier without aircraft does nothing in defence; it does not fall back on gunfire.
  if (FliesStrikes(defender)) {
    if (defender.aircraft > 0) DefenderAirStrike(data, host, attacker, defender);
  } else {
    DefenderGunnery(data, host, attacker, defender);
  }
}

// Whatever the defender did to it, the attacker strikes: by air with aircraft
// from a base or carrier, by gunfire from anything other than a carrier.
void AttackerTurn(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  // Aircraft are counted after the defender's turn. An attacking carrier bombed down to half its
  // hpMax, say 50 of 100, has lost them all and makes no strike, while a base without aircraft
  // still fires its guns.
  if (FliesStrikes(attacker) && attacker.aircraft > 0) {
    AnnounceAirStrike(data, host, attacker, MessageOwner::None);
    ResolveAirStrikeV1(data, host, defender, attacker);
  } else if (attacker.kind != KIND_CARRIER) {
    AnnounceGunnery(data, host, attacker);
    ResolveGunneryV1(data, host, defender, attacker);
  }
}

// A base's return turn is the current one; a ship sent away is parked.
void SettleReturn(const GameData& data, Unit& unit) {
  if (unit.kind == KIND_BASE) {
    // This overwrites any delay set during the fight, so a base is never parked here.
    unit.returnTurn = data.turn;
  } else if (unit.returnTurn > data.turn) {
    ParkOffBoard(unit);
  }
}

void Resolve(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  // Set before the exchange, so that a status given during it is not overwritten.
  attacker.status = STATUS_ACTIVE;
  defender.status = STATUS_ACTIVE;
  DefenderTurn(data, host, attacker, defender);
  AttackerTurn(data, host, attacker, defender);
  SettleReturn(data, attacker);
  SettleReturn(data, defender);
}

}  // namespace

Progress ResolveBattleV1(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  BattleState& battle = data.battle;
  ++battle.battleTicks;
  switch (battle.battleStep) {
    case BATTLE_FACE:
      for (Unit* unit : {&attacker, &defender})
        if (unit->kind != KIND_BASE) unit->status = STATUS_IN_BATTLE;
      FaceEachOtherOnBoard(attacker, defender);
      // Both references must be elements of data.units, since the index is their distance from its
      // start.
      battle.battleAttacker = static_cast<int32_t>(&attacker - data.units.data());
      battle.battleDefender = static_cast<int32_t>(&defender - data.units.data());
      battle.battleStep = BATTLE_PAUSE;
      battle.battleTicks = 0;
      return GOING_ON;
    case BATTLE_PAUSE:
      if (battle.battleTicks <= PAUSE_TICKS) return GOING_ON;
      battle.battleStep = BATTLE_RESOLVE;
      battle.battleTicks = 0;
      return GOING_ON;
    case BATTLE_RESOLVE:
      Resolve(data, host, attacker, defender);
      battle.battleStep = BATTLE_FINISH;
      return GOING_ON;
    case BATTLE_FINISH:
      FaceHome(attacker);
      FaceHome(defender);
      battle.battleStep = BATTLE_FACE;
      battle.battleTicks = 0;
      return FINISHED;
    default:
      // An unknown step starts over without a fight; the next call faces the units.
      battle.battleStep = BATTLE_FACE;
      battle.battleTicks = 0;
      return GOING_ON;
  }
}

void AbandonBattleV1(GameData& data) {
  BattleState& battle = data.battle;
  // In this step no battle is under way, and the stored indices may belong to an earlier one.
  if (battle.battleStep == BATTLE_FACE) return;
  for (int32_t index : {battle.battleAttacker, battle.battleDefender}) {
    if (!IsUnitIndex(data, index)) continue;
    Unit& unit = data.units[index];
    // Only the battle mark is cleared; a status the fight has already settled stays.
    if (unit.status == STATUS_IN_BATTLE) unit.status = STATUS_ACTIVE;
    FaceHome(unit);
  }
  battle.battleStep = BATTLE_FACE;
  battle.battleTicks = 0;
}

}  // namespace first_edition
