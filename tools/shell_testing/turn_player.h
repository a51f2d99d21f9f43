#pragma once
// The real program's frame of either edition played as a player plays it:
// the title clicked, every message answered, every fleet dialog closed, every
// film closed, and the player's choices those of the headless runner's seeded
// player, given as the mouse handler gives them; until a battle has been
// fought and the next turn has begun. The window tests and the
// benchmarks drive the program with it.
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "edition_rules.h"
#include "headless_player.h"
#include "shell/fleet_dialog.h"
#include "shell/game_frame.h"
#include "shell/shell_edition.h"

namespace shell_testing {

// What playing an edition needs to know of it.
struct PlayedEdition {
  const char* name;
  const headless::EditionRules* rules;
  shell::GameFrame::TickFunction tick;
  const shell::ShellEdition* shell;
  int32_t stateSelectUnit;
  int32_t stateBattle;
  int32_t saveCommand;  // a slot's save and load commands of the menu
  int32_t loadCommand;
  const char* slotFile;  // the file that slot writes
};

extern const PlayedEdition CAMPAIGN_PLAY;
extern const PlayedEdition FIRST_EDITION_PLAY;

// What the player does in a fleet dialog before closing it with
// "支援チット入力完了" (by default nothing).
using FleetHand = std::function<void(shell::FleetDialog&)>;

// The player: answers whatever window the game opened once it is active, and
// chooses whenever the game waits for the player's choice; for as long as it lives.
class TurnPlayer {
 public:
  TurnPlayer(shell::GameFrame& frame, const PlayedEdition& edition, FleetHand organise = {});
  // How many messages, dialogs and films it answered so far.
  int Answered() const { return answered_; }

 private:
  bool Ready(QWidget* window) const;
  template <class T>
  T* Answered(T* window);

  headless::HeadlessPlayer choices_;
  QTimer poll_;
  QPointer<QWidget> answeredWindow_;
  int answered_ = 0;
};

// The program's frame of an edition in the current folder, with its dice
// seeded and its tick watched for a battle (the player's or the computer's).
class PlayedProgram {
 public:
  explicit PlayedProgram(const PlayedEdition& edition);

  // The start-up, up to the window active and on the screen; false when it failed.
  bool Start();
  // From the title to the player's first choice of the next turn, with a
  // battle on the way; an empty text, or what was waited for in vain.
  std::string PlayTurnWithABattle();
  // How many messages, dialogs and films the turn's player answered.
  int Answered() const { return answered_; }

  const PlayedEdition& edition;
  shell::GameFrame frame;

 private:
  bool battleSeen_ = false;
  int answered_ = 0;
};

}  // namespace shell_testing
