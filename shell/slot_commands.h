#pragma once
// The commands that read and write files: the five save slots (40003 to
// 40007 save to slots 1 to 5, 40008 to 40012 load them) and the dormant
// scenario reader (300, which no menu sends).
#include <cstdint>

namespace shell {

class GameFrame;

void SaveToSlot(GameFrame& frame, int32_t slot);
void LoadFromSlot(GameFrame& frame, int32_t slot);
// The first edition's single slot (302 saves, 301 loads).
void SaveToSlotV1(GameFrame& frame);
void LoadFromSlotV1(GameFrame& frame);
void OpenScenario(GameFrame& frame);

}  // namespace shell
