// The save and load commands of the "ファイル(&F)" menu, through the program's
// command dispatch and its message dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "game/cp932_literal.h"
#include "game/new_game.h"
#include "resources/menus.h"
#include "save_test_folder.h"
#include "shell/core/save_record.h"
#include "shell/game_frame.h"
#include "shell/game_text.h"
#include "support/scripted_host.h"
#include "window_driver.h"

namespace {

using namespace game;
using resources::CMD_LOAD_SLOT_1;
using resources::CMD_SAVE_SLOT_1;

using testing_support::InFolder;

// Answers every message box that opens and keeps its caption and text.
class MessageAnswerer {
 public:
  // The poll runs inside the message box's own event loop, so a box is answered while the command
  // that opened it is still waiting. The tests can therefore read the list as soon as the command
  // returns.
  MessageAnswerer() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = shell_testing::FindWindow<QMessageBox>(QStringLiteral("plainMessage"));
      if (box == nullptr) return;
      // Noted before the click, which closes the box.
      seen.push_back({box->windowTitle(), box->text()});
      box->button(QMessageBox::Ok)->click();
    });
    poll_.start(5);
  }
  struct Seen {
    QString caption;
    QString text;
  };
  std::vector<Seen> seen;

 private:
  QTimer poll_;
};

// Runs the real frame in a temporary folder with a tick that does nothing, so the game changes
// only through the test and its commands.
class SaveCommands : public ::testing::Test {
 protected:
  SaveCommands() : inFolder(folder.path()), frame([](GameData&, Host&) { return 0; }) {}
  void SetUp() override {
    ASSERT_TRUE(frame.Start());
    // The new game is set up against a scripted host instead of the frame's own; the values set
    // after it give the record something particular to this test.
    testing_support::ScriptedHost host;
    StartNewGame(frame.Data(), host);
    frame.Data().turn = 2;
    frame.Data().vpAllied = 14;
    frame.Data().units[7].x = 6;
    frame.Data().units[7].y = 9;
  }
  // The current game as save file bytes. It serves both as the expected content of a slot file and
  // as a snapshot for comparing the game before and after a command.
  std::vector<uint8_t> Recorded() {
    shell::SaveBytes bytes = shell::EncodeSaveRecord(shell::RecordFromGame(frame.Data()));
    return {bytes.begin(), bytes.end()};
  }
  QString Q(const char* cp932) { return shell::FromGameText(cp932); }

  // Members are built in this order: the folder must exist before it is entered, and the frame
  // starts inside it. They are destroyed in reverse, so the frame goes before its folder.
  testing_support::TestFolder folder;
  InFolder inFolder;
  shell::GameFrame frame;
  MessageAnswerer answers;
};

TEST_F(SaveCommands, SaveAndLoadFromTheMenuRoundTripTheGame) {
  std::vector<uint8_t> atSave = Recorded();
  // The command's offset picks the slot: offset 1 writes Pelloran1.dat, while offset 0 writes
  // Pelloran.dat without a digit.
  frame.Command(CMD_SAVE_SLOT_1 + 1);  // "データ2"
  EXPECT_EQ(folder.Read("Pelloran1.dat"), atSave);

  // Moves the game away from what was saved; otherwise a load that did nothing would also pass.
  frame.Data().turn = 3;
  frame.Data().units[7].x = 400;
  frame.Data().units[7].y = 400;
  frame.Command(CMD_LOAD_SLOT_1 + 1);
  EXPECT_EQ(Recorded(), atSave);

  ASSERT_EQ(answers.seen.size(), 2u);
  EXPECT_EQ(answers.seen[0].caption, Q("セーブ終了"_sj));
  EXPECT_EQ(answers.seen[0].text, Q("セーブが終わりました。"_sj));
  EXPECT_EQ(answers.seen[1].caption, Q("ロード終了"_sj));
  EXPECT_EQ(answers.seen[1].text, Q("ロードが終わりました。"_sj));
}

TEST_F(SaveCommands, AnUnsoundFileIsRefusedWithAMessageAndAMissingOneSilently) {
  frame.Command(CMD_SAVE_SLOT_1);
  std::vector<uint8_t> file = folder.Read("Pelloran.dat");
  file.resize(10776);  // the first edition's save file has the same name
  folder.Write("Pelloran.dat", file);
  // Differs from the saved game, so a refused load that still copied some of the file would show
  // in the comparison.
  frame.Data().vpJapan = 5;
  std::vector<uint8_t> before = Recorded();
  // Drops the message of the successful save, so that the single entry expected below belongs to
  // the refused file.
  answers.seen.clear();

  frame.Command(CMD_LOAD_SLOT_1);
  frame.Command(CMD_LOAD_SLOT_1 + 4);  // never saved
  EXPECT_EQ(Recorded(), before);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].caption, Q("ロード失敗"_sj));
}

TEST_F(SaveCommands, ASaveOntoAFullDiskSaysSoAndKeepsTheOldSlot) {
  frame.Command(CMD_SAVE_SLOT_1 + 2);
  const std::vector<uint8_t> old = folder.Read("Pelloran2.dat");
  // Every write to /dev/full fails for lack of space. The link stands at the slot's temporary
  // name, so the save fails there while Pelloran2.dat itself remains a normal file.
  std::filesystem::create_symlink("/dev/full", folder.path() / "Pelloran2.dat.tmp");
  // Makes the new record differ from the old one, so an overwritten slot could not pass for the
  // kept one.
  frame.Data().vpJapan = 77;
  answers.seen.clear();

  frame.Command(CMD_SAVE_SLOT_1 + 2);
  EXPECT_EQ(folder.Read("Pelloran2.dat"), old);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].caption, Q("セーブ失敗"_sj));
}

}  // namespace
