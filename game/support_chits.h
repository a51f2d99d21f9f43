#pragma once
// The ten support chits: one-use cards that a ship carries into battle.
#include <array>
#include <cstdint>

namespace game {

inline constexpr int32_t CHIT_ANY_KIND = 12;
inline constexpr int SUPPORT_CHIT_COUNT = 10;

struct SupportChit {
  int32_t id;        // equal to its row
  int32_t unitKind;  // the UnitKind that may hold it, or CHIT_ANY_KIND
  const char* title; // CP932
  const char* text;  // CP932
  int32_t side;      // the Side that can draw it
};

extern const std::array<SupportChit, SUPPORT_CHIT_COUNT> SUPPORT_CHITS;

}  // namespace game
