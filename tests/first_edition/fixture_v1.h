#pragma once
// A first-edition game for the tests: a new game's 48 units at turn 1.
#include <cstdint>

#include "game/battle_fixture.h"
#include "game/game_data.h"

namespace fixture_v1 {

// Indices of the first edition's order of battle used by the tests.
inline constexpr int32_t ENTERPRISE = 0;      // Allied fleet carrier (class 3)
inline constexpr int32_t HORNET = 2;          // Allied fleet carrier, enters on (2, 14)
inline constexpr int32_t NORTH_CAROLINA = 3;  // Allied battleship (class 6)
inline constexpr int32_t SOUTH_DAKOTA = 4;    // Allied battleship, enters on (2, 16)
inline constexpr int32_t PENSACOLA = 6;       // Allied heavy cruiser (class 7)
inline constexpr int32_t AKAGI = 11;          // Japanese fleet carrier (class 4)
inline constexpr int32_t HIEI = 16;           // Japanese fast battleship (class 11)
inline constexpr int32_t NAGATO = 19;         // Japanese battleship (class 10)
inline constexpr int32_t YAMATO = 21;         // Japanese Yamato class (class 9)
inline constexpr int32_t FURUTAKA = 22;       // Japanese heavy cruiser (class 12)
inline constexpr int32_t HAWAII = 27;         // Allied first-class port
inline constexpr int32_t MIDWAY = 28;         // Allied second-class port
inline constexpr int32_t WAKE = 29;           // Japanese second-class port
inline constexpr int32_t PALMYRA = 30;        // Allied strongpoint
inline constexpr int32_t RABAUL = 38;         // Japanese strongpoint
inline constexpr int32_t TRUK = 40;           // Japanese first-class port

// The order of battle of a new first-edition game, at turn 1.
game::GameData NewGameV1();
// Brings a unit into play on (x, y), as a sortie would: as in the campaign's tests.
using battle_fixture::Place;

}  // namespace fixture_v1
