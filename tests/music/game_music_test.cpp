/*
 * Runs the game's background music with real players, through game ticks and a MusicHost or by
 * calling GameMusic directly. The tune sounds in two copies: one plays through once and is started
 * again by a tick that finds it stopped, the other loops from the new game on. InitBackground
 * comes before either is started. A tune that cannot be loaded must leave both silent without
 * stopping the game.
 */
#include "media/game_music.h"

#include <gtest/gtest.h>

#include "game/constants.h"
#include "game/game_data.h"
#include "game/game_state.h"
#include "game/game_tick.h"
#include "music_fixture.h"
#include "platform/audio/mixed_output.h"

namespace {

using platform::audio::kSampleRate;
using testing_support::MusicHost;
using testing_support::PulledOutput;
using testing_support::Rms;
using testing_support::ShortTune;
using testing_support::WaitFor;

using GameMusicTest = testing_support::MusicFolderTest;

// The title click and the tick after it: the new game.
void ClickAndStartTheGame(game::GameData& data, MusicHost& host) {
  data.inputCode = game::INPUT_CLICK;
  game::RunGameTick(data, host);
  ASSERT_EQ(data.gameState, game::STATE_NEW_GAME);
  game::RunGameTick(data, host);
  ASSERT_EQ(data.gameState, game::STATE_TURN_START);
}

TEST_F(GameMusicTest, TheTickStartsTheMusicAfterTheClickAndRestartsItWheneverItHasStopped) {
  WriteTunes(ShortTune(1));  // half a second
  auto output = platform::audio::OpenNullOutput();
  media::GameMusic music(*output);
  MusicHost host(music);
  game::GameData data;
  ClickAndStartTheGame(data, host);
  EXPECT_EQ(host.plays, 1);
  EXPECT_TRUE(music.IsBackgroundPlaying());
  EXPECT_TRUE(music.IsLooping());
  data.gameState = game::STATE_ENDED;  // a state whose tick does nothing more
  // Counting starts at 2 because the new game made the first play; each round allows one more.
  for (int restart = 2; restart <= 3; ++restart) {
    ASSERT_TRUE(WaitFor([&] { return !music.IsBackgroundPlaying(); }));
    EXPECT_TRUE(music.IsLooping());  // the new game's copy goes on
    game::RunGameTick(data, host);
    EXPECT_EQ(host.plays, restart);
    EXPECT_TRUE(music.IsBackgroundPlaying());
  }
  music.Shutdown();
  music.Shutdown();
  EXPECT_FALSE(music.IsBackgroundPlaying());
}

TEST_F(GameMusicTest, BothPlayersSoundTogetherAndTheLoopingCopyOutlastsTheTune) {
  WriteTunes(ShortTune(2));
  PulledOutput output;
  media::GameMusic music(output);
  music.InitBackground("data\\rbutai.mid");
  music.PlayBackground();
  const double alone = Rms(output.Pull(kSampleRate / 2));
  music.StartLooping();
  // This starts the tune from its beginning again, level with the looping copy. Equal waves add in
  // amplitude, hence the factor 2, where unrelated sounds would give about 1.4.
  music.PlayBackground();  // the two in step: twice as loud
  const double together = Rms(output.Pull(kSampleRate / 2));
  EXPECT_GT(alone, 0.005);
  EXPECT_NEAR(together / alone, 2.0, 0.1);
  // Half a second has been pulled since the restart, and this second takes the total to 1.5, past
  // the end of the one-second tune.
  output.Pull(kSampleRate);
  EXPECT_FALSE(music.IsBackgroundPlaying());
  EXPECT_TRUE(music.IsLooping());
  EXPECT_GT(Rms(output.Pull(kSampleRate / 2)), 0.005);
}

TEST_F(GameMusicTest, AMissingEmptyOrCorruptTuneLeavesTheGameSilentAndGoingOn) {
  const auto tune = ShortTune(2);
  const std::vector<std::vector<uint8_t>> broken = {
      {}, {'M', 'T', 'h', 'd', 0, 0}, std::vector<uint8_t>(tune.begin(), tune.begin() + 30),
      std::vector<uint8_t>(300, 0xA5)};
  // One round more than there are broken files: c equal to 4 writes nothing, which is why both
  // names are removed at the start of each round.
  for (size_t c = 0; c <= broken.size(); ++c) {
    SCOPED_TRACE(c);
    std::filesystem::remove(folder_.path() / "rbutai.mid");
    std::filesystem::remove(folder_.path() / "data" / "rbutai.mid");
    if (c < broken.size()) WriteTunes(broken[c]);  // the last case: no file at all
    PulledOutput output;
    media::GameMusic music(output);
    MusicHost host(music);
    game::GameData data;
    ClickAndStartTheGame(data, host);
    for (int tick = 0; tick < 3; ++tick) game::RunGameTick(data, host);
    EXPECT_FALSE(music.IsBackgroundPlaying());
    EXPECT_FALSE(music.IsLooping());
    EXPECT_LT(Rms(output.Pull(kSampleRate / 10)), 1e-4);
    // One play from the new game and one from each of the three ticks make 4.
    EXPECT_GE(host.plays, 4);  // asked every tick, failing quietly
    EXPECT_FALSE(host.messages.empty());  // the turn's messages: the game went on
  }
}

}  // namespace
