#pragma once
// A standard MIDI file (format 0, 1 or 2; tempo-based or time-code division)
// read into the channel messages of all its tracks in playing order, each at
// its output frame. Tempo changes are applied while reading; system-exclusive
// and other meta events are dropped.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform::audio {

struct MidiEvent {
  int64_t frame;   // from the start of the tune, at kSampleRate
  uint8_t status;  // a channel message: 0x80..0xEF
  uint8_t data1;
  uint8_t data2;
};

struct MidiTune {
  std::vector<MidiEvent> events;  // in playing order
  int64_t lengthFrames = 0;       // to the last track's end
};

// Files above this size are not taken for a tune.
inline constexpr size_t kMaxMidiFileBytes = 4 << 20;

// Nothing for anything that is not a whole, well-formed file with one track or more.
std::optional<MidiTune> ParseMidiFile(std::span<const uint8_t> bytes);
std::optional<MidiTune> LoadMidiFile(const std::filesystem::path& path);

}  // namespace platform::audio
