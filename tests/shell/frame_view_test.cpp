// The drawing area: the scene window shows the device's frames, the frames go
// on while the tick is paused, and a start-up without a device says so.
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "frame_fixture.h"
#include "platform/render/recording_device.h"
#include "shell/window_metrics.h"

namespace {

using platform::render::CallKind;
using shell_testing::Activate;
using shell_testing::FrameTest;
using shell_testing::WaitUntil;
using shell_testing::WhenShown;

// What the X server shows of the scene window.
QImage ShownPicture(const shell::FrameView& view) {
  return QGuiApplication::primaryScreen()->grabWindow(view.Scene().winId()).toImage();
}

TEST_F(FrameTest, TheSceneWindowShowsTheDevicesFramesOverTheWholeDrawingArea) {
  shell::FrameView* view = frame.Window()->View();
  // Frames of the clear alone, so that every point of the area shows it.
  view->SetFrameDrawing([](platform::render::Device& device) {
    device.Clear(0xFF000040, 1.0f);
    device.Present();
  });
  ASSERT_TRUE(WaitUntil([&] { return view->Scene().isExposed() && view->FramesDrawn() > 2; }));
  EXPECT_EQ(view->Scene().size(), QSize(shell::CLIENT_WIDTH, shell::CLIENT_HEIGHT));
  const int drawn = view->FramesDrawn();
  ASSERT_TRUE(WaitUntil([&] { return view->FramesDrawn() > drawn; }));
  const QImage picture = ShownPicture(*view);
  ASSERT_EQ(picture.size(), QSize(shell::CLIENT_WIDTH, shell::CLIENT_HEIGHT));
  for (QPoint point : {QPoint(0, 0), QPoint(843, 605), QPoint(422, 303)})
    EXPECT_EQ(picture.pixelColor(point), QColor(0, 0, 0x40)) << point.x() << "," << point.y();
}

TEST_F(FrameTest, FramesGoOnWhileTheTickIsPaused) {
  QWidget other;
  other.show();
  Activate(&other);
  ASSERT_TRUE(WaitUntil([this] { return !frame.WindowActive(); }));
  const int paused = ticks;
  const int drawn = frame.Window()->View()->FramesDrawn();
  ASSERT_TRUE(WaitUntil([&] { return frame.Window()->View()->FramesDrawn() > drawn + 3; }));
  EXPECT_EQ(ticks, paused);
}

// While the window cannot be seen the frames are still drawn (the scene's
// camera state moves on with them), on a hidden surface; once it is shown
// again they go to the window.
TEST_F(FrameTest, AHiddenWindowsFramesAreStillDrawn) {
  shell::FrameView* view = frame.Window()->View();
  frame.Window()->hide();
  ASSERT_TRUE(WaitUntil([&] { return !view->Scene().isExposed(); }));
  const int drawn = view->FramesDrawn();
  EXPECT_TRUE(WaitUntil([&] { return view->FramesDrawn() > drawn + 3; }));
  frame.Window()->show();
  EXPECT_TRUE(WaitUntil([&] { return view->Scene().isExposed(); }));
  const int shown = view->FramesDrawn();
  EXPECT_TRUE(WaitUntil([&] { return view->FramesDrawn() > shown + 3; }));
}

TEST(SceneDevice, EveryBeatDrawsAWholeFrameThroughTheDevice) {
  platform::render::RecordingDevice* recording = nullptr;
  shell::GameFrame frame([](game::GameData&, game::Host&) { return 0; }, [&](platform::render::GlTarget) {
    auto device = std::make_unique<platform::render::RecordingDevice>();
    recording = device.get();
    return device;
  });
  ASSERT_TRUE(frame.Start());
  ASSERT_NE(recording, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return frame.Window()->View()->FramesDrawn() >= 2; }));
  // The start-up loads the scene's models, textures and font; then each beat
  // draws a frame from the clear to Present.
  const std::vector<platform::render::RecordedCall>& calls = recording->Calls();
  std::size_t first = 0;
  while (first < calls.size() && calls[first].kind != CallKind::Clear) {
    EXPECT_TRUE(calls[first].kind == CallKind::CreateMesh || calls[first].kind == CallKind::CreateTexture ||
                calls[first].kind == CallKind::CreateFont);
    ++first;
  }
  EXPECT_NE(recording->LiveResources(), 0u);
  ASSERT_LT(first + 1, calls.size());
  EXPECT_EQ(calls[first].argb, 0xFF000040u);
  EXPECT_EQ(calls[first].depth, 1.0f);
  EXPECT_EQ(calls[first + 1].kind, CallKind::BeginScene);
  std::size_t present = first;
  while (present < calls.size() && calls[present].kind != CallKind::Present) ++present;
  ASSERT_LT(present, calls.size());
  EXPECT_EQ(calls[present - 1].kind, CallKind::EndScene);
  bool drewTheTitleBoard = false;
  for (std::size_t i = first; i < present; ++i)
    drewTheTitleBoard |= calls[i].kind == CallKind::DrawSubset && calls[i].state.world.m[3][0] == 150.0f;
  EXPECT_TRUE(drewTheTitleBoard);
  frame.Shutdown();
}

TEST(SceneDevice, WithoutOneTheStartUpSaysSoAndEnds) {
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool owned = true;
  WhenShown<QMessageBox>("deviceFailed", [&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    owned = box->parentWidget() != nullptr;
    box->buttons()[0]->click();
  });
  shell::GameFrame frame([](game::GameData&, game::Host&) { return 0; },
                         [](platform::render::GlTarget) { return nullptr; });
  EXPECT_FALSE(frame.Start());
  EXPECT_EQ(frame.Window(), nullptr);
  EXPECT_EQ(text, QString::fromUtf8("Direct3Dを初期化できませんでした"));
  EXPECT_EQ(title, "Tarbeck");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_FALSE(owned);
  // The guard went with the window: the next start finds no other instance.
  EXPECT_FALSE(platform::InstanceGuard("Tarbeck").AnotherInstanceRuns());
}

}  // namespace
