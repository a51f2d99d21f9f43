#pragma once
// A fresh game folder per test, made the current folder while the test runs,
// with the tune writers and a host whose music is the real players'.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "audio/audio_test_support.h"
#include "media/game_music.h"
#include "shell/save_test_folder.h"
#include "support/scripted_host.h"

namespace testing_support {

class MusicFolderTest : public ::testing::Test {
 protected:
  MusicFolderTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::create_directories(folder_.path() / "data");
    std::filesystem::current_path(folder_.path());
  }
  ~MusicFolderTest() override { std::filesystem::current_path(previous_); }

  // The tune as "data\rbutai.mid" and as "rbutai.mid" in the folder.
  void WriteTunes(const std::vector<uint8_t>& bytes) {
    folder_.Write("data/rbutai.mid", bytes);
    folder_.Write("rbutai.mid", bytes);
  }

  TestFolder folder_;

 private:
  std::filesystem::path previous_;
};

// The scripted host with the real music players in place of its log lines.
class MusicHost : public ScriptedHost {
 public:
  explicit MusicHost(media::GameMusic& music) : music_(music) {}
  void InitMusic() override { music_.InitBackground("data\\rbutai.mid"); }
  bool IsMusicPlaying() override { return music_.IsBackgroundPlaying(); }
  void PlayMusic() override {
    ++plays;
    music_.PlayBackground();
  }
  void StartLoopingMusic() override { music_.StartLooping(); }

  int plays = 0;

 private:
  media::GameMusic& music_;
};

}  // namespace testing_support
