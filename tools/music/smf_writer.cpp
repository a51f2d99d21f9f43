/*
 * Keeps each track's events as finished MIDI bytes with absolute ticks, so callers may add them in
 * any time order. Chunk sorts a copy, turns the ticks into distances from the event before and
 * adds the end-of-track event. WriteSmf then puts the file header ahead of the tracks' chunks.
 */
#include "smf_writer.h"

#include <algorithm>

namespace tools::music {

namespace {

// Seven bits a byte, highest group first, the top bit set on every byte but the last: 480 is 3 *
// 128 + 96 and becomes 83 60 in hex. Zero still gives one byte, and five groups are enough for 32
// bits.
void Quantity(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value);
  while (count-- > 0) out.push_back(groups[count] | (count ? 0x80 : 0));
}

// Highest byte first; 517241 in three bytes is 07 E4 79. Bits above the asked width are dropped.
void BigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  while (bytes-- > 0) out.push_back(static_cast<uint8_t>(value >> (8 * bytes)));
}

}  // namespace

void SmfTrack::Tempo(uint32_t tick, uint32_t microsPerQuarter) {
  events_.push_back({tick, 0, {0xFF, 0x51, 0x03}});
  BigEndian(events_.back().bytes, microsPerQuarter, 3);
}

void SmfTrack::Program(uint32_t tick, uint8_t channel, uint8_t program) {
  events_.push_back({tick, 0, {static_cast<uint8_t>(0xC0 | channel), program}});
}

void SmfTrack::Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value) {
  events_.push_back({tick, 0, {static_cast<uint8_t>(0xB0 | channel), controller, value}});
}

// The start has order 2 and the end order 1, so when a key is struck again on the tick where it
// ends, the old note's end cannot silence the new one.
void SmfTrack::Note(uint32_t tick, uint32_t duration, uint8_t channel, uint8_t key, uint8_t velocity) {
  events_.push_back({tick, 2, {static_cast<uint8_t>(0x90 | channel), key, velocity}});
  events_.push_back({tick + duration, 1, {static_cast<uint8_t>(0x80 | channel), key, 0}});
}

std::vector<uint8_t> SmfTrack::Chunk() const {
  std::vector<Event> events = events_;
  // Stable, so set-up events of the same tick go out in the order they were added.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  uint32_t tick = 0;
  for (const Event& e : events) {
    Quantity(body, e.tick - tick);
    tick = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // The larger of the two keeps the unsigned subtraction from wrapping when End was not called or
  // lies before the last event.
  Quantity(body, std::max(end_, tick) - tick);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
  BigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<uint8_t> WriteSmf(uint16_t ticksPerQuarter, const std::vector<SmfTrack>& tracks) {
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  BigEndian(file, static_cast<uint32_t>(tracks.size()), 2);
  BigEndian(file, ticksPerQuarter, 2);
  for (const SmfTrack& track : tracks) {
    const auto chunk = track.Chunk();
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace tools::music
