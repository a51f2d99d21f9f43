/*
 * Acts as the human player by writing mouse positions, clicks and commands into GameData just
 * before a tick, according to the state of the game. BeforeTick clicks on the title board; at a
 * choice it takes the next scripted action, and once the script is empty it rolls for a unit, a
 * destination or a target. Answer and OrganiseFleet are called by the host during the tick
 * instead. All these rolls come from the player's own generator, so adding, dropping or reordering
 * one changes the rest of a seeded game.
 */
#include "headless_player.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "game/fleet_organisation.h"
#include "game/new_game.h"
#include "game/player_orders.h"
#include "game/unit_lookup.h"
#include "utf8_text.h"

namespace headless {

using game::GameData;
using game::Unit;

namespace {

struct Cell {
  int32_t x;
  int32_t y;
};

bool OnBoard(const Unit& unit) { return unit.x >= 0 && unit.x < game::BOARD_SIZE && unit.y >= 0 && unit.y < game::BOARD_SIZE; }

// A unit the player may order now: his, not yet acted, in play and on the board.
bool ReadyToOrder(const Unit& unit) {
  return game::IsReadyToAct(unit.control, game::CONTROL_PLAYER) && unit.status != game::STATUS_OFF && OnBoard(unit);
}

// The units the player hunts: the Allies, or the rebels while the talks are on.
bool IsQuarry(const GameData& data, const Unit& unit) {
  if (unit.status == game::STATUS_OFF || !OnBoard(unit)) return false;
  if (data.campaign.peaceStatus == game::PEACE_ACCEPTED) return unit.camp == game::CAMP_REBEL;
  // Masked, so that the other bits of the control word do not matter.
  return (unit.control & game::CONTROL_SIDE_MASK) == game::CONTROL_CPU;
}

// Counts steps along rows and columns, not diagonals. With no quarry on the board each cell gives
// 1000, so ChooseDestination finds none nearer and keeps the cell it rolled.
int32_t DistanceToQuarry(const GameData& data, Cell cell) {
  int32_t best = 1000;
  for (const Unit& unit : game::Units(data))
    if (IsQuarry(data, unit)) best = std::min(best, std::abs(unit.x - cell.x) + std::abs(unit.y - cell.y));
  return best;
}

}  // namespace

void PointAtCell(GameData& data, int32_t x, int32_t y) {
  // The middle of the cell's block in the cursor reader's mapping.
  data.mouseX = (game::CURSOR_LEFT_COLUMN - x) * game::CURSOR_BLOCK_WIDTH + game::CURSOR_BLOCK_WIDTH / 2;
  data.mouseY = (y + game::CURSOR_ROWS_ABOVE) * game::CURSOR_BLOCK_HEIGHT + game::CURSOR_BLOCK_HEIGHT / 2;
}

void ClickCell(GameData& data, int32_t x, int32_t y) {
  PointAtCell(data, x, y);
  data.inputCode = game::INPUT_CLICK;
  data.inputLatch = 0;
}

HeadlessPlayer::HeadlessPlayer(PlayerOptions options, const EditionRules& rules)
    : options_(std::move(options)), rules_(rules) {
  random_.srand(options_.seed);
}

// Callers treat both ends as possible results and pass size - 1 for a list, so they must deal with
// an empty list before rolling.
int32_t HeadlessPlayer::Roll(int32_t lo, int32_t hi) { return game::PickRandom(random_, lo, hi); }

// Rolls even for 0 percent, which never succeeds, so a disabled chance still moves the generator
// on.
bool HeadlessPlayer::Chance(int32_t percent) { return Roll(1, 100) <= percent; }

// Reads "click 3 5; end-phase" as two actions: the separator stuck to "5;" is cut off before the
// number is read. An unknown word or a click without both numbers returns false, but the actions
// read before it stay in script.
bool ParseScript(const std::string& text, std::deque<PlayerAction>& script) {
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (word == ";" || word == ",") continue;
    if (!word.empty() && (word.back() == ';' || word.back() == ',')) word.pop_back();
    PlayerAction action;
    if (word == "click") {
      std::string x, y;
      if (!(words >> x >> y)) return false;
      if (!y.empty() && (y.back() == ';' || y.back() == ',')) y.pop_back();
      // atoi stops at the first character that is no digit, so "3," gives 3; a word without a
      // number gives 0.
      action.x = std::atoi(x.c_str());
      action.y = std::atoi(y.c_str());
    } else if (word == "end-phase") {
      action.kind = PlayerAction::EndPhase;
    } else if (word == "reconnaissance") {
      action.kind = PlayerAction::Reconnaissance;
    } else {
      return false;
    }
    script.push_back(action);
  }
  return true;
}

void HeadlessPlayer::BeforeTick(GameData& data) {
  const int32_t state = data.gameState;
  if (state == rules_.stateTitle) {
    ClickCell(data, 8, 8);
    return;
  }
  // The first tick of the target choice marks the targets; the player looks at them after it.
  const bool choosing = state == rules_.stateSelectUnit || state == rules_.stateSelectDestination ||
                        (state == rules_.stateSelectTarget && data.stateAtTick == rules_.stateSelectTarget);
  // A choice takes at most one scripted action, and the random player stays out of that tick.
  if (!choosing || FollowScript(data)) return;
  if (state == rules_.stateSelectUnit) ChooseUnit(data);
  else if (state == rules_.stateSelectDestination) ChooseDestination(data);
  else ChooseTarget(data);
}

bool HeadlessPlayer::FollowScript(GameData& data) {
  if (options_.script.empty()) return false;
  const PlayerAction action = options_.script.front();
  // Removed before it is carried out, so a reconnaissance in an edition without one is used up
  // with no effect, and true is still returned.
  options_.script.pop_front();
  switch (action.kind) {
    case PlayerAction::Click: ClickCell(data, action.x, action.y); break;
    case PlayerAction::EndPhase: rules_.endPhase(data); break;
    case PlayerAction::Reconnaissance:
      if (rules_.reconnaissance) rules_.reconnaissance(data);
      break;
  }
  return true;
}

void HeadlessPlayer::ChooseUnit(GameData& data) {
  std::vector<int32_t> ready;
  for (int32_t i = 0; i < data.edition->unitCount; ++i)
    if (ReadyToOrder(data.units[i])) ready.push_back(i);
  // The roll comes last and is made only when there is a unit to order and the game is undecided.
  if (ready.empty() || game::CheckVictory(data) != game::GAME_GOES_ON || Chance(options_.endPhasePercent)) {
    rules_.endPhase(data);
    return;
  }
  const Unit& unit = data.units[ready[Roll(0, static_cast<int32_t>(ready.size()) - 1)]];
  ClickCell(data, unit.x, unit.y);
}

void HeadlessPlayer::ChooseDestination(GameData& data) {
  // An edition without reconnaissance makes no roll here.
  if (rules_.reconnaissance && Chance(options_.reconnaissancePercent)) {
    rules_.reconnaissance(data);
    return;
  }
  const Unit& unit = data.units[data.selectedUnit];
  std::vector<Cell> cells;
  // The outermost rows and columns are left out as destinations, while ChooseTarget searches the
  // whole board.
  for (int32_t y = 1; y < game::BOARD_SIZE - 1; ++y)
    for (int32_t x = 1; x < game::BOARD_SIZE - 1; ++x) {
      // The unit's own cell is occupied by the unit itself, so it needs this exception to be a
      // possible choice.
      const bool own = x == unit.x && y == unit.y;
      if (data.workGrid[game::CellIndex(x, y)] > 0 && (own || game::FindUnitAt(data, x, y) < 0)) cells.push_back({x, y});
    }
  if (cells.empty()) {
    ClickCell(data, unit.x, unit.y);
    return;
  }
  Cell chosen = cells[Roll(0, static_cast<int32_t>(cells.size()) - 1)];
  // One time in four the rolled cell stands. Otherwise only a strictly nearer cell replaces it:
  // with 6 rolled and two cells at 4, the first of those in row order wins.
  if (Chance(75)) {
    // Mostly the player closes in on the nearest enemy.
    for (const Cell& cell : cells)
      if (DistanceToQuarry(data, cell) < DistanceToQuarry(data, chosen)) chosen = cell;
  }
  ClickCell(data, chosen.x, chosen.y);
}

void HeadlessPlayer::ChooseTarget(GameData& data) {
  const Unit& unit = data.units[data.selectedUnit];
  std::vector<Cell> cells;
  for (int32_t y = 0; y < game::BOARD_SIZE; ++y)
    for (int32_t x = 0; x < game::BOARD_SIZE; ++x)
      if (data.workGrid[game::CellIndex(x, y)] > 0 && !(x == unit.x && y == unit.y)) cells.push_back({x, y});
  // No cell to click (a battleship that sees only carriers): the end-phase
  // command is the only way out.
  if (cells.empty()) {
    rules_.endPhase(data);
    return;
  }
  // Each marked cell is equally likely; unlike a destination, a target is not chosen by distance.
  const Cell chosen = cells[Roll(0, static_cast<int32_t>(cells.size()) - 1)];
  ClickCell(data, chosen.x, chosen.y);
}

// Prepared answers are used up first, in order; after them a defaultAnswer of 0 or more is given
// each time, and a negative one means a roll between 0 and 1.
int32_t HeadlessPlayer::Answer() {
  if (!options_.answers.empty()) {
    const int32_t answer = options_.answers.front();
    options_.answers.pop_front();
    return answer;
  }
  return options_.defaultAnswer >= 0 ? options_.defaultAnswer : Roll(0, 1);
}

std::string HeadlessPlayer::OrganiseFleet(GameData& data) {
  game::FleetOrganisation fleet(data);
  // Ships while the points last, now and then one point of requisition more.
  while (!fleet.WaitingList().empty()) {
    // With no points left, four times in five the choosing ends here; otherwise a requisition is
    // made and the round goes on.
    if (fleet.SupplyPoints() <= 0) {
      if (!Chance(20)) break;
      fleet.ForcedRequisition();
    }
    // Rolled in each round that gets this far, so the fleet often stops short of what the points
    // would allow.
    if (Chance(10)) break;
    fleet.TakeIntoOperation(Roll(0, static_cast<int32_t>(fleet.WaitingList().size()) - 1));
  }
  // Has to come before the chits are given out. They are then tried from the last to the first, so
  // that a chit leaving the list does not shift the numbers of those still to be tried.
  fleet.DecideShips();
  // Each drawn chit to the first ship in the operation that may hold it.
  for (int32_t chit = static_cast<int32_t>(fleet.ChitList().size()) - 1; chit >= 0; --chit)
    for (int32_t ship = 0; ship < static_cast<int32_t>(fleet.OperationList().size()); ++ship)
      if (fleet.GiveChit(ship, chit)) break;
  std::string chosen = "ships:";
  for (const std::string& name : fleet.OperationList()) chosen.append(" ").append(Utf8FromCp932(name));
  // What is still listed at this point are the chits that no ship took.
  chosen += " | chits left:";
  for (const std::string& title : fleet.ChitList()) chosen.append(" ").append(Utf8FromCp932(title));
  fleet.Finish();
  return chosen;
}

}  // namespace headless
