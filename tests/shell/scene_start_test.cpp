// The scene's part of the start-up in the program: a missing model ends it
// with its message naming the file; a missing effect texture does not.
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "frame_fixture.h"
#include "save_test_folder.h"

namespace {

using shell_testing::WhenShown;

// The game's files copied into a test folder that is the current folder
// while the test runs.
class GameFolderCopy {
 public:
  GameFolderCopy() : home_(std::filesystem::current_path()) {
    std::filesystem::copy(home_ / "data", folder_.path() / "data", std::filesystem::copy_options::recursive);
    std::filesystem::current_path(folder_.path());
  }
  ~GameFolderCopy() { std::filesystem::current_path(home_); }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  std::filesystem::path home_;
  testing_support::TestFolder folder_;
};

TEST(SceneStart, AMissingModelEndsTheStartUpWithItsMessage) {
  GameFolderCopy game;
  std::filesystem::remove(game.path() / "data/cursor.x");
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::Critical;
  WhenShown<QMessageBox>("sceneMessage", [&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    box->buttons()[0]->click();
  });
  shell::GameFrame frame([](game::GameData&, game::Host&) { return 0; });
  EXPECT_FALSE(frame.Start());
  EXPECT_EQ(frame.Window(), nullptr);
  EXPECT_EQ(text, QString::fromUtf8("Xファイル『data\\cursor.x』が見つかりませんでした。"));
  EXPECT_EQ(title, "Tarbeck");
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_FALSE(platform::InstanceGuard("Tarbeck").AnotherInstanceRuns());
}

TEST(SceneStart, MissingEffectTexturesLeaveTheStartUpGoingOn) {
  GameFolderCopy game;
  for (const char* file : {"data/Water.bmp", "data/Smoke.png", "data/EPhal.bmp"})
    std::filesystem::remove(game.path() / file);
  shell::GameFrame frame([](game::GameData&, game::Host&) { return 0; });
  ASSERT_TRUE(frame.Start());
  EXPECT_TRUE(shell_testing::WaitUntil([&] { return frame.Window()->View()->FramesDrawn() >= 2; }));
  frame.Shutdown();
}

}  // namespace
