/*
 * Each edition is described by a constant table, and the playing code takes everything that
 * differs between editions from it. PlayedProgram wraps that table's tick so that it notes a
 * battle before passing the call on. TurnPlayer runs from a 10 ms timer on the same event loop as
 * the frame, so it acts while WaitUntil, or a dialog's nested loop, keeps that loop turning. Start
 * must succeed before PlayTurnWithABattle, which creates the player, clicks the title and waits in
 * stages.
 */
#include "turn_player.h"

#include <QMessageBox>
#include <QTest>

#include "first_edition/constants_v1.h"
#include "first_edition/game_tick_v1.h"
#include "game/cpu_state.h"
#include "game/game_state.h"
#include "game/game_tick.h"
#include "resources/menus.h"
#include "shell/fleet_dialog.h"
#include "shell/message_dialog.h"
#include "shell/movie_dialog.h"
#include "window_driver.h"

namespace shell_testing {

namespace {

// Gives the first edition's tick the int32_t result that the tick entry of PlayedEdition calls
// for; it is 0 whatever happened in the tick.
int32_t TickV1(game::GameData& data, game::Host& host) {
  first_edition::RunGameTickV1(data, host);
  return 0;
}

}  // namespace

// The save and load commands carry the same + 4 so that both mean one slot, and slotFile has to
// name that slot's file; change the three together.
const PlayedEdition CAMPAIGN_PLAY = {
    "kaelmoor4", &headless::CAMPAIGN_RULES, game::RunGameTick, &shell::CAMPAIGN_SHELL, game::STATE_SELECT_UNIT,
    game::STATE_BATTLE, resources::CMD_SAVE_SLOT_1 + 4, resources::CMD_LOAD_SLOT_1 + 4, "Pelloran4.dat"};
const PlayedEdition FIRST_EDITION_PLAY = {
    "kaelmoor", &headless::FIRST_EDITION_RULES, TickV1, &shell::FIRST_EDITION_SHELL, first_edition::STATE_SELECT_UNIT,
    first_edition::STATE_BATTLE, resources::CMD_SAVE_V1, resources::CMD_LOAD_V1, "Pelloran.dat"};

TurnPlayer::TurnPlayer(shell::GameFrame& frame, const PlayedEdition& edition, FleetHand organise)
    : choices_(headless::PlayerOptions{}, *edition.rules) {
  poll_.setInterval(10);
  // One window at most is dealt with per poll, and a choice is made only when no branch above took
  // the poll. The lambda holds the frame by reference, so the frame must outlive the player.
  QObject::connect(&poll_, &QTimer::timeout, [this, &frame, organise = std::move(organise)] {
    if (auto* movie = FindWindow<shell::MovieDialog>(); movie != nullptr && movie->isActiveWindow()) {
      movie->close();
    } else if (auto* box = FindWindow<QMessageBox>(); Ready(box)) {
      Answered(box)->buttons().front()->click();
    } else if (auto* message = FindWindow<shell::MessageDialog>(); Ready(message)) {
      Answered(message)->Button(1003)->click();
    } else if (auto* fleet = FindWindow<shell::FleetDialog>(); Ready(fleet)) {
      Answered(fleet);
      if (organise) organise(*fleet);
      fleet->Button(shell::FLEET_DONE)->click();
    } else if (frame.WindowActive()) {
      choices_.BeforeTick(frame.Data());
    }
  });
  poll_.start();
}

bool TurnPlayer::Ready(QWidget* window) const {
  return window != nullptr && window != answeredWindow_ && window->isActiveWindow();
}

template <class T>
T* TurnPlayer::Answered(T* window) {
  // Noted before the caller presses a button, so that a later poll finding the same window still
  // active does not answer it twice. The QPointer turns null when the window is destroyed, so a
  // new window at the same address still counts as unanswered.
  answeredWindow_ = window;
  ++answered_;
  return window;
}

PlayedProgram::PlayedProgram(const PlayedEdition& edition)
    : edition(edition),
      frame(
          [this](game::GameData& data, game::Host& host) {
            // The player's battle, or the computer's about to be fought.
            if (data.gameState == this->edition.stateBattle || data.cpu.cpuStep == game::CPU_BATTLE)
              battleSeen_ = true;
            return this->edition.tick(data, host);
          },
          platform::render::CreateGlDevice, *edition.shell) {}

bool PlayedProgram::Start() {
  if (!frame.Start()) return false;
  // Has to follow frame.Start(), or the start-up's own seeding would replace it.
  frame.Data().random.srand(1);  // the same dice every run, in place of the time's
  Activate(frame.Window());
  return WaitUntil([&] { return frame.WindowActive(); }) && QTest::qWaitForWindowExposed(frame.Window());
}

std::string PlayedProgram::PlayTurnWithABattle() {
  TurnPlayer player(frame, edition);
  QTest::mouseClick(frame.Window()->View(), Qt::LeftButton, {}, QPoint(400, 300));
  // The stages share no time: up to 60, 200 and 30 seconds, and a failed one skips the rest. If
  // turn 2 comes without a battle, the second stage goes on into later turns until one is seen.
  const bool played = WaitUntil([&] { return frame.Data().turn >= 1; }, 60000) &&
                      WaitUntil([&] { return battleSeen_ && frame.Data().turn >= 2; }, 200000) &&
                      // Back at the player's first choice of the new turn, where the menus are used.
                      WaitUntil([&] { return frame.Data().gameState == edition.stateSelectUnit; }, 30000);
  // Copied out because the player ends with this function.
  answered_ = player.Answered();
  if (played) return {};
  return "a battle and the player's first choice of turn 2, still at turn " + std::to_string(frame.Data().turn) +
         ", state " + std::to_string(frame.Data().gameState) + (battleSeen_ ? ", after a battle" : ", no battle yet");
}

}  // namespace shell_testing
