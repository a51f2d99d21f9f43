#include "battle_sequence.h"

#include <string>

#include "air_strike.h"
#include "battle_facing.h"
#include "chit_checks.h"
#include "cp932_literal.h"
#include "game_state.h"
#include "gunnery.h"
#include "movies.h"
#include "strike_drawing.h"
#include "strike_outcome.h"
#include "turn_steps.h"

namespace game {

namespace {

// The steps of a battle, in the order they run: 0, 2, 7, 4, 9, 3, 8, 5, 10, 6, (11,) 12.
enum BattleStep : int32_t {
  // Zero doubles as the sign that no battle is open: EndBattle returns to it and AbandonBattle
  // does nothing on it.
  STEP_FACE = 0,
  STEP_OPENING = 2,
  STEP_ATTACKER_STRIKE = 3,
  STEP_DEFENDER_LANDS = 4,
  STEP_ATTACKER_LANDS = 5,
  STEP_WHO_LEAVES = 6,
  STEP_DRAW_DEFENDER = 7,
  STEP_DRAW_ATTACKER = 8,
  STEP_PAUSE_AFTER_DEFENDER = 9,
  STEP_PAUSE_AFTER_ATTACKER = 10,
  STEP_LEAVING = 11,
  STEP_END = 12,
};

inline constexpr int32_t PAUSE_TICKS = 8;
inline constexpr int32_t FIRST_GUNNERY_TICKS = 30;
inline constexpr int32_t ANSWERING_GUNNERY_TICKS = 8;
inline constexpr int32_t LEAVING_TICKS = 28;  // the leaving ends on the call after this many
// The rebel fleet sinks when a rebel strike breaks the talks: its return
// turn lies this far ahead, past the last turn of any game.
inline constexpr int32_t REBELS_SUNK_TURNS = 500;

struct StrikePermission {
  bool attacker;
  bool defender;
};

// During peace talks a rebel always strikes, a loyal Japanese unit only
// against a rebel, and an Allied unit never.
StrikePermission MayStrike(const GameData& data, const Unit& attacker, const Unit& defender) {
  if (data.campaign.peaceStatus != PEACE_ACCEPTED) return {true, true};
  auto mayStrike = [](const Unit& striker, const Unit& other) {
    return striker.camp == CAMP_REBEL || (striker.camp == CAMP_JAPAN && other.camp == CAMP_REBEL);
  };
  // While peace is accepted, a rebel attacking an Allied unit gives {true, false}, a loyal
  // Japanese unit attacking a rebel {true, true}, and one attacking an Allied unit {false, false}.
  return {mayStrike(attacker, defender), mayStrike(defender, attacker)};
}

bool IsBase(const Unit& unit) { return unit.kind == KIND_BASE; }
bool IsCarrier(const Unit& unit) { return unit.kind == KIND_CARRIER; }
// A carrier or base without aircraft does not strike at all, because the gunnery branches refuse
// both kinds.
bool CanStrikeFromTheAir(const Unit& unit) { return unit.aircraft > 0 && (IsBase(unit) || IsCarrier(unit)); }

// The striker's camp chooses the film: the Allies' own, or the one of Japan and the rebels.
Movie AirStrikeMovie(const Unit& striker) {
  bool allied = striker.camp == CAMP_ALLIED;
  if (IsCarrier(striker)) return allied ? MOVIE_ALLIED_CARRIER_STRIKE : MOVIE_CARRIER_STRIKE;
  return allied ? MOVIE_ALLIED_BASE_STRIKE : MOVIE_BASE_STRIKE;
}

Movie GunneryMovie(const Unit& firer) { return firer.camp == CAMP_ALLIED ? MOVIE_ALLIED_GUNNERY : MOVIE_GUNNERY; }

void AirStrike(GameData& data, Host& host, Unit& target, Unit& striker, MessageOwner owner) {
  std::string text = Named("%sの航空攻撃が開始されます。"_sj, striker);
  host.ShowMessage(text.c_str(), "航空攻撃"_sj, MessageButtons::Ok, owner);
  PlayMovie(data, host, AirStrikeMovie(striker));
  ResolveAirStrike(data, host, target, striker);
}

void Gunnery(GameData& data, Host& host, Unit& target, Unit& firer) {
  Tell(host, Named("%sの砲撃戦が開始されます。"_sj, firer), "砲撃"_sj);
  PlayMovie(data, host, GunneryMovie(firer));
  ResolveGunnery(data, host, target, firer);
}

// Step 0: both units turn towards each other.
void FaceEachOther(GameData& data, Unit& attacker, Unit& defender) {
  BattleState& battle = data.battle;
  // Kept so that ResolveBattle can notice a call with another pair and AbandonBattle can find
  // these two units again.
  battle.battleAttacker = attacker.index;
  battle.battleDefender = defender.index;
  // A return turn equal to the current turn means staying. Only a value pushed past it during the
  // battle makes DecideWhoLeaves send the ship off, so leftovers from earlier turns must go.
  attacker.returnTurn = defender.returnTurn = data.turn;
  battle.radarIntercept = false;
  for (Unit* unit : {&attacker, &defender})
    if (!IsBase(*unit)) unit->status = STATUS_IN_BATTLE;
  FaceEachOtherOnBoard(attacker, defender);
  battle.battleStep = STEP_OPENING;
  battle.battleTicks = 0;
}

// Step 2: the chit checks, a night move past a base, and the defender's first strike.
void OpenBattle(GameData& data, Host& host, Unit& attacker, Unit& defender, bool defenderMayStrike) {
  BattleState& battle = data.battle;
  attacker.status = defender.status = STATUS_ACTIVE;
  // Cleared first because the drawing steps receive this value even when the defender does not
  // strike; an old one would show a strike that never took place.
  battle.strikeAnimStep = STRIKE_NONE;
  // Handed to the withdrawal and carrier chit checks; a veto holds back only the air strike below,
  // not the gunnery branch.
  bool firstStrikeVetoed = false;
  if (!IsBase(attacker) && !IsBase(defender)) CheckWithdrawalChits(host, attacker, defender, firstStrikeVetoed);
  if (CanStrikeFromTheAir(defender)) {
    if (IsCarrier(defender) && !IsBase(attacker)) CheckCarrierChits(data, host, attacker, defender, firstStrikeVetoed);
    bool nightMove = false;
    // The roll stands last so that it is made only when a ship other than a carrier attacks a
    // base. Moved forward, it would add rolls to other battles.
    if (!IsBase(attacker) && !IsCarrier(attacker) && IsBase(defender) && Die(data) <= 3) {
      Tell(host, Named("%sが夜間移動に成功しました。"_sj, attacker), "夜間移動"_sj);
      nightMove = true;
    }
    if (defenderMayStrike && !nightMove && !firstStrikeVetoed && !battle.skipDefenderAirStrike) {
      battle.strikeAnimStep = STRIKE_AIR;
      AirStrike(data, host, attacker, defender, MessageOwner::MainWindow);
    }
  } else if (!IsBase(defender) && !IsCarrier(defender) && !IsBase(attacker) && defenderMayStrike) {
    CheckGunneryChits(data, host, attacker, defender);
    if (!IsCarrier(attacker) && !battle.skipDefenderGunnery) {
      battle.strikeAnimStep = STRIKE_GUNNERY;
      Gunnery(data, host, attacker, defender);
    }
  }
}

// Step 3: the attacker strikes, whatever the first strike did to it; nobody fires guns at a carrier.
void AttackerStrikes(GameData& data, Host& host, Unit& attacker, Unit& defender, bool attackerMayStrike) {
  BattleState& battle = data.battle;
  battle.attackerStrikeType = STRIKE_NONE;
  if (!attackerMayStrike) return;
  // The aircraft are counted after the first strike: a carrier that an air strike brought to half
  // its hp has lost them all in Aftermath and fails this test. A carrier or base whose air strike
  // is skipped does not fall back on guns.
  if (!battle.skipAttackerAirStrike && CanStrikeFromTheAir(attacker)) {
    battle.attackerStrikeType = STRIKE_AIR;
    AirStrike(data, host, defender, attacker, MessageOwner::None);
  } else if (!IsBase(attacker) && !IsCarrier(attacker) && !battle.skipAttackerGunnery && !IsCarrier(defender)) {
    battle.attackerStrikeType = STRIKE_GUNNERY;
    Gunnery(data, host, defender, attacker);
  }
}

void StartLeaving(Unit& unit) {
  unit.status = STATUS_LEAVING;
  ParkOffBoard(unit);
}

// Step 6: every ship whose return turn now lies ahead leaves the board; a base never does.
void DecideWhoLeaves(GameData& data, Unit& attacker, Unit& defender) {
  BattleState& battle = data.battle;
  if (IsBase(attacker)) attacker.returnTurn = data.turn;
  else if (attacker.returnTurn > data.turn || attacker.hp <= 0) StartLeaving(attacker);
  if (IsBase(defender)) defender.returnTurn = data.turn;
  else if (defender.returnTurn > data.turn) StartLeaving(defender);
  // The skip flags hold for one battle only, and both strikes have read them by now.
  ClearSkipFlags(battle);
  if (attacker.status == STATUS_LEAVING || defender.status == STATUS_LEAVING) {
    battle.battleStep = STEP_LEAVING;
    battle.battleTicks = 0;
  } else {
    battle.battleStep = STEP_END;
  }
}

// Passes over a unit that is not leaving, so callers can hand it both units without checking which
// one goes.
void FinishLeaving(Unit& unit) {
  if (unit.status != STATUS_LEAVING) return;
  unit.status = STATUS_OFF;
  unit.leaveTicks = 0;
}

// Step 11: the leaving animation counts its ticks.
void Leave(GameData& data, Unit& attacker, Unit& defender) {
  BattleState& battle = data.battle;
  for (Unit* unit : {&attacker, &defender})
    if (unit->status == STATUS_LEAVING) ++unit->leaveTicks;
  // battleTicks was zeroed on the way in and rises before each step, so it reads 1 on the first
  // call here; 28 calls return at this line and the 29th finishes.
  if (battle.battleTicks <= LEAVING_TICKS) return;
  FinishLeaving(attacker);
  FinishLeaving(defender);
  battle.battleStep = STEP_END;
}

// Step 12: both units turn back to their side's heading.
void EndBattle(GameData& data, Unit& attacker, Unit& defender) {
  for (Unit* unit : {&attacker, &defender})
    FaceHome(*unit);
  data.battle.battleStep = STEP_FACE;
  data.battle.battleTicks = 0;
}

}  // namespace

Progress ResolveBattle(GameData& data, Host& host, Unit& attacker, Unit& defender) {
  BattleState& battle = data.battle;
  // A battle left half-done with other units is wound up before this one starts.
  if (battle.battleStep != STEP_FACE &&
      (attacker.index != battle.battleAttacker || defender.index != battle.battleDefender))
    AbandonBattle(data);
  ++battle.battleTicks;
  ++battle.battleWaitTicks;
  StrikePermission may = MayStrike(data, attacker, defender);
  int32_t stateBefore = data.gameState;
  Progress result = GOING_ON;
  switch (battle.battleStep) {
    case STEP_FACE: FaceEachOther(data, attacker, defender); break;
    case STEP_OPENING:
      OpenBattle(data, host, attacker, defender, may.defender);
      battle.battleStep = STEP_DRAW_DEFENDER;
      break;
    case STEP_DRAW_DEFENDER:
      StartDrawing(data, host, battle.strikeAnimStep, defender, attacker);
      battle.battleStep = STEP_DEFENDER_LANDS;
      break;
    case STEP_DEFENDER_LANDS:
      if (StrikeLands(data, host, battle.strikeAnimStep, attacker, FIRST_GUNNERY_TICKS))
        battle.battleStep = STEP_PAUSE_AFTER_DEFENDER;
      break;
    case STEP_PAUSE_AFTER_DEFENDER:
      if (battle.battleWaitTicks >= PAUSE_TICKS) battle.battleStep = STEP_ATTACKER_STRIKE;
      break;
    case STEP_ATTACKER_STRIKE:
      AttackerStrikes(data, host, attacker, defender, may.attacker);
      battle.battleStep = STEP_DRAW_ATTACKER;
      break;
    case STEP_DRAW_ATTACKER:
      StartDrawing(data, host, battle.attackerStrikeType, attacker, defender);
      battle.battleStep = STEP_ATTACKER_LANDS;
      break;
    case STEP_ATTACKER_LANDS:
      if (StrikeLands(data, host, battle.attackerStrikeType, defender, ANSWERING_GUNNERY_TICKS))
        battle.battleStep = STEP_PAUSE_AFTER_ATTACKER;
      break;
    case STEP_PAUSE_AFTER_ATTACKER:
      if (battle.battleWaitTicks >= PAUSE_TICKS) battle.battleStep = STEP_WHO_LEAVES;
      break;
    case STEP_WHO_LEAVES: DecideWhoLeaves(data, attacker, defender); break;
    case STEP_LEAVING: Leave(data, attacker, defender); break;
    case STEP_END:
      EndBattle(data, attacker, defender);
      result = FINISHED;
      break;
    default: AbandonBattle(data); break;
  }
  // A strike that broke the peace talks sent the game to the turn start: the
  // state machine will not call this battle again, so it is wound up here.
  if (data.gameState != stateBefore) AbandonBattle(data);
  return result;
}

void CheckRebelAttack(GameData& data, Host& host, Unit& target, Unit& attacker) {
  if (data.campaign.peaceStatus != PEACE_ACCEPTED || target.control != CONTROL_CPU || attacker.camp != CAMP_REBEL)
    return;
  Tell(host, "叛乱軍の攻撃は成功し、日本軍の非道な行為に連合国は激怒しました。"_sj, "交渉決裂"_sj);
  Tell(host, "交渉は決裂、以後一切の交渉に応じないとのことです。叛乱軍艦隊は全艦沈没しました。"_sj, "交渉決裂"_sj);
  data.campaign.peaceStatus = PEACE_BROKEN;
  for (int32_t i = 0; i < SURFACE_UNIT_COUNT; ++i) {
    Unit& unit = data.units[i];
    if (unit.camp != CAMP_REBEL) continue;
    unit.returnTurn = data.turn + REBELS_SUNK_TURNS;
    unit.x = unit.y = PARK_ALLIED;
  }
  data.gameState = STATE_TURN_START;
}

void AbandonBattle(GameData& data) {
  BattleState& battle = data.battle;
  if (battle.battleStep == STEP_FACE) return;
  // Taken from the stored indices, since the caller may already be holding a different pair.
  Unit& attacker = data.units[battle.battleAttacker];
  Unit& defender = data.units[battle.battleDefender];
  // Aircraft can be in flight only while an air strike is waiting to land. In any other step
  // strikeAircraftUnit may be left over from an earlier strike, so it is not read.
  bool flying = (battle.battleStep == STEP_DEFENDER_LANDS && battle.strikeAnimStep == STRIKE_AIR) ||
                (battle.battleStep == STEP_ATTACKER_LANDS && battle.attackerStrikeType == STRIKE_AIR);
  if (flying) ParkFlier(data.units[battle.strikeAircraftUnit]);
  for (Unit* unit : {&attacker, &defender})
    if (unit->status == STATUS_IN_BATTLE) unit->status = STATUS_ACTIVE;
  // Whatever the strikes did stands: the ships they sent away leave at once.
  if (battle.battleStep != STEP_LEAVING && battle.battleStep != STEP_END) DecideWhoLeaves(data, attacker, defender);
  // Ships that DecideWhoLeaves has just marked, or that were midway through leaving, go off the
  // board now without waiting for the remaining ticks.
  FinishLeaving(attacker);
  FinishLeaving(defender);
  ClearSkipFlags(battle);
  // Must come last: DecideWhoLeaves sets a leaving or end step, which this replaces with the first
  // one.
  EndBattle(data, attacker, defender);
}

}  // namespace game
