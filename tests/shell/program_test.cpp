// The real program's frame and game: the title board is clicked, the opening
// film plays, the music is started on the next tick, the turn message and
// the fleet organisation follow, and the player's step begins.
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/game_tick.h"
#include "shell/fleet_dialog.h"
#include "shell/game_frame.h"
#include "shell/game_text.h"
#include "shell/message_dialog.h"
#include "shell/movie_dialog.h"
#include "window_driver.h"

namespace {

using shell_testing::Activate;
using shell_testing::FindWindow;
using shell_testing::TextOf;
using shell_testing::WaitUntil;

using shell_testing::SaveScreenshot;

// The program's host, with the movie and music calls of each tick noted.
class NotingHost : public game::Host {
 public:
  NotingHost(game::Host& host, int tick, std::vector<std::pair<int, std::string>>& calls)
      : host_(host), tick_(tick), calls_(calls) {}

  int32_t ShowMessage(const char* text, const char* caption, game::MessageButtons buttons,
                      game::MessageOwner owner) override {
    return host_.ShowMessage(text, caption, buttons, owner);
  }
  void ShowFleetDialog(const char* text, const char* caption) override { host_.ShowFleetDialog(text, caption); }
  void PlayMovie(int32_t movieIndex) override {
    Note("movie " + std::to_string(movieIndex));
    host_.PlayMovie(movieIndex);
  }
  void InitMusic() override {
    Note("init music");
    host_.InitMusic();
  }
  bool IsMusicPlaying() override { return host_.IsMusicPlaying(); }
  void PlayMusic() override {
    Note("play music");
    host_.PlayMusic();
  }
  void StartLoopingMusic() override { host_.StartLoopingMusic(); }
  void AddSmoke(int32_t unit, int32_t frame, float scale, int32_t pitch, int32_t roll, bool drift) override {
    host_.AddSmoke(unit, frame, scale, pitch, roll, drift);
  }
  void AddWaterColumn(int32_t unit, float scale) override { host_.AddWaterColumn(unit, scale); }
  void ShowBoard(game::Board board) override { host_.ShowBoard(board); }
  void RebuildPlacedModels() override { host_.RebuildPlacedModels(); }

 private:
  void Note(const std::string& call) { calls_.emplace_back(tick_, call); }

  game::Host& host_;
  int tick_;
  std::vector<std::pair<int, std::string>>& calls_;
};

struct Shown {
  QString title, row1, row2;
};

// Plays the player's part in the dialogs: every message is answered "はい"
// and noted; in the fleet dialog the first waiting ship joins the operation,
// the chits are drawn and the dialog is closed. Dialogs open inside ticks, and
// ticks inside the waits of the test, so this is ready before the game runs.
// Like a player, it answers a dialog once it is shown and active; the program
// itself gives the main window its activation back. The first message and the
// fleet dialog are kept as screenshots.
class Player {
 public:
  std::vector<Shown> messages;
  QSize openingSize;
  bool openingShowedAPicture = false;
  QString fleetTitle;
  QStringList waitingShips;
  QString chosenShip;

  Player() {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* movie = FindWindow<shell::MovieDialog>(); Ready(movie)) {
        answered_ = movie;
        Watch(movie);
      } else if (auto* dialog = FindWindow<shell::MessageDialog>(); Ready(dialog)) {
        answered_ = dialog;
        Answer(dialog);
      } else if (auto* fleet = FindWindow<shell::FleetDialog>(); Ready(fleet)) {
        answered_ = fleet;
        Organise(fleet);
      }
    });
    poll_.start();
  }

 private:
  bool Ready(QWidget* dialog) const { return dialog != nullptr && dialog != answered_ && dialog->isActiveWindow(); }

  // Sees the film's first pictures, then closes it by its close box.
  void Watch(shell::MovieDialog* movie) {
    openingSize = movie->size();
    openingShowedAPicture =
        WaitUntil([movie] { return movie->Video() != nullptr && !movie->Video()->Picture().isNull(); });
    movie->close();
  }

  void Answer(shell::MessageDialog* dialog) {
    messages.push_back({dialog->windowTitle(), TextOf(dialog, "row1"), TextOf(dialog, "row2")});
    if (messages.size() == 1) {
      QTest::qWait(100);
      SaveScreenshot("turn_message.png");
    }
    dialog->Button(1003)->click();
  }

  void Organise(shell::FleetDialog* fleet) {
    fleetTitle = fleet->windowTitle();
    QListWidget* waiting = fleet->List(shell::FLEET_WAITING_LIST);
    for (int row = 0; row < waiting->count(); ++row) waitingShips << waiting->item(row)->text();
    if (!waitingShips.isEmpty()) {
      chosenShip = waitingShips.front();
      waiting->setCurrentRow(0);
      fleet->Button(shell::FLEET_TAKE_IN)->click();
    }
    fleet->Button(shell::FLEET_DECIDE)->click();
    QTest::qWait(100);
    SaveScreenshot("fleet_dialog.png");
    fleet->Button(shell::FLEET_DONE)->click();
  }

  QTimer poll_;
  QPointer<QWidget> answered_;
};

TEST(Program, TheTitleClickPlaysTheOpeningAndLeadsThroughTheTurnMessageAndTheFleetToThePlayersStep) {
  std::vector<std::pair<int, std::string>> calls;
  int tick = 0;
  shell::GameFrame frame([&](game::GameData& data, game::Host& host) {
    NotingHost noting(host, ++tick, calls);
    return game::RunGameTick(data, noting);
  });
  ASSERT_TRUE(frame.Start());
  Activate(frame.Window());
  ASSERT_TRUE(WaitUntil([&] { return frame.WindowActive(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.Window()));
  QTest::qWait(100);  // a few frames drawn
  SaveScreenshot("title.png");

  Player player;
  QTest::mouseClick(frame.Window()->View(), Qt::LeftButton, {}, QPoint(400, 300));
  ASSERT_TRUE(WaitUntil([&] { return frame.Data().gameState == game::STATE_SELECT_UNIT; }, 15000));

  // The click's tick plays the opening film; the next one starts the music.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].second, "init music");
  EXPECT_EQ(calls[1].second, "movie 0");
  EXPECT_EQ(calls[2].second, "play music");
  EXPECT_EQ(calls[1].first, calls[0].first);
  EXPECT_EQ(calls[2].first, calls[1].first + 1);
  EXPECT_TRUE(frame.Music().IsBackgroundPlaying());
  EXPECT_EQ(player.openingSize, QSize(320, 240));
  EXPECT_TRUE(player.openingShowedAPicture);

  ASSERT_GE(player.messages.size(), 2u);
  EXPECT_EQ(player.messages.front().title, QString::fromUtf8("ターン開始"));
  EXPECT_EQ(player.messages.front().row1, QString::fromUtf8("第1ターンが開始されます"));
  EXPECT_EQ(player.messages.front().row2, "");
  // The fleet dialog is titled with the turn message's caption.
  EXPECT_EQ(player.fleetTitle, QString::fromUtf8("ターン開始"));
  EXPECT_TRUE(player.waitingShips.contains(QString::fromUtf8("赤城・加賀")));
  // The reinforcements' messages, then the phase message, then the player's step.
  EXPECT_EQ(player.messages.back().title, QString::fromUtf8("フェイズ更新"));
  EXPECT_EQ(player.messages.back().row1, QString::fromUtf8("第1フェイズが開始されます"));
  EXPECT_EQ(frame.Data().turn, 1);
  EXPECT_EQ(frame.Data().phase, 1);
  // The tune started on the tick after the click, the new game's copy beside it.
  EXPECT_TRUE(frame.Music().IsBackgroundPlaying());
  EXPECT_TRUE(frame.Music().IsLooping());

  // The chosen ship came onto the board.
  std::string chosen = shell::ToGameText(player.chosenShip);
  auto ship = std::find_if(frame.Data().units.begin(), frame.Data().units.end(),
                           [&](const game::Unit& unit) { return chosen == unit.name.data(); });
  ASSERT_NE(ship, frame.Data().units.end());
  EXPECT_EQ(ship->participating, 1);
  EXPECT_LT(ship->x, 17);
}

}  // namespace
