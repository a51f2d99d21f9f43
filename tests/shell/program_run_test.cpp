// A whole turn of each program as a player plays it, which the sanitizer
// build also runs (and by hand with the leak check, to see that no leak grows
// with play): the title is clicked, every message is answered, every fleet
// dialog closed, every film closed, and the player ends each phase, until the
// computer has fought a battle and the next turn has begun; then the game is
// saved, loaded and shut down. The player's choices are the headless runner's
// seeded player's, given as the mouse handler gives them.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "first_edition/constants_v1.h"
#include "first_edition/game_tick_v1.h"
#include "game/game_state.h"
#include "game/game_tick.h"
#include "headless_player.h"
#include "resources/menus.h"
#include "save_test_folder.h"
#include "shell/fleet_dialog.h"
#include "shell/game_frame.h"
#include "shell/message_dialog.h"
#include "shell/movie_dialog.h"
#include "window_driver.h"

namespace {

using shell_testing::Activate;
using shell_testing::FindWindow;
using shell_testing::WaitUntil;

struct EditionRun {
  const char* name;
  const headless::EditionRules* rules;
  shell::GameFrame::TickFunction tick;
  const shell::ShellEdition* shell;
  int32_t stateSelectUnit;
  int32_t stateBattle;
  int32_t saveCommand;
  int32_t loadCommand;
  const char* slotFile;
  const char* gameFolder;  // copied for the run, so that its slot goes away with it
};

int32_t TickV1(game::GameData& data, game::Host& host) {
  first_edition::RunGameTickV1(data, host);
  return 0;
}

const EditionRun RUNS[] = {
    {"kaelmoor4", &headless::CAMPAIGN_RULES, game::RunGameTick, &shell::CAMPAIGN_SHELL, game::STATE_SELECT_UNIT, game::STATE_BATTLE,
     resources::CMD_SAVE_SLOT_1 + 4, resources::CMD_LOAD_SLOT_1 + 4, "Pelloran4.dat", KAELMOOR4_FOLDER},
    {"kaelmoor", &headless::FIRST_EDITION_RULES, TickV1, &shell::FIRST_EDITION_SHELL, first_edition::STATE_SELECT_UNIT, first_edition::STATE_BATTLE,
     resources::CMD_SAVE_V1, resources::CMD_LOAD_V1, "Pelloran.dat", KAELMOOR_FIRST_EDITION_FOLDER},
};

// The player: answers whatever window the game opened once it is active, and
// chooses whenever the game waits for the player's choice.
class TurnPlayer {
 public:
  int answered = 0;

  TurnPlayer(shell::GameFrame& frame, const EditionRun& run) : choices_(headless::PlayerOptions{}, *run.rules) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this, &frame, &run] {
      if (auto* movie = FindWindow<shell::MovieDialog>(); movie != nullptr && movie->isActiveWindow()) {
        movie->close();
      } else if (auto* box = FindWindow<QMessageBox>(); Ready(box)) {
        Answered(box)->buttons().front()->click();
      } else if (auto* message = FindWindow<shell::MessageDialog>(); Ready(message)) {
        Answered(message)->Button(1003)->click();
      } else if (auto* fleet = FindWindow<shell::FleetDialog>(); Ready(fleet)) {
        Answered(fleet)->Button(shell::FLEET_DONE)->click();
      } else if (frame.WindowActive()) {
        choices_.BeforeTick(frame.Data());
      }
    });
    poll_.start();
  }

 private:
  bool Ready(QWidget* window) const { return window != nullptr && window != answered_ && window->isActiveWindow(); }
  template <class T>
  T* Answered(T* window) {
    answered_ = window;
    ++answered;
    return window;
  }

  headless::HeadlessPlayer choices_;
  QTimer poll_;
  QPointer<QWidget> answered_;
};

class ProgramRun : public ::testing::TestWithParam<EditionRun> {};

TEST_P(ProgramRun, ATurnWithABattleThenASaveALoadAndTheEnd) {
  const EditionRun& run = GetParam();
  testing_support::InGameFolderCopy inFolder(run.gameFolder);
  bool battleSeen = false;
  auto tick = [&](game::GameData& data, game::Host& host) {
    if (data.gameState == run.stateBattle) battleSeen = true;
    return run.tick(data, host);
  };
  shell::GameFrame frame(tick, platform::render::CreateGlDevice, *run.shell);
  ASSERT_TRUE(frame.Start());
  frame.Data().random.srand(1);  // the same dice every run, in place of the time's
  Activate(frame.Window());
  ASSERT_TRUE(WaitUntil([&] { return frame.WindowActive(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.Window()));

  {
    TurnPlayer player(frame, run);
    QTest::mouseClick(frame.Window()->View(), Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_TRUE(WaitUntil([&] { return frame.Data().turn >= 1; }, 60000));
    ASSERT_TRUE(WaitUntil([&] { return battleSeen && frame.Data().turn >= 2; }, 200000))
        << "turn " << frame.Data().turn << ", state " << frame.Data().gameState;
    EXPECT_GT(player.answered, 2);
    // Back at the player's first choice of the new turn, where the menus are used.
    ASSERT_TRUE(WaitUntil([&] { return frame.Data().gameState == run.stateSelectUnit; }, 30000));
  }

  // The save and the load, their messages answered by the player of the file commands.
  int boxes = 0;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = FindWindow<QMessageBox>(); box != nullptr && box->isActiveWindow()) {
      ++boxes;
      box->buttons().front()->click();
    }
  });
  answer.start();
  const int32_t turn = frame.Data().turn;
  frame.Command(run.saveCommand);
  ASSERT_TRUE(WaitUntil([&] { return boxes == 1; }));
  EXPECT_TRUE(std::filesystem::exists(run.slotFile));
  frame.Command(run.loadCommand);
  ASSERT_TRUE(WaitUntil([&] { return boxes == 2; }));
  EXPECT_EQ(frame.Data().turn, turn);
  frame.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramRun, ::testing::ValuesIn(RUNS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
