#pragma once
// Writes standard MIDI files (format 1): the game's tune and the tests' tunes.
#include <cstdint>
#include <vector>

namespace tools::music {

class SmfTrack {
 public:
  void Tempo(uint32_t tick, uint32_t microsPerQuarter);
  void Program(uint32_t tick, uint8_t channel, uint8_t program);
  void Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value);
  // A note held for `duration` ticks.
  void Note(uint32_t tick, uint32_t duration, uint8_t channel, uint8_t key, uint8_t velocity);
  // The track's end; never before its last event.
  void End(uint32_t tick) { end_ = tick; }
  // The track's chunk: events in time order, a note's end before another's
  // start at the same tick, then the end of the track.
  std::vector<uint8_t> Chunk() const;

 private:
  struct Event {
    uint32_t tick;
    int32_t order;  // at one tick: tempo and set-up, note ends, note starts
    std::vector<uint8_t> bytes;
  };
  std::vector<Event> events_;
  uint32_t end_ = 0;
};

// A format 1 file of the tracks, ticksPerQuarter ticks to a beat.
std::vector<uint8_t> WriteSmf(uint16_t ticksPerQuarter, const std::vector<SmfTrack>& tracks);

}  // namespace tools::music
