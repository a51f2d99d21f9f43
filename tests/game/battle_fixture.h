#pragma once
// Small boards and fixed dice for the tests of the battle, its strikes and its chits.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/game_data.h"

namespace battle_fixture {

// Indices of the order of battle used by the tests.
inline constexpr int32_t LEXINGTON = 0;         // Allied fleet carrier (class 3)
inline constexpr int32_t ENTERPRISE = 1;         // Allied fleet carrier (class 3)
inline constexpr int32_t NORTH_CAROLINA = 11;   // Allied battleship (class 6)
inline constexpr int32_t PENSACOLA = 14;        // Allied heavy cruiser (class 7)
inline constexpr int32_t NORTHAMPTON = 15;      // Allied heavy cruiser (class 7)
inline constexpr int32_t AKAGI = 19;            // Japanese fleet carrier (class 4)
inline constexpr int32_t ISE = 25;              // Japanese battleship (class 10)
inline constexpr int32_t FURUTAKA = 30;         // Japanese heavy cruiser (class 12)
inline constexpr int32_t SAMOA = 35;            // Allied port (class 1)
inline constexpr int32_t COOKTOWN = 37;         // Allied port (class 0)
inline constexpr int32_t RABAUL = 42;           // Japanese port (class 1)
inline constexpr int32_t BIAK = 46;             // Japanese strongpoint (class 2)

// A new game's unit table at turn 1, every ship still parked.
game::GameData NewBoard();
// Brings a unit into play on (x, y), as a sortie would.
game::Unit& Place(game::GameData& data, int32_t index, int32_t x, int32_t y);

// Seeds the generator so that its next dice are these (0: any face).
void SeedDice(game::GameData& data, std::initializer_list<int32_t> dice);

// The scripted host's log line of an OK message and of a Yes/No question.
std::string Message(const std::string& caption, const std::string& text);
std::string Question(const std::string& caption, const std::string& text, bool yes);
// The anti-aircraft fire's message of the points (full-width digits) that it downed.
std::string AntiAircraftLoss(const game::Unit& striker, const game::Unit& target, const char* points);

}  // namespace battle_fixture
