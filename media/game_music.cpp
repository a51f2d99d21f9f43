/*
 * Readies the background tune; Init comes first because loading needs its folder, and downloading
 * needs the loaded segment.
 */
#include "game_music.h"

namespace media {

void GameMusic::InitBackground(const char* tunePath) {
  audio_.Init();
  audio_.LoadMidi(&bgmSegment_, tunePath);
  audio_.Download(bgmSegment_.get());
}

}  // namespace media
