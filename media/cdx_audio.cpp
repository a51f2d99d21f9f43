/*
 * Wraps one synthesizer part as a music player that answers with result codes. Init must come
 * first, since it opens the part and fixes the folder that loading depends on. A segment is then
 * loaded, downloaded and played; Play hands its tune and flags to the part, and the stop and
 * status calls find playbacks again by the tune's pointer or the playback number.
 */
#include "cdx_audio.h"

#include <cstring>
#include <system_error>

#include "platform/files/game_path.h"
#include "platform/text/cp932.h"

namespace media {

namespace {

// The original's path buffers: a longer folder or file path is refused.
constexpr size_t kMaxPathBytes = 260;

}  // namespace

CDXAudio::~CDXAudio() { Shutdown(); }

int32_t CDXAudio::Init() {
  performance_ = synth_.OpenPart();
  // Set before the folder is checked, so when the folder is refused the part stays open although
  // Init returns 0.
  if (!performance_) return 0;
  // With an error_code, current_path reports a failure here instead of throwing.
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  // The original read the folder as bytes of the game's code page.
  if (error || folder.empty() || platform::Utf8ToCp932(folder.string()).size() > kMaxPathBytes) return 0;
  searchFolder_ = folder;
  return 1;
}

HResult CDXAudio::StopSegment(const Segment* segment) {
  if (!performance_ || !segment) return kNoObject;
  performance_->Stop(segment->tune.get());
  return kOk;
}

HResult CDXAudio::StopSegment(const SegmentState* state) {
  if (!performance_ || !state) return kNoObject;
  performance_->Stop(state->playback);
  return kOk;
}

HResult CDXAudio::StopAll() {
  if (!performance_) return kNoObject;
  performance_->StopAll();
  return kOk;
}

int32_t CDXAudio::LoadSegment(std::shared_ptr<Segment>* segmentOut, const char* path) {
  // An empty searchFolder_ means that no Init has succeeded since the last Shutdown, so there is
  // nothing to resolve a relative path against.
  if (!segmentOut || !path || searchFolder_.empty() || std::strlen(path) > kMaxPathBytes) return 0;
  auto tune = platform::audio::LoadMidiFile(platform::ResolveGamePath(path, searchFolder_));
  if (!tune) return 0;
  auto segment = std::make_shared<Segment>();
  // Each load makes a tune object of its own, so two segments from the same file have different
  // pointers and are told apart when stopped or queried.
  segment->tune = std::make_shared<const platform::audio::MidiTune>(std::move(*tune));
  *segmentOut = std::move(segment);
  return 1;
}

int32_t CDXAudio::LoadMidi(std::shared_ptr<Segment>* segmentOut, const char* path) {
  return LoadSegment(segmentOut, path);
}

int32_t CDXAudio::Download(Segment* segment) {
  if (!performance_ || !segment || !performance_->HasInstruments()) return 0;
  segment->downloaded = true;
  return 1;
}

HResult CDXAudio::Unload(Segment* segment) {
  if (!performance_ || !segment) return kNoObject;
  segment->downloaded = false;
  return kOk;
}

int32_t CDXAudio::Play(const Segment* segment, uint32_t, std::shared_ptr<SegmentState>* stateOut) {
  if (!performance_ || !segment) return 0;
  // Both flags are passed by value, so they have to be set on the segment before this call.
  const uint64_t playback = performance_->Play(segment->tune, segment->repeatForever, segment->downloaded);
  if (stateOut) *stateOut = std::make_shared<SegmentState>(SegmentState{playback});
  return 1;
}

int32_t CDXAudio::IsPlaying(const Segment* segment) {
  return performance_ && segment && performance_->IsPlaying(segment->tune.get()) ? 1 : 0;
}

void CDXAudio::Shutdown() {
  performance_.reset();
  searchFolder_.clear();
}

}  // namespace media
