// The README's pictures of the campaign edition, taken from the real program
// as a player plays it (the seeded player of the window tests): the title
// board, the fleet dialog of the first turn with ships taken in and a chit
// given, the play board at the player's first choice with a ship's range
// shown, and a battle with smoke seen from the low camera. Run under an X
// server (tools/guide_pictures.sh runs it under a virtual one):
//
//   guide_pictures <output folder>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/constants.h"
#include "game/game_state.h"
#include "headless_player.h"
#include "resources/menus.h"
#include "scene/scene_data.h"
#include "shell/fleet_dialog.h"
#include "shell/heap_tuning.h"
#include "turn_player.h"
#include "window_driver.h"

namespace {

using shell_testing::WaitUntil;

// JPEG of this quality keeps the ships and the dialog's small print readable
// at about a fifth of the PNG's size.
constexpr int JPEG_QUALITY = 85;
// Points to be left after the battleship, for a chit to be drawn (two points each).
constexpr int32_t CHIT_POINTS = 2;
// Frames the smoke of a strike has risen before the battle's picture.
constexpr int SMOKE_FRAMES = 10;

class Pictures {
 public:
  Pictures(shell::GameFrame& frame, QString folder) : frame_(frame), folder_(std::move(folder)) {}

  // The screen over the main window and, where given, a dialog beside it,
  // once two more frames have been drawn.
  bool Take(const QString& name, const QWidget* dialog = nullptr) {
    const int drawn = frame_.Window()->View()->FramesDrawn();
    if (!WaitUntil([&] { return frame_.Window()->View()->FramesDrawn() >= drawn + 2; })) return false;
    QRect area = frame_.Window()->frameGeometry();
    if (dialog != nullptr) area |= dialog->frameGeometry();
    const QImage picture = QApplication::primaryScreen()
                               ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB888);
    const QString file = folder_ + QStringLiteral("/") + name + QStringLiteral(".jpg");
    const bool saved = picture.save(file, "JPG", JPEG_QUALITY);
    std::printf("%s %s (%d x %d)\n", saved ? "wrote" : "could not write", qPrintable(file), picture.width(),
                picture.height());
    return saved;
  }

 private:
  shell::GameFrame& frame_;
  QString folder_;
};

// The first waiting ship of a kind, as its row of the waiting list, or -1.
int WaitingRowOfKind(const shell::FleetDialog& fleet, const game::GameData& data, int32_t kind) {
  const std::vector<int32_t> ships = fleet.Fleet().WaitingUnits();
  for (std::size_t row = 0; row < ships.size(); ++row)
    if (ships[row] >= 0 && data.units[ships[row]].kind == kind) return static_cast<int>(row);
  return -1;
}

// Takes a carrier and, while points for the chits are left, a battleship into
// the operation with "＜"; decides them ("作戦参加艦艇決定"), which draws the
// chits with the points left; and gives the first drawn chit to the first
// ship that may hold it.
void Organise(shell::FleetDialog& fleet, const game::GameData& data) {
  QListWidget* waiting = fleet.List(shell::FLEET_WAITING_LIST);
  for (int32_t kind : {game::KIND_CARRIER, game::KIND_BATTLESHIP}) {
    const int row = WaitingRowOfKind(fleet, data, kind);
    if (row < 0) continue;
    const int32_t cost = data.units[fleet.Fleet().WaitingUnits()[row]].supplyCost;
    if (kind != game::KIND_CARRIER && fleet.Fleet().SupplyPoints() - cost < CHIT_POINTS) continue;
    waiting->setCurrentRow(row);
    fleet.Button(shell::FLEET_TAKE_IN)->click();
  }
  fleet.Button(shell::FLEET_DECIDE)->click();
  QListWidget* operation = fleet.List(shell::FLEET_OPERATION_LIST);
  QListWidget* chits = fleet.List(shell::FLEET_CHIT_LIST);
  for (int ship = 0; ship < operation->count() && chits->count() > 0; ++ship) {
    const int before = chits->count();
    operation->setCurrentRow(ship);
    chits->setCurrentRow(0);
    fleet.Button(shell::FLEET_GIVE_CHIT)->click();
    if (chits->count() < before) break;
  }
}

// Points the mouse at the first Japanese carrier on the board (else any
// Japanese ship), as the player does to see its range.
void HoverOverAShip(game::GameData& data) {
  const game::Unit* chosen = nullptr;
  for (const game::Unit& unit : data.units) {
    if (unit.camp != game::CAMP_JAPAN || !game::IsShipKind(unit.kind) || unit.x >= game::BOARD_SIZE) continue;
    if (chosen == nullptr || (unit.kind == game::KIND_CARRIER && chosen->kind != game::KIND_CARRIER)) chosen = &unit;
  }
  if (chosen != nullptr) headless::PointAtCell(data, chosen->x, chosen->y);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: guide_pictures <output folder>\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each picture reported as it is written
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(folder);
  shell::KeepFreedHeap();  // as the program does
  std::filesystem::current_path(KAELMOOR4_FOLDER);
  QApplication application(argc, argv);

  shell_testing::PlayedProgram program(shell_testing::CAMPAIGN_PLAY);
  shell::GameFrame& frame = program.frame;
  if (!program.Start()) return 1;
  Pictures pictures(frame, folder);
  if (!pictures.Take(QStringLiteral("title"))) return 1;

  bool fleetTaken = false;
  {
    shell_testing::TurnPlayer player(frame, shell_testing::CAMPAIGN_PLAY, [&](shell::FleetDialog& fleet) {
      Organise(fleet, frame.Data());
      fleetTaken = pictures.Take(QStringLiteral("fleet_dialog"), &fleet);
    });
    QTest::mouseClick(frame.Window()->View(), Qt::LeftButton, {}, QPoint(400, 300));
    // Left before the player's first choice, so that the board is as the fleet dialog left it.
    const auto stepStarted = [&] {
      const int32_t state = frame.Data().gameState;
      return state == game::STATE_PLAYER_STEP_START || state == game::STATE_SELECT_UNIT;
    };
    if (!WaitUntil(stepStarted, 60000) || !fleetTaken) {
      std::fprintf(stderr, "the game did not reach the player's first choice through the fleet dialog\n");
      return 1;
    }
  }
  HoverOverAShip(frame.Data());
  if (!WaitUntil([&] { return frame.Data().selectedUnit >= 0; }) || !pictures.Take(QStringLiteral("play_board")))
    return 1;
  std::printf("the board at turn %d, phase %d\n", frame.Data().turn, frame.Data().phase);

  // The low camera follows the cursor, which a battle puts on its units.
  frame.Command(resources::CMD_VIEW);
  frame.Command(resources::CMD_VIEW);
  // Once a strike's smoke has risen for a while, between two messages.
  bool battleTaken = false;
  int smokeSeenAt = -1;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const int drawn = frame.Window()->View()->FramesDrawn();
    if (frame.Scene().effectCount == 0) {
      smokeSeenAt = -1;
      return;
    }
    if (smokeSeenAt < 0) smokeSeenAt = drawn;
    if (drawn < smokeSeenAt + SMOKE_FRAMES || QApplication::activeModalWidget() != nullptr || !frame.WindowActive())
      return;
    watch.stop();
    battleTaken = pictures.Take(QStringLiteral("battle"));
  });
  watch.start();
  shell_testing::TurnPlayer player(frame, shell_testing::CAMPAIGN_PLAY);
  if (!WaitUntil([&] { return battleTaken; }, 300000)) {
    std::fprintf(stderr, "no battle with smoke within the wait\n");
    return 1;
  }
  frame.Shutdown();
  return 0;
}
