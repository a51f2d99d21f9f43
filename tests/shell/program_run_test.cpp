// A whole turn of each program as a player plays it (the seeded player of
// shell_testing::PlayedProgram), until a battle has been fought and
// the next turn has begun; then the game is saved, loaded and shut down. The
// sanitizer build's leak check (tools/sanitizer/leak_check.sh) runs it, and
// the start-up alone beside it, and compares their leaks.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <filesystem>

#include "save_test_folder.h"
#include "turn_player.h"
#include "window_driver.h"

namespace {

using shell_testing::FindWindow;
using shell_testing::PlayedEdition;
using shell_testing::PlayedProgram;
using shell_testing::WaitUntil;

struct EditionRun {
  const PlayedEdition* edition;
  const char* gameFolder;  // copied for the run, so that its slot goes away with it
};

const EditionRun RUNS[] = {
    {&shell_testing::CAMPAIGN_PLAY, KAELMOOR4_FOLDER},
    {&shell_testing::FIRST_EDITION_PLAY, KAELMOOR_FIRST_EDITION_FOLDER},
};

class ProgramRun : public ::testing::TestWithParam<EditionRun> {};

TEST_P(ProgramRun, ATurnWithABattleThenASaveALoadAndTheEnd) {
  const PlayedEdition& edition = *GetParam().edition;
  testing_support::InGameFolderCopy inFolder(GetParam().gameFolder);
  PlayedProgram program(edition);
  shell::GameFrame& frame = program.frame;
  ASSERT_TRUE(program.Start());
  ASSERT_EQ(program.PlayTurnWithABattle(), "");
  EXPECT_GT(program.Answered(), 2);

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
  frame.Command(edition.saveCommand);
  ASSERT_TRUE(WaitUntil([&] { return boxes == 1; }));
  EXPECT_TRUE(std::filesystem::exists(edition.slotFile));
  frame.Command(edition.loadCommand);
  ASSERT_TRUE(WaitUntil([&] { return boxes == 2; }));
  EXPECT_EQ(frame.Data().turn, turn);
  frame.Shutdown();
}

// The same start-up and end with nothing played between them: what the leak
// check holds the whole turn's leaks against.
TEST_P(ProgramRun, TheStartUpAloneThenTheEnd) {
  testing_support::InGameFolderCopy inFolder(GetParam().gameFolder);
  PlayedProgram program(*GetParam().edition);
  ASSERT_TRUE(program.Start());
  program.frame.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramRun, ::testing::ValuesIn(RUNS),
                         [](const auto& info) { return std::string(info.param.edition->name); });

}  // namespace
