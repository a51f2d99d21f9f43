/*
 * Plays one game without a window by repeating Step: the scenario may change who holds a base, the
 * player writes its input into the shared GameData, the edition's tick runs against the logging
 * host, and the scene's effects move on. After each tick Step tests whether the game is over and
 * records how it ended; Run loops until then. The free functions build options from a seed or a
 * name and turn the final data and the host's log into text.
 */
#include "headless_game.h"

#include <cstring>

#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "scene/effects.h"
#include "utf8_text.h"

namespace headless {

using namespace game;

namespace {

// Goes through the whole unit table without stopping at a match, so each unit bearing the name
// changes hands. Names are compared byte for byte in CP932, which is why callers pass _sj
// literals; a name that is not found changes nothing.
void HandOver(GameData& data, const char* name, int32_t side) {
  for (Unit& unit : data.units) {
    if (std::strcmp(unit.name.data(), name) != 0) continue;
    unit.owner = unit.side = unit.camp = side;
    // Replaces the whole control word, so bits other than the side are lost. It has to agree with
    // camp, because the player's IsQuarry reads one or the other depending on the peace status.
    unit.control = static_cast<uint32_t>(side);
  }
}

}  // namespace

// The initialisers rely on the members' order in the class: player_ and host_ read options_.rules,
// and host_ keeps references to the data and the player, so it comes after them.
HeadlessGame::HeadlessGame(GameOptions options)
    : options_(std::move(options)),
      data_(std::make_unique<GameData>()),
      scene_(std::make_unique<scene::SceneData>()),
      player_(options_.player, *options_.rules),
      host_(*data_, player_, options_.rules->sceneHooks(*scene_, [this] { return SceneClock(); })) {
  // Needed before the first tick: ChooseUnit and FormatFinalState take their unit count from the
  // edition.
  data_->edition = options_.rules->edition;
  data_->random.srand(options_.gameSeed);
  options_.rules->placeStartUpModels(*scene_);
}

// Counts simulated time, not real time: tick 100 reads as 2200 ms however fast the run goes.
uint32_t HeadlessGame::SceneClock() const {
  // One timer beat of the program per tick.
  return static_cast<uint32_t>(ticks_ * TICK_MS);
}

// Called before each tick, so it may run again while the state lasts; setting the same owners
// twice changes nothing. The rules are compared by address, so a copy of CAMPAIGN_RULES would get
// no scenario.
void HeadlessGame::ApplyScenario() {
  GameData& data = *data_;
  if (options_.rules != &CAMPAIGN_RULES || data.gameState != STATE_TURN_START) return;
  if (options_.scenario == Scenario::PeaceOffer && data.turn == 0) {
    HandOver(data, "ソロモン"_sj, SIDE_JAPAN);
    HandOver(data, "エスピリッツサント"_sj, SIDE_JAPAN);
  } else if (options_.scenario == Scenario::AlliedKeyBase && data.turn == 2) {
    // The turn counter starts at 0, so turn 2 is the third turn.
    HandOver(data, "サイパン"_sj, SIDE_ALLIED);
  }
}

bool HeadlessGame::Step() {
  if (over_) return false;
  GameData& data = *data_;
  ApplyScenario();
  // The input has to be in place before the tick that reads it.
  player_.BeforeTick(data);
  options_.rules->tick(data, host_);
  // The program updates the effects after every frame.
  scene::UpdateEffects(*scene_);
  ++ticks_;
  // The order of the tests decides the result: a verdict reached on the very last permitted tick
  // counts as Verdict, not TickLimit.
  if (data.gameState == options_.rules->stateEnded) {
    end_ = GameEnd::Verdict;
    over_ = true;
  } else if (data.gameState == options_.rules->stateCpuStep && CheckVictory(data) != GAME_GOES_ON) {
    // The computer's step waits for a side to have units again, which
    // nothing can bring about.
    end_ = GameEnd::Stalled;
    over_ = true;
  } else if (ticks_ >= options_.maxTicks) {
    end_ = GameEnd::TickLimit;
    over_ = true;
  }
  return !over_;
}

GameEnd HeadlessGame::Run() {
  while (Step()) {
  }
  return end_;
}

GameOptions SeededGameOptions(const EditionRules& rules, uint32_t seed, int64_t maxTicks) {
  GameOptions options;
  options.gameSeed = seed;
  // The player gets a seed different from the game's. Seed 7 gives 7 * 7919 + 1 = 55434, and its
  // scenario is 7 % 3 = 1, PeaceOffer.
  options.player.seed = seed * 7919u + 1;
  options.rules = &rules;
  // Relies on Scenario having exactly the values 0 to 2; a fourth one needs a larger divisor here.
  if (&rules == &CAMPAIGN_RULES) options.scenario = static_cast<Scenario>(seed % 3);
  options.maxTicks = maxTicks;
  return options;
}

const char* GameEndName(GameEnd end) {
  switch (end) {
    case GameEnd::Verdict: return "verdict";
    case GameEnd::Stalled: return "stalled";
    case GameEnd::TickLimit: return "tick-limit";
  }
  return "?";
}

// An unknown name returns false and leaves scenario as it was.
bool ParseScenario(const std::string& name, Scenario& scenario) {
  if (name == "plain") scenario = Scenario::Plain;
  else if (name == "peace-offer") scenario = Scenario::PeaceOffer;
  else if (name == "allied-key-base") scenario = Scenario::AlliedKeyBase;
  else return false;
  return true;
}

std::string FormatFinalState(const GameData& data) {
  const CampaignFlags& c = data.campaign;
  std::string out = FormatText("state %d turn %d phase %d vpJapan %d vpAllied %d tickCount %d\n", data.gameState,
                               data.turn, data.phase, data.vpJapan, data.vpAllied, data.tickCount);
  out += FormatText("peace status %d flags %d %d %d %d %d %d %d %d declined %d %d %d %d %d\n", c.peaceStatus,
                    c.peaceHawaii, c.peaceSamoa, c.peaceFiji, c.peaceNoumea, c.peaceCooktown, c.peaceCanberra,
                    c.peaceSolomon, c.peaceEspiritu, c.declinedSolomonEspiritu, c.declinedEspirituNoumea,
                    c.declinedFijiSamoa, c.declinedCooktown, c.declinedHawaii);
  out += "unit kind x y hp/max air/max control camp owner status return strikes spot chits supp name\n";
  for (int32_t i = 0; i < data.edition->unitCount; ++i) {
    const Unit& u = data.units[i];
    out += FormatText("%2d %2d %4d %4d %3d/%-3d %2d/%-2d 0x%02x %d %d %d %3d %d %d %d,%d %d ", i, u.kind, u.x, u.y,
                      u.hp, u.hpMax, u.aircraft, u.aircraftMax, u.control, u.camp, u.owner, u.status, u.returnTurn,
                      u.strikeCount, u.spotCount, u.chits[0], u.chits[1], u.suppressed);
    // Last in the row, so that names of different lengths do not shift the columns.
    out += Utf8FromCp932(u.name.data()) + "\n";
  }
  return out;
}

// Meant for a finished game: before that End() still holds its initial TickLimit.
std::string FormatLog(const HeadlessGame& game) {
  std::string out;
  for (const std::string& line : game.Host().Log()) out += line + "\n";
  out += std::string("end ") + GameEndName(game.End()) + " after " + std::to_string(game.Ticks()) + " ticks\n";
  return out;
}

}  // namespace headless
