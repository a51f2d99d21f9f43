#pragma once
// The 24 bytes with which both editions' save files begin: the turn, the
// phase, the points and the two battle-surprise counters.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/game_data.h"

namespace shell {

inline constexpr std::size_t SAVE_HEADER_SIZE = 24;

struct SaveHeader {
  int32_t turn;
  int32_t phase;
  int32_t vpJapan;
  int32_t vpAllied;
  uint8_t gunSurpriseUsed;
  std::array<uint8_t, 3> reserved;  // written as zero, ignored by a load
  int32_t diveBombAttempts;
};

static_assert(sizeof(SaveHeader) == SAVE_HEADER_SIZE);
static_assert(offsetof(SaveHeader, turn) == 0);
static_assert(offsetof(SaveHeader, phase) == 4);
static_assert(offsetof(SaveHeader, vpJapan) == 8);
static_assert(offsetof(SaveHeader, vpAllied) == 12);
static_assert(offsetof(SaveHeader, gunSurpriseUsed) == 16);
static_assert(offsetof(SaveHeader, reserved) == 17);
static_assert(offsetof(SaveHeader, diveBombAttempts) == 20);

template <class Io, class H>
  requires std::same_as<std::remove_const_t<H>, SaveHeader>
constexpr void Walk(Io& io, H& h) {
  io.Field(h.turn);
  io.Field(h.phase);
  io.Field(h.vpJapan);
  io.Field(h.vpAllied);
  io.Field(h.gunSurpriseUsed);
  io.Field(h.reserved);
  io.Field(h.diveBombAttempts);
}

// What a save takes from the game's counters, and what a load gives back.
SaveHeader HeaderFromGame(const game::GameData& data);
void RestoreHeader(game::GameData& data, const SaveHeader& header);

}  // namespace shell
