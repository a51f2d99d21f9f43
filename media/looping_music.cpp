/*
 * Readies a looping tune on a player of its own.
 */
#include "looping_music.h"

namespace media {

void LoopingMusic::Start() {
  if (!player_.Init()) return;
  for (auto& segment : segments_)
    if (!player_.LoadSegment(&segment, "rbutai.mid") || !player_.Download(segment.get())) return;
  // Play passes this flag on when called, so it must be set first.
  segments_[0]->repeatForever = true;
  player_.Play(segments_[0].get(), 0, nullptr);
}

}  // namespace media
