#include "slot_commands.h"

namespace shell {

// The save slots and the scenario reader are not in the program yet.
void SaveToSlot(GameFrame&, int32_t) {}
void LoadFromSlot(GameFrame&, int32_t) {}
void OpenScenario(GameFrame&) {}

}  // namespace shell
