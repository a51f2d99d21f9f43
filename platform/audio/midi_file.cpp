/*
 * Turns the bytes of a standard MIDI file into one list of events timed in sample frames. Reading
 * and timing are separate passes: ReadTrack collects events and tempo changes from each track by
 * tick, both lists are sorted, and only then are ticks converted, because a tempo change in one
 * track governs the events of the others. Malformed input gives an empty result, never a partial
 * tune.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "sound_output.h"

namespace platform::audio {

namespace {

constexpr uint32_t kDefaultMicrosPerQuarter = 500000;  // 120 beats a minute

// A cursor over borrowed bytes, which must outlive it. Reads check the remaining length and return
// false instead of passing the end; a multi-byte number that fails may already have used up some
// bytes.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Left() const { return bytes_.size() - pos_; }
  bool Byte(uint8_t& value) {
    if (AtEnd()) return false;
    value = bytes_[pos_++];
    return true;
  }
  bool Peek(uint8_t& value) const {
    if (AtEnd()) return false;
    value = bytes_[pos_];
    return true;
  }
  bool BigEndian(size_t count, uint32_t& value) {
    value = 0;
    for (size_t i = 0; i < count; ++i) {
      uint8_t b;
      if (!Byte(b)) return false;
      value = value << 8 | b;
    }
    return true;
  }
  // A variable-length quantity: at most four bytes of seven bits.
  bool Quantity(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!Byte(b)) return false;
      // Each byte adds seven bits, the highest first: 0x81 0x48 gives 1, then 1 x 128 + 72 = 200.
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    // The fourth byte still announced another one, so the quantity is too long.
    return false;
  }
  bool Skip(size_t count) {
    // Compared with what is left rather than by adding to pos_, so a huge count from the file
    // cannot wrap around.
    if (count > Left()) return false;
    pos_ += count;
    return true;
  }
  bool Sub(size_t count, std::span<const uint8_t>& out) {
    if (count > Left()) return false;
    out = bytes_.subspan(pos_, count);
    pos_ += count;
    return true;
  }
  bool Tag(const char (&tag)[5]) {
    std::span<const uint8_t> t;
    // The array of five is four letters and a NUL, of which four are compared. The bytes are
    // consumed even when they do not match.
    return Sub(4, t) && std::equal(t.begin(), t.end(), tag);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

struct TickEvent {
  uint64_t tick;
  MidiEvent event;  // frame still unset
};

struct TempoChange {
  uint64_t tick;
  uint32_t microsPerQuarter;
};

// Number of data bytes after a channel status byte.
int DataBytes(uint8_t status) {
  // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
  // messages two.
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// One track's events; false for a malformed one. endTick is the tick of its
// end-of-track event, or of its last event when it has none.
bool ReadTrack(std::span<const uint8_t> bytes, std::vector<TickEvent>& events,
               std::vector<TempoChange>& tempos, uint64_t& endTick) {
  Reader in(bytes);
  uint64_t tick = 0;
  uint8_t running = 0;
  while (!in.AtEnd()) {
    uint32_t delta;
    if (!in.Quantity(delta)) return false;
    tick += delta;
    uint8_t status;
    // Only peeked, because a byte below 0x80 is already the first data byte of an event under
    // running status and must stay unread.
    if (!in.Peek(status)) return false;
    if (status & 0x80) {
      in.Byte(status);
    } else {
      if (!running) return false;  // data with no status before it
      status = running;
    }
    if (status < 0xF0) {
      running = status;
      uint8_t data[2] = {0, 0};
      for (int i = 0; i < DataBytes(status); ++i)
        if (!in.Byte(data[i]) || (data[i] & 0x80)) return false;
      events.push_back({tick, {0, status, data[0], data[1]}});
    } else if (status == 0xF0 || status == 0xF7) {
      // System exclusive and meta events cancel running status, so the next channel event needs a
      // status byte of its own.
      running = 0;
      uint32_t length;
      if (!in.Quantity(length) || !in.Skip(length)) return false;
    } else if (status == 0xFF) {
      running = 0;
      uint8_t type;
      uint32_t length;
      std::span<const uint8_t> data;
      if (!in.Byte(type) || !in.Quantity(length) || !in.Sub(length, data)) return false;
      if (type == 0x51 && length == 3) {
        // The three bytes are microseconds per quarter note, high byte first: 07 A1 20 gives
        // 500000.
        const uint32_t micros = uint32_t{data[0]} << 16 | uint32_t{data[1]} << 8 | data[2];
        // A tempo of 0 is dropped, as it would put all later ticks at the same moment.
        if (micros > 0) tempos.push_back({tick, micros});
      } else if (type == 0x2F) {
        // Leaves the loop over the track, so bytes after the end-of-track event are ignored.
        break;
      }
    } else {
      return false;  // a system message has no place in a file
    }
  }
  endTick = tick;
  return true;
}

}  // namespace

std::optional<MidiTune> ParseMidiFile(std::span<const uint8_t> bytes) {
  if (bytes.size() > kMaxMidiFileBytes) return std::nullopt;
  Reader in(bytes);
  uint32_t headerLength, format, trackCount, division;
  if (!in.Tag("MThd") || !in.BigEndian(4, headerLength) || headerLength < 6) return std::nullopt;
  std::span<const uint8_t> header;
  if (!in.Sub(headerLength, header)) return std::nullopt;
  // A header longer than six bytes is accepted and its extra bytes are passed over; the length
  // check above is why the three reads need no test.
  Reader h(header);
  h.BigEndian(2, format);
  h.BigEndian(2, trackCount);
  h.BigEndian(2, division);
  if (format > 2 || trackCount == 0 || division == 0) return std::nullopt;

  // Seconds per tick: by the tempo for a beat division, fixed for a time code.
  const bool timeCode = division & 0x8000;
  const double ticksPerUnit = timeCode ? (division & 0xFF) : division;
  // In a time code the high byte is the negative frame rate and the low byte the ticks per frame:
  // 0xE728 is 25 frames of 40 ticks, or 1 ms per tick.
  const double framesPerSecond = timeCode ? -static_cast<int8_t>(division >> 8) : 0.0;
  if (ticksPerUnit <= 0 || (timeCode && framesPerSecond <= 0)) return std::nullopt;

  std::vector<TickEvent> events;
  std::vector<TempoChange> tempos;
  uint64_t endTick = 0;
  uint32_t tracksRead = 0;
  while (tracksRead < trackCount) {
    std::span<const uint8_t> tag;
    uint32_t length;
    std::span<const uint8_t> body;
    if (!in.Sub(4, tag) || !in.BigEndian(4, length) || !in.Sub(length, body)) return std::nullopt;
    // Skipped chunks do not count towards trackCount, so a file that ends before that many tracks
    // is refused.
    if (!std::equal(tag.begin(), tag.end(), "MTrk")) continue;  // a chunk of another kind
    uint64_t trackEnd = 0;
    if (!ReadTrack(body, events, tempos, trackEnd)) return std::nullopt;
    endTick = std::max(endTick, trackEnd);
    ++tracksRead;
  }

  // Stable, so events on the same tick keep their order within a track and the order of the
  // tracks; a program change stays ahead of the note it is meant for.
  std::stable_sort(events.begin(), events.end(), [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });
  std::stable_sort(tempos.begin(), tempos.end(), [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });

  // Walks the tempo map: seconds at each tick, tempo changes taken in order.
  size_t nextTempo = 0;
  uint64_t lastTick = 0;
  double seconds = 0;
  double secondsPerTick = timeCode ? 1.0 / (framesPerSecond * ticksPerUnit)
                                   : kDefaultMicrosPerQuarter / 1e6 / ticksPerUnit;
  // Must be called with ticks that never decrease, since lastTick only moves forward and the
  // unsigned difference would wrap. The sorted events satisfy this, and endTick, at least as late
  // as each of them, comes last.
  auto secondsAt = [&](uint64_t tick) {
    while (!timeCode && nextTempo < tempos.size() && tempos[nextTempo].tick <= tick) {
      // Closes the stretch at the old tempo before switching. With division 480 and a change to
      // 1000000 at tick 960, tick 1440 falls at 1 s + 1 s = 2 s.
      seconds += static_cast<double>(tempos[nextTempo].tick - lastTick) * secondsPerTick;
      lastTick = tempos[nextTempo].tick;
      secondsPerTick = tempos[nextTempo].microsPerQuarter / 1e6 / ticksPerUnit;
      ++nextTempo;
    }
    return seconds + static_cast<double>(tick - lastTick) * secondsPerTick;
  };
  // Held to about thirty years, so that no tick count overflows a frame number.
  auto frameAt = [&](uint64_t tick) {
    return static_cast<int64_t>(std::llround(std::min(secondsAt(tick), 1e9) * kSampleRate));
  };

  MidiTune tune;
  tune.events.reserve(events.size());
  for (const TickEvent& e : events) {
    tune.events.push_back(e.event);
    tune.events.back().frame = frameAt(e.tick);
  }
  tune.lengthFrames = frameAt(endTick);
  return tune;
}

std::optional<MidiTune> LoadMidiFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes;
  char buffer[65536];
  // The last block is usually short, which makes read fail; gcount keeps those bytes from being
  // lost.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + file.gcount());
    // Tested after each block, so an oversized file is given up early instead of being read whole.
    if (bytes.size() > kMaxMidiFileBytes) return std::nullopt;
  }
  return ParseMidiFile(bytes);
}

}  // namespace platform::audio
