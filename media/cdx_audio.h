#pragma once
// The background-music player: MIDI files loaded as segments and played on
// a performance of the program's synthesizer. Every operation reports
// failure through its result only; with no performance (Init failed or never
// ran) or no segment, the operations that need it do nothing and fail, so
// the game plays on without music.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/audio/midi_file.h"
#include "platform/audio/midi_synth.h"

namespace media {

// The results of the operations that answer with a status code.
using HResult = int32_t;
inline constexpr HResult kOk = 0;
inline constexpr HResult kNoObject = static_cast<HResult>(0x80004003);  // no performance or nothing given

// A loaded tune. It belongs to whoever loaded it.
struct Segment {
  std::shared_ptr<const platform::audio::MidiTune> tune;
  bool downloaded = false;     // its instruments are on the performance: it plays with sound
  bool repeatForever = false;  // it starts again at its end for ever
};

// One playback of a segment.
struct SegmentState {
  uint64_t playback = 0;
};

class CDXAudio {
 public:
  explicit CDXAudio(platform::audio::MidiSynth& synth) : synth_(synth) {}
  virtual ~CDXAudio();
  CDXAudio(const CDXAudio&) = delete;
  CDXAudio& operator=(const CDXAudio&) = delete;

  // Opens the performance and takes the current folder as the folder that
  // relative paths are looked up in. 0 when there is no performance or the
  // current folder cannot be read, is empty or longer than 260 bytes of the
  // game's code page; what was made before stays until Shutdown.
  virtual int32_t Init();
  // Stops that segment's playbacks, or that one playback, at once.
  virtual HResult StopSegment(const Segment* segment);
  virtual HResult StopSegment(const SegmentState* state);
  // Stops everything the performance plays.
  virtual HResult StopAll();
  // Loads the file (a game path: backslashes, any case; relative to the
  // folder current at Init; at most 260 bytes) into *segmentOut. 1 on
  // success, else 0 and *segmentOut as it was.
  virtual int32_t LoadSegment(std::shared_ptr<Segment>* segmentOut, const char* path);
  // LoadSegment, through the table of operations; the segment is a standard
  // MIDI file's already.
  virtual int32_t LoadMidi(std::shared_ptr<Segment>* segmentOut, const char* path);
  // The segment's instruments to the performance: 1, or 0 with no
  // performance, no segment or no sound font.
  virtual int32_t Download(Segment* segment);
  virtual HResult Unload(Segment* segment);
  // Plays the segment from its start in place of what the performance
  // played (flags: the original's play flags; the game gives 0). 1 on
  // success, with the new playback in *stateOut when it is given.
  virtual int32_t Play(const Segment* segment, uint32_t flags, std::shared_ptr<SegmentState>* stateOut);
  // 1 while a playback of the segment has not reached its end.
  virtual int32_t IsPlaying(const Segment* segment);

  // Closes the performance and forgets the folder; a second call does nothing.
  void Shutdown();

 private:
  platform::audio::MidiSynth& synth_;
  std::unique_ptr<platform::audio::MidiPart> performance_;
  std::filesystem::path searchFolder_;
};

}  // namespace media
