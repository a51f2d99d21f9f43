#pragma once
// The new game's own copy of the tune: "rbutai.mid" from the current folder,
// loaded three times and downloaded, the first copy looping for the rest of
// the run beside the background music. Each step ends the set-up silently
// when it fails; the others are loaded but never played.
#include <array>
#include <memory>

#include "cdx_audio.h"

namespace media {

class LoopingMusic {
 public:
  explicit LoopingMusic(platform::audio::MidiSynth& synth) : player_(synth) {}

  void Start();
  bool IsPlaying() { return player_.IsPlaying(segments_[0].get()) == 1; }

 private:
  CDXAudio player_;
  std::array<std::shared_ptr<Segment>, 3> segments_;
};

}  // namespace media
