#pragma once
// The peace-offer and peace-talk flags of a campaign, saved as one 56-byte block.
#include <cstddef>
#include <cstdint>

namespace game {

struct CampaignFlags {
  int32_t peaceHawaii;
  int32_t peaceSamoa;
  int32_t peaceFiji;
  int32_t peaceNoumea;
  int32_t peaceCooktown;
  int32_t peaceCanberra;
  int32_t peaceStatus;  // PeaceStatus
  int32_t peaceSolomon;
  int32_t peaceEspiritu;
  int32_t declinedSolomonEspiritu;
  int32_t declinedEspirituNoumea;
  int32_t declinedFijiSamoa;
  int32_t declinedCooktown;
  int32_t declinedHawaii;
};

static_assert(sizeof(CampaignFlags) == 56);
static_assert(offsetof(CampaignFlags, peaceStatus) == 24);
static_assert(offsetof(CampaignFlags, peaceSolomon) == 28);
static_assert(offsetof(CampaignFlags, declinedHawaii) == 52);

}  // namespace game
