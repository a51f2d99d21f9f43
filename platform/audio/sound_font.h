#pragma once
// The General MIDI sound font that the music plays with, looked up at the
// places where the systems we build on keep one.
#include <filesystem>
#include <optional>

namespace platform::audio {

// The first of a fixed list of places (Debian's default first) that holds a
// file, or nothing.
std::optional<std::filesystem::path> FindSoundFont();

}  // namespace platform::audio
