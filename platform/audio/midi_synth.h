#pragma once
// One General MIDI synthesizer playing into the sound output, shared by the
// music players. Each player plays on a part of its own, sixteen channels
// that no other part touches, so one player's notes and programs never cut
// another's. The synthesizer is made, and its sound font loaded once, when
// the first part is opened; it plays until the MidiSynth goes.
#include <cstdint>
#include <memory>

#include "midi_file.h"
#include "sound_output.h"

namespace platform::audio {

// The most parts open at once.
inline constexpr int32_t kMaxMidiParts = 4;

class MidiEngine;

// One player's channels. Its calls come from the program's thread; the tune
// advances on the output's thread as the output pulls the synthesizer.
class MidiPart {
 public:
  explicit MidiPart(std::shared_ptr<MidiEngine> engine, int32_t index);
  ~MidiPart();  // stops what it plays and frees its channels
  MidiPart(const MidiPart&) = delete;
  MidiPart& operator=(const MidiPart&) = delete;

  // Whether the synthesizer has its instruments (a sound font was found and loaded).
  bool HasInstruments() const;
  // Plays the tune from its start in place of what the part played; returns
  // the playback's number (from 1 up). A looping playback starts again at
  // the tune's end for ever; a silent one keeps the tune's time with no sound.
  uint64_t Play(std::shared_ptr<const MidiTune> tune, bool loop, bool audible);
  // Whether that tune is playing and not yet at its end.
  bool IsPlaying(const MidiTune* tune) const;
  // Stops the playback when it is that tune's, or has that number; notes are released.
  void Stop(const MidiTune* tune);
  void Stop(uint64_t playback);
  void StopAll();

 private:
  std::shared_ptr<MidiEngine> engine_;
  int32_t index_;
};

class MidiSynth {
 public:
  explicit MidiSynth(SoundOutput& output);
  ~MidiSynth();  // takes the synthesizer out of the output
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // A free part, or null when every part is taken or no synthesizer can be made.
  std::unique_ptr<MidiPart> OpenPart();

 private:
  SoundOutput& output_;
  std::shared_ptr<MidiEngine> engine_;
};

}  // namespace platform::audio
