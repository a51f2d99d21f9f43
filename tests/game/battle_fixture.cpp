/*
 * Builds the boards, dice and expected log lines that the battle tests share. A test takes a
 * board, places units on it and then fixes the dice, because SeedDice replaces the generator held
 * in that board's data.
 */
#include "battle_fixture.h"

#include <gtest/gtest.h>

#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/order_of_battle.h"
#include "game/strike_outcome.h"

namespace battle_fixture {

using namespace game;

GameData NewBoard() {
  GameData data;
  BuildOrderOfBattle(data);
  data.turn = 1;
  return data;
}

Unit& Place(GameData& data, int32_t index, int32_t x, int32_t y) {
  Unit& unit = data.units[index];
  unit.x = x;
  unit.y = y;
  unit.status = STATUS_ACTIVE;
  unit.returnTurn = data.turn;
  return unit;
}

namespace {

// Takes the generator by value, so trial rolls leave the caller's freshly seeded one untouched. A
// 0 accepts any face but still uses up a roll.
bool Rolls(CRandom random, std::initializer_list<int32_t> dice) {
  for (int32_t die : dice)
    if (PickRandom(random, 1, 6) != die && die != 0) return false;
  return true;
}

}  // namespace

// Tries seeds upwards from 0, so the same list gives the same seed each time. Each further fixed
// die makes the search about six times longer.
void SeedDice(GameData& data, std::initializer_list<int32_t> dice) {
  CRandom random;
  for (uint32_t seed = 0;; ++seed) {
    random.srand(seed);
    if (Rolls(random, dice)) break;
    ASSERT_NE(seed, UINT32_MAX) << "no seed rolls these dice";
  }
  data.random = random;
}

std::string Message(const std::string& caption, const std::string& text) {
  return "message |" + caption + "|" + text;
}

std::string Question(const std::string& caption, const std::string& text, bool yes) {
  return "question |" + caption + "|" + text + (yes ? "|yes" : "|no");
}

std::string AntiAircraftLoss(const Unit& striker, const Unit& target, const char* points) {
  return Message(Named("%s対空射撃"_sj, target),
                 FormatText("%sは%sによる対空射撃で%sポイントの航空機を失いました。"_sj, UnitName(striker).c_str(),
                            UnitName(target).c_str(), points));
}

}  // namespace battle_fixture
