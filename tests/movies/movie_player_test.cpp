// The movie player over the movie table, headless: what it opens for each
// movie index, how it sizes its owner, what it says when a film cannot be
// played, and that it goes on without films when it cannot decode at all.
#include "media/movie_player.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "game/cp932_literal.h"
#include "media/movie_repaint.h"
#include "support/film_files.h"

namespace {

using game::operator""_sj;
using video_testing::Film;
using video_testing::ReadBytes;
using video_testing::TempFolder;

// The owner dialog as the player sees it.
struct RecordingOwner : media::MovieOwner {
  // Counts the ResizeClient calls, so that a test can tell an owner that was never resized from
  // one given a size of 0 by 0.
  int resizes = 0;
  int32_t width = 0, height = 0;
  platform::video::MoviePlayback* attached = nullptr;
  bool raised = false;
  int detaches = 0;

  void AttachVideo(platform::video::MoviePlayback& film, int32_t, int32_t, bool raise) override {
    attached = &film;
    raised = raise;
  }
  void DetachVideo() override {
    attached = nullptr;
    ++detaches;
  }
  void ResizeClient(int32_t w, int32_t h) override {
    ++resizes;
    width = w;
    height = h;
  }
};

struct Message {
  std::string text, caption;
};

// A game folder of its own as the current folder, with the films written
// into it that a test wants.
class MoviePlayerTest : public testing::Test {
 protected:
  // The old folder is read before the change, as TearDown goes back to it. The table holds
  // relative paths such as data\nelson.wmv, so the current folder decides which films are found.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::create_directories(folder_.Path() / "data");
    std::filesystem::current_path(folder_.Path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  void Put(const std::string& gamePath, const std::vector<uint8_t>& bytes) { folder_.Write(gamePath, bytes); }

  media::MoviePlayer MakePlayer(const media::MovieEdition& edition = media::CAMPAIGN_MOVIES) {
    return media::MoviePlayer(edition, {.output = nullptr,
                                        .showMessage = [this](const char* text, const char* caption) {
                                          messages.push_back({text, caption});
                                        }});
  }

  std::vector<Message> messages;
  TempFolder folder_;
  std::filesystem::path previous_;
};

TEST_F(MoviePlayerTest, EachMovieOfTheTableOpensAndSizesItsOwnerToTheFilm) {
  const char* films[] = {"hakkan2", "hakkan3", "yamato", "hikouzyou1", "B17", "e_hakkan2", "nelson"};
  for (const char* film : films) Put(std::string("data/") + film + ".wmv", ReadBytes(Film(film)));
  media::MoviePlayer player = MakePlayer();
  EXPECT_EQ(player.GetSelf(), &player);
  for (int32_t index = 0; index < 7; ++index) {
    RecordingOwner owner;
    // The name is the same in every round and the index picks the film: 1 opens hakkan3 and 6
    // opens nelson. A failure has to end the test here, as the lines below follow player.Film().
    ASSERT_EQ(player.Open("hakkan2.wmv", &owner, index), 1) << index;
    EXPECT_EQ(owner.width, 320);
    EXPECT_EQ(owner.height, 240);
    ASSERT_NE(owner.attached, nullptr);
    EXPECT_EQ(owner.attached, player.Film());
    EXPECT_TRUE(owner.raised);
    EXPECT_EQ(player.Run(), 1);
    EXPECT_TRUE(player.Film()->Running());
    EXPECT_EQ(player.Stop(), 1);
    EXPECT_FALSE(player.Film()->Running());
    // The owner dies at the end of this round while the player lives on with its film open. The
    // next Open closes that film and would call DetachVideo on the dead owner if it were not
    // forgotten first.
    player.ForgetOwner(&owner);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(MoviePlayerTest, AnIndexOutsideTheTableOpensNoFileAndSizesForNoPicture) {
  media::MoviePlayer player = MakePlayer();
  // The table ends at index 6, so 7 is the first one past it, and -1 lies before its start. Open
  // still returns 1, because having no film to open counts as success, unlike a file that fails to
  // load.
  for (int32_t index : {7, 100, -1}) {
    RecordingOwner owner;
    EXPECT_EQ(player.Open("hakkan2.wmv", &owner, index), 1);
    EXPECT_EQ(owner.width, 80);
    EXPECT_EQ(owner.height, 60);
    EXPECT_EQ(owner.attached, nullptr);
    EXPECT_EQ(player.Film(), nullptr);
    EXPECT_EQ(player.Run(), 1);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(MoviePlayerTest, AFilmThatCannotBePlayedIsSaidAndTheOwnerKeepsItsSize) {
  std::vector<uint8_t> film = ReadBytes(Film("yamato"));
  Put("data/hakkan3.wmv", std::vector<uint8_t>(film.begin(), film.begin() + 300));  // cut in its header
  Put("data/yamato.wmv", std::vector<uint8_t>(4000, 'x'));                          // not a film
  Put("data/hikouzyou1.wmv", {});                                                   // empty
  // 0: data\hakkan2.wmv is missing.
  media::MoviePlayer player = MakePlayer();
  for (int32_t index : {0, 1, 2, 3}) {
    messages.clear();
    RecordingOwner owner;
    EXPECT_EQ(player.Open("hakkan2.wmv", &owner, index), 0) << index;
    ASSERT_EQ(messages.size(), 1u) << index;
    EXPECT_EQ(messages[0].text, "未対応のフォーマットか適切なコーデックがない。"_sj);
    EXPECT_EQ(messages[0].caption, "ロード失敗。"_sj);
    EXPECT_EQ(owner.resizes, 0);
    // The dialog still runs what the graph holds: nothing.
    EXPECT_EQ(player.Run(), 1);
    EXPECT_EQ(player.Stop(), 1);
  }
  // With no name and no owner the index alone still leads to the broken yamato.wmv. The failure is
  // reported as 0 without an owner being needed.
  EXPECT_EQ(player.Open(nullptr, nullptr, 2), 0);
}

TEST_F(MoviePlayerTest, EachOpenClosesThePreviousFilmAndCloseIsHarmlessTwice) {
  Put("data/B17.wmv", ReadBytes(Film("B17")));
  Put("data/nelson.wmv", ReadBytes(Film("nelson")));
  media::MoviePlayer player = MakePlayer();
  // Declared after the player, the owners are destroyed before it. The Close below lets go of the
  // second one while it still exists.
  RecordingOwner first, second;
  ASSERT_EQ(player.Open("hakkan2.wmv", &first, 4), 1);
  player.Run();
  ASSERT_EQ(player.Open("hakkan2.wmv", &second, 6), 1);
  EXPECT_EQ(first.detaches, 1);
  EXPECT_EQ(first.attached, nullptr);
  EXPECT_NE(second.attached, nullptr);
  EXPECT_NE(player.Film(), nullptr);
  EXPECT_EQ(player.Close(), 1);
  EXPECT_EQ(second.detaches, 1);
  EXPECT_EQ(player.Close(), 1);
  EXPECT_EQ(second.detaches, 1);
  EXPECT_EQ(player.Film(), nullptr);
  // Run tells the two empty cases apart: after a failed Open it returns 1, as a graph is there,
  // and after Close it returns 0.
  EXPECT_EQ(player.Run(), 0) << "no graph after Close";
  EXPECT_EQ(player.Stop(), 0);
}

// The original ended the program when its player could not be set up; here
// the movie plays nothing and the game goes on.
TEST_F(MoviePlayerTest, APlayerThatCannotDecodePlaysNothingAndTheGameGoesOn) {
  Put("data/hakkan2.wmv", ReadBytes(Film("hakkan2")));
  // Built by hand because MakePlayer sets no canDecode. The film on disk is a good one, so the 0
  // from Open comes from canDecode alone, and unlike a broken film it shows no message.
  media::MoviePlayer player(media::CAMPAIGN_MOVIES, {.output = nullptr,
                                                     .showMessage = [this](const char* text, const char* caption) {
                                                       messages.push_back({text, caption});
                                                     },
                                                     .canDecode = [] { return false; }});
  RecordingOwner owner;
  EXPECT_EQ(player.Open("hakkan2.wmv", &owner, 0), 0);
  EXPECT_EQ(player.Film(), nullptr);
  EXPECT_EQ(owner.resizes, 0);
  EXPECT_EQ(player.Run(), 0);
  EXPECT_EQ(player.Stop(), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MoviePlayerTest, TheFirstEditionPlaysItsFourFilmsFromTheFolderItself) {
  Put("ZTakeOff.wmv", ReadBytes(Film("ZTakeOff")));
  media::MoviePlayer player = MakePlayer(media::FIRST_EDITION_MOVIES);
  RecordingOwner owner;
  // Index 1 is ZTakeOff.wmv in this table, with no data folder in its path.
  ASSERT_EQ(player.Open("hakkan2.wmv", &owner, 1), 1);
  EXPECT_NE(owner.attached, nullptr);
  EXPECT_FALSE(owner.raised);
  EXPECT_STREQ(media::MovieFile(media::FIRST_EDITION_MOVIES, 0), "hakkan2.wmv");
  EXPECT_STREQ(media::MovieFile(media::FIRST_EDITION_MOVIES, 3), "hikouzyou1.wmv");
  EXPECT_EQ(media::MovieFile(media::FIRST_EDITION_MOVIES, 4), nullptr);
  EXPECT_STREQ(media::MovieFile(media::CAMPAIGN_MOVIES, 6), "data\\nelson.wmv");
  EXPECT_EQ(media::MovieFile(media::CAMPAIGN_MOVIES, 7), nullptr);
  player.ForgetOwner(&owner);
}

// One call of CountMovieMessage: the counter goes in as countBefore, is changed through the
// reference, and comes out as countAfter.
struct RepaintStep {
  int32_t countBefore;
  bool paint;
  media::Repaint repaint;
  int32_t countAfter;
};

TEST(MovieRepaint, TheCounterRepaintsByEachEditionsRule) {
  using enum media::Repaint;
  // The rule looks at the counter after it is raised. From 9 it becomes 10 and erases, 48 to 49
  // still erases, and 49 to 50 repaints without erasing. A paint message is counted but asks for
  // no repaint, and a counter already at 3000 goes back to 0 with nothing to do.
  const RepaintStep campaign[] = {
      {0, false, Nothing, 1},  {8, false, Nothing, 9},         {9, false, Erase, 10},
      {20, true, Nothing, 21}, {48, false, Erase, 49},          {49, false, WithoutErase, 50},
      {70, true, Nothing, 71}, {2999, false, WithoutErase, 3000}, {3000, false, Nothing, 0},
      {3000, true, Nothing, 0},
  };
  for (const RepaintStep& step : campaign) {
    int32_t count = step.countBefore;
    EXPECT_EQ(media::CountMovieMessage(count, step.paint, media::CAMPAIGN_MOVIES.repaint), step.repaint)
        << step.countBefore;
    EXPECT_EQ(count, step.countAfter);
  }
  // Here the repaints begin when the counter reaches 30, and the erasing still goes on at 3000,
  // where the campaign edition has changed to WithoutErase.
  const RepaintStep firstEdition[] = {
      {28, false, Nothing, 29}, {29, false, Erase, 30},    {500, false, Erase, 501},
      {600, true, Nothing, 601}, {2999, false, Erase, 3000}, {3000, false, Nothing, 0},
  };
  for (const RepaintStep& step : firstEdition) {
    int32_t count = step.countBefore;
    EXPECT_EQ(media::CountMovieMessage(count, step.paint, media::FIRST_EDITION_MOVIES.repaint), step.repaint)
        << step.countBefore;
    EXPECT_EQ(count, step.countAfter);
  }
  // After the wrap the repaints start again at count 10.
  int32_t count = 3000;
  std::vector<media::Repaint> seen;
  // The first call wraps 3000 to 0, so seen[i] belongs to counter i: seen[9] is still quiet at 9
  // and seen[10] erases at 10.
  for (int i = 0; i < 11; ++i) seen.push_back(media::CountMovieMessage(count, false, media::CAMPAIGN_MOVIES.repaint));
  EXPECT_EQ(seen[0], Nothing);
  EXPECT_EQ(seen[9], Nothing);
  EXPECT_EQ(seen[10], Erase);
}

}  // namespace
