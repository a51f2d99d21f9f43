// Composes the game's tune "rbutai.mid": a naval march in B-flat, 34 bars of
// 4/4 at 116 beats a minute (about 70 seconds). Trumpet melody, horns on the
// off-beats, tuba on the beats, strings holding the chords, a glockenspiel
// over the last strain and a snare-and-bass-drum march beat. The last strain
// closes on the tonic and a snare roll leads into the opening fanfare, so the
// tune loops. Usage: make_tune <output.mid>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "smf_writer.h"

namespace {

using tools::music::SmfTrack;

constexpr uint16_t kTicksPerQuarter = 480;
constexpr uint32_t kEighth = kTicksPerQuarter / 2;
constexpr uint32_t kSixteenth = kTicksPerQuarter / 4;
constexpr uint32_t kBar = 4 * kTicksPerQuarter;
constexpr uint32_t kMicrosPerQuarter = 60'000'000 / 116;

enum Channel : uint8_t { kTrumpet = 0, kHorns = 1, kTuba = 2, kStrings = 3, kGlockenspiel = 4, kDrums = 9 };
enum Drum : uint8_t { kBassDrum = 36, kSnare = 38, kCrash = 49, kRide = 51 };

// One bar's chord: the tuba's two notes, the horns' three, the strings' four.
struct Chord {
  std::string_view name;
  uint8_t bass[2];
  uint8_t horns[3];
  uint8_t strings[4];
};

constexpr Chord kChords[] = {
    {"Bb", {46, 41}, {53, 58, 62}, {58, 62, 65, 70}},   {"F7", {41, 48}, {57, 60, 63}, {57, 60, 63, 69}},
    {"Eb", {39, 46}, {55, 58, 63}, {55, 58, 63, 67}},   {"Bb/F", {41, 46}, {53, 58, 62}, {58, 62, 65, 70}},
    {"C7", {36, 43}, {55, 58, 64}, {55, 60, 64, 70}},   {"Cm7", {36, 43}, {55, 58, 63}, {55, 60, 63, 70}},
    {"Bb7", {46, 41}, {53, 56, 62}, {56, 58, 62, 65}},  {"Ab", {44, 39}, {56, 60, 63}, {56, 60, 63, 68}},
    {"Eb/Bb", {46, 39}, {55, 58, 63}, {55, 58, 63, 67}},
};

const Chord& FindChord(std::string_view name) {
  for (const Chord& chord : kChords)
    if (chord.name == name) return chord;
  std::fprintf(stderr, "make_tune: no chord %.*s\n", static_cast<int>(name.size()), name.data());
  std::exit(1);
}

// A bar of the tune: its chord and its melody, notes as "Bb4:3" (name,
// octave, length in eighths; "r" rests). Each bar's lengths add up to eight.
struct Bar {
  std::string_view chord;
  std::string_view melody;
  bool roll = false;  // a snare roll over the bar's second half, into the next strain
};

constexpr Bar kIntro[] = {
    {"Bb", "F4:1 F4:1 Bb4:2 D5:2 F5:2"},
    {"F7", "Eb5:3 D5:1 C5:2 r:2", true},
};
constexpr Bar kStrainA[] = {
    {"Bb", "F4:2 Bb4:3 C5:1 D5:2"},  {"F7", "C5:2 A4:1 Bb4:1 C5:2 F4:2"},
    {"Bb", "D5:2 F5:3 Eb5:1 D5:2"},  {"Eb", "Eb5:2 G5:2 Bb4:4"},
    {"Bb/F", "F5:3 D5:1 Bb4:2 D5:2"}, {"C7", "E5:2 C5:2 G4:2 Bb4:1 C5:1"},
    {"F7", "A4:2 C5:2 Eb5:2 A4:2"},   {"Bb", "Bb4:4 r:2 F4:1 F4:1", true},
};
constexpr Bar kStrainA2[] = {
    {"Bb", "Bb4:3 C5:1 D5:2 Bb4:2"}, {"F7", "C5:3 D5:1 Eb5:2 C5:2"},
    {"Bb", "D5:2 F5:2 Bb5:3 A5:1"},  {"Eb", "G5:2 Eb5:2 G5:2 Bb5:2"},
    {"Cm7", "Bb5:3 G5:1 Eb5:2 C5:2"}, {"Bb/F", "D5:3 Bb4:1 F5:4"},
    {"F7", "Eb5:2 D5:2 C5:2 A4:2"},   {"Bb", "Bb4:6 r:2", true},
};
constexpr Bar kStrainB[] = {
    {"Eb", "G4:2 Bb4:2 Eb5:4"},       {"Bb7", "D5:2 C5:1 Bb4:1 Ab4:2 F4:2"},
    {"Eb", "G4:2 Bb4:2 Eb5:2 G5:2"},  {"Ab", "Ab5:4 F5:2 C5:2"},
    {"Eb/Bb", "Bb4:3 Eb5:1 G5:2 Eb5:2"}, {"C7", "E5:2 G5:2 Bb5:2 G5:2"},
    {"F7", "F5:3 Eb5:1 C5:2 A4:2"},   {"F7", "F5:4 r:2 F4:1 F4:1", true},
};
constexpr Bar kStrainA3[] = {
    {"Bb", "Bb4:3 C5:1 D5:2 Bb4:2"}, {"F7", "C5:3 D5:1 Eb5:2 C5:2"},
    {"Bb", "D5:2 F5:2 Bb5:3 A5:1"},  {"Eb", "G5:2 Eb5:2 G5:2 Bb5:2"},
    {"Cm7", "Bb5:3 G5:1 Eb5:2 C5:2"}, {"Bb/F", "D5:3 Bb4:1 F5:4"},
    {"F7", "Eb5:2 D5:2 C5:2 A4:2"},   {"Bb", "Bb4:2 D5:1 C5:1 Bb4:2 r:2", true},
};

struct Section {
  const Bar* bars;
  size_t count;
  uint8_t loudness;  // 0..127, the strain's dynamic
  bool glockenspiel;
};

template <size_t N>
constexpr Section Strain(const Bar (&bars)[N], uint8_t loudness, bool glockenspiel = false) {
  return {bars, N, loudness, glockenspiel};
}

uint8_t NoteNumber(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pitch = kSteps[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == 'b') pitch -= 1, ++i;
  if (name[i] == '#') pitch += 1, ++i;
  return static_cast<uint8_t>(12 * (name[i] - '0' + 1) + pitch);
}

uint8_t Scaled(uint8_t velocity, uint8_t loudness) { return static_cast<uint8_t>(velocity * loudness / 100); }

struct Score {
  SmfTrack conductor, trumpet, horns, tuba, strings, glockenspiel, drums;
};

void Melody(Score& score, uint32_t barTick, const Bar& bar, const Section& section) {
  uint32_t tick = barTick;
  std::string_view rest = bar.melody;
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    const std::string_view note = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    const size_t colon = note.find(':');
    const uint32_t length = static_cast<uint32_t>(std::stoi(std::string(note.substr(colon + 1)))) * kEighth;
    if (note[0] != 'r') {
      const uint8_t key = NoteNumber(note.substr(0, colon));
      const bool downbeat = (tick - barTick) % kTicksPerQuarter == 0;
      score.trumpet.Note(tick, length * 9 / 10, kTrumpet, key, Scaled(downbeat ? 104 : 92, section.loudness));
      if (section.glockenspiel) score.glockenspiel.Note(tick, length / 2, kGlockenspiel, key + 12, Scaled(84, section.loudness));
    }
    tick += length;
  }
  if (tick - barTick != kBar) {
    std::fprintf(stderr, "make_tune: a bar of %u ticks\n", tick - barTick);
    std::exit(1);
  }
}

void Accompaniment(Score& score, uint32_t barTick, const Chord& chord, const Section& section) {
  // Oom-pah: the tuba on beats one and three, the horns on two and four.
  for (int beat = 0; beat < 4; ++beat) {
    const uint32_t tick = barTick + beat * kTicksPerQuarter;
    if (beat % 2 == 0) {
      score.tuba.Note(tick, kTicksPerQuarter * 8 / 10, kTuba, chord.bass[beat / 2], Scaled(96, section.loudness));
    } else {
      for (uint8_t key : chord.horns) score.horns.Note(tick, kEighth, kHorns, key, Scaled(72, section.loudness));
    }
  }
  for (uint8_t key : chord.strings) score.strings.Note(barTick, kBar - kSixteenth, kStrings, key, Scaled(58, section.loudness));
}

void MarchBeat(Score& score, uint32_t barTick, bool firstOfPhrase, bool roll, const Section& section) {
  score.drums.Note(barTick, kSixteenth, kDrums, kBassDrum, Scaled(100, section.loudness));
  score.drums.Note(barTick + 2 * kTicksPerQuarter, kSixteenth, kDrums, kBassDrum, Scaled(88, section.loudness));
  if (firstOfPhrase) score.drums.Note(barTick, kTicksPerQuarter, kDrums, kCrash, Scaled(90, section.loudness));
  for (int beat : {1, 3}) score.drums.Note(barTick + beat * kTicksPerQuarter, kSixteenth, kDrums, kRide, Scaled(64, section.loudness));
  // The snare: "and-a" into beats two and four, hits on the beats themselves,
  // or a roll growing over the second half into the next strain.
  static constexpr int kSnareSixteenths[] = {4, 6, 7, 12, 14, 15};
  if (roll) {
    for (int s : {4, 6, 7}) score.drums.Note(barTick + s * kSixteenth, kSixteenth, kDrums, kSnare, Scaled(80, section.loudness));
    for (int i = 0; i < 16; ++i)
      score.drums.Note(barTick + 2 * kTicksPerQuarter + i * kSixteenth / 2, kSixteenth / 2, kDrums, kSnare,
                       static_cast<uint8_t>(Scaled(56, section.loudness) + 3 * i));
    return;
  }
  for (int s : kSnareSixteenths) {
    const bool onBeat = s % 4 == 0;
    score.drums.Note(barTick + s * kSixteenth, kSixteenth, kDrums, kSnare, Scaled(onBeat ? 92 : 70, section.loudness));
  }
}

void SetUp(SmfTrack& track, uint8_t channel, uint8_t program, uint8_t volume, uint8_t pan) {
  track.Program(0, channel, program);
  track.Control(0, channel, 7, volume);
  track.Control(0, channel, 10, pan);
  track.Control(0, channel, 91, 40);  // reverb
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_tune <output.mid>\n");
    return 2;
  }
  Score score;
  score.conductor.Tempo(0, kMicrosPerQuarter);
  SetUp(score.trumpet, kTrumpet, 56, 110, 64);
  SetUp(score.horns, kHorns, 60, 96, 44);
  SetUp(score.tuba, kTuba, 58, 104, 72);
  SetUp(score.strings, kStrings, 48, 80, 84);
  SetUp(score.glockenspiel, kGlockenspiel, 9, 84, 92);
  score.drums.Control(0, kDrums, 7, 100);
  score.drums.Control(0, kDrums, 91, 30);

  const Section sections[] = {Strain(kIntro, 100),     Strain(kStrainA, 92),  Strain(kStrainA2, 100),
                              Strain(kStrainB, 84), Strain(kStrainA3, 108, true)};
  uint32_t tick = 0;
  for (const Section& section : sections) {
    for (size_t i = 0; i < section.count; ++i, tick += kBar) {
      const Bar& bar = section.bars[i];
      Melody(score, tick, bar, section);
      Accompaniment(score, tick, FindChord(bar.chord), section);
      MarchBeat(score, tick, i == 0, bar.roll, section);
    }
  }
  std::vector<SmfTrack*> tracks = {&score.conductor, &score.trumpet, &score.horns, &score.tuba,
                                   &score.strings, &score.glockenspiel, &score.drums};
  std::vector<SmfTrack> file;
  for (SmfTrack* track : tracks) {
    track->End(tick);
    file.push_back(*track);
  }
  const auto bytes = tools::music::WriteSmf(kTicksPerQuarter, file);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
