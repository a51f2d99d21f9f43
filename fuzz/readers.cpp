/*
 * Feeds raw bytes to the picture, mesh and tune decoders and stops the process when a decoded
 * value breaks its rules. A refusal, an empty optional, counts as a correct answer, so only
 * decoded values are examined. One static table pairs these feeders, and those for saves,
 * scenarios and films, with the names they are looked up by.
 */
#include "fuzz/readers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/midi_file.h"
#include "platform/image/decoders.h"
#include "platform/model/x_file.h"
#include "platform/render/resource_checks.h"

namespace fuzz {

// Ends the process through abort, not an exception, so no catch block between here and the caller
// can swallow a failed check.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

namespace {

void CheckImage(const std::optional<platform::image::Image>& image) {
  if (image) Require(platform::render::IsValidImage(*image), "a decoded picture holds together");
}

}  // namespace

void FeedBmp(Bytes bytes) { CheckImage(platform::image::DecodeBmp(bytes, nullptr)); }
void FeedPng(Bytes bytes) { CheckImage(platform::image::DecodePng(bytes, nullptr)); }
void FeedJpeg(Bytes bytes) { CheckImage(platform::image::DecodeJpeg(bytes, nullptr)); }

void FeedXFile(Bytes bytes) {
  if (std::optional<platform::model::MeshData> mesh = platform::model::DecodeXFile(bytes, nullptr))
    Require(platform::render::IsValidMesh(*mesh), "a decoded mesh holds together");
}

void FeedMidi(Bytes bytes) {
  std::optional<platform::audio::MidiTune> tune = platform::audio::ParseMidiFile(bytes);
  if (!tune) return;
  const std::vector<platform::audio::MidiEvent>& events = tune->events;
  // Events may share a frame: frames 0, 5, 5 pass, while 5, 4 fails.
  Require(std::is_sorted(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; }),
          "a tune's events are in playing order");
  for (const platform::audio::MidiEvent& event : events) {
    Require(event.frame >= 0 && event.frame <= tune->lengthFrames, "an event lies within the tune");
    // Status bytes from 0xF0 up are system or meta messages, and values below 0x80 are data bytes;
    // neither may appear as an event's status.
    Require(event.status >= 0x80 && event.status <= 0xEF, "an event is a channel message");
    Require(event.data1 < 0x80 && event.data2 < 0x80, "an event's data bytes are 7-bit");
  }
}

std::span<const Reader> Readers() {
  // The size is written out: a tenth entry does not compile until it is raised, and one entry too
  // few would leave a null name for FindReader to compare. Static storage keeps the returned span
  // valid after the call.
  static constexpr std::array<Reader, 9> READERS = {{{"bmp", FeedBmp},
                                                     {"png", FeedPng},
                                                     {"jpeg", FeedJpeg},
                                                     {"x", FeedXFile},
                                                     {"save", FeedSave},
                                                     {"save_v1", FeedSaveV1},
                                                     {"scenario", FeedScenario},
                                                     {"midi", FeedMidi},
                                                     {"movie", FeedMovie}}};
  return READERS;
}

const Reader* FindReader(std::string_view name) {
  for (const Reader& reader : Readers())
    if (reader.name == name) return &reader;
  return nullptr;
}

}  // namespace fuzz
