/*
 * Tries fixed paths in order and returns the first that is a regular file, without opening it.
 */
#include "sound_font.h"

#include <system_error>

namespace platform::audio {

namespace {

constexpr const char* kPlaces[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/soundfonts/TimGM6mb.sf2",
    "/usr/local/share/soundfonts/default.sf2",
    "/opt/homebrew/share/soundfonts/default.sf2",
    "C:/soundfonts/default.sf2",
};

}  // namespace

std::optional<std::filesystem::path> FindSoundFont() {
  for (const char* place : kPlaces) {
    std::error_code error;
    // With an error_code, a missing or unreachable place yields false instead of throwing, so the
    // search goes on.
    if (std::filesystem::is_regular_file(place, error)) return std::filesystem::path(place);
  }
  return std::nullopt;
}

}  // namespace platform::audio
