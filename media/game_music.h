#pragma once
// The game's two music players on one synthesizer in the sound output: the
// background music, which the tick restarts whenever it has stopped, and the
// new game's looping copy. Both sound at once on parts of their own.
#include <memory>

#include "cdx_audio.h"
#include "looping_music.h"
#include "platform/audio/midi_synth.h"
#include "platform/audio/sound_output.h"

namespace media {

class GameMusic {
 public:
  explicit GameMusic(platform::audio::SoundOutput& output) : synth_(output) {}

  // At the first click: Init, LoadMidi of the tune (a game path), Download;
  // their results are ignored.
  void InitBackground(const char* tunePath);
  bool IsBackgroundPlaying() { return audio_.IsPlaying(bgmSegment_.get()) == 1; }
  void PlayBackground() { audio_.Play(bgmSegment_.get(), 0, nullptr); }
  void StartLooping() { looping_.Start(); }
  bool IsLooping() { return looping_.IsPlaying(); }
  // The background player's Shutdown; a second call does nothing.
  void Shutdown() { audio_.Shutdown(); }

 private:
  platform::audio::MidiSynth synth_;  // first made, last gone: the players' parts are on it
  CDXAudio audio_{synth_};
  std::shared_ptr<Segment> bgmSegment_;
  LoopingMusic looping_{synth_};
};

}  // namespace media
