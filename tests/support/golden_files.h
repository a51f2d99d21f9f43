#pragma once
// The stored golden games (tests/fixtures/golden): a played text is compared
// with its file byte for byte, or, with KAELMOOR_UPDATE_GOLDEN set, written
// into it.
#include <memory>
#include <string>

#include "headless_game.h"

namespace testing_support {

void CompareWithStored(const std::string& file, const std::string& played);

// Plays a headless game to its end and compares its message log and final
// state with name.log and name.units.
std::unique_ptr<headless::HeadlessGame> PlayGolden(const std::string& name, headless::GameOptions options);

}  // namespace testing_support
