// The dormant scenario editor, reached through command 300 of the dispatch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "game/cp932_literal.h"
#include "resources/menus.h"
#include "save_test_folder.h"
#include "shell/game_frame.h"
#include "shell/game_text.h"
#include "window_driver.h"

namespace {

using game::operator""_sj;

class ScenarioCommand : public ::testing::Test {
 protected:
  ScenarioCommand() : frame([](game::GameData&, game::Host&) { return 0; }) {
    QObject::connect(&poll, &QTimer::timeout, [this] {
      if (auto* box = shell_testing::FindWindow<QMessageBox>(QStringLiteral("plainMessage"))) {
        captions.push_back(box->windowTitle());
        texts.push_back(box->text());
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll.start(5);
  }
  // Started here and not in the constructor, because ASSERT_TRUE needs a function returning void;
  // a failure also skips the test body.
  void SetUp() override { ASSERT_TRUE(frame.Start()); }

  // Command 300, choosing file in the open-file dialog (or cancelling it).
  void OpenScenario(const std::string& file, bool cancel = false) {
    // Must be set up before the command is sent, as the command does not return while the dialog
    // is open.
    shell_testing::WhenShown<QFileDialog>(QStringLiteral("scenarioOpenDialog"), [this, file, cancel](QFileDialog* dialog) {
      if (cancel) return dialog->reject();
      dialog->selectFile(QString::fromStdString((folder.path() / file).string()));
      // QFileDialog makes accept protected, so it is called through QDialog, where it is public;
      // being virtual, it still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    });
    frame.Command(resources::CMD_OPEN_SCENARIO);
  }

  testing_support::TestFolder folder;
  shell::GameFrame frame;
  QTimer poll;
  QStringList captions;
  QStringList texts;
};

TEST_F(ScenarioCommand, ReadsTheChosenScenarioAndRetitlesTheWindow) {
  std::filesystem::create_directory(folder.path() / "ShipData");
  // Kind 11, group 2, then a name far longer than its field, of which 39 characters are kept
  // below.
  folder.Write("first.snr", "11,2,x," + std::string(300, 'n') + ",3,4,");
  folder.Write("ShipData/j11.dat", "2,BB," + std::string(500, 's'));
  uint32_t before = frame.Data().random.state();
  OpenScenario("first.snr");

  EXPECT_EQ(frame.Window()->windowTitle(), shell::FromGameText("Quillamorエジタ[first.snr]"_sj));
  EXPECT_EQ(captions.size(), 8);  // the seven steps and the failure of the ship data
  EXPECT_EQ(texts.last(), shell::FromGameText("失敗100"_sj));  // no ship data file
  // Reading a scenario draws random numbers, whereas the cancelled dialog below must leave the
  // generator alone.
  EXPECT_NE(frame.Data().random.state(), before);
  const shell::ScenarioGroup& group = frame.Scenario().groups[2];
  EXPECT_EQ(group.placed, 1);
  EXPECT_EQ(std::string(group.name.data()), std::string(39, 'n'));
  EXPECT_EQ(group.shipCount, 1);
  EXPECT_EQ(std::string(group.ships[0].name.data()), std::string(51, 's'));
}

TEST_F(ScenarioCommand, CancellingTheDialogChangesNothing) {
  QString title = frame.Window()->windowTitle();
  uint32_t before = frame.Data().random.state();
  OpenScenario("", true);
  EXPECT_EQ(frame.Window()->windowTitle(), title);
  EXPECT_EQ(frame.Data().random.state(), before);
  // Not even the first step's message appears.
  EXPECT_TRUE(captions.isEmpty());
}

}  // namespace
