#include "game_frame.h"

#include <QMessageBox>
#include <QPushButton>
#include <chrono>
#include <ctime>

#include "game/cp932_literal.h"
#include "game_text.h"
#include "overview_pick.h"
#include "platform/audio/open_sound_output.h"
#include "scene/effects.h"
#include "scene/render_edition.h"
#include "window_metrics.h"

namespace shell {

using game::operator""_sj;

namespace {

constexpr int TIMER_MS = 22;

// The scene's clock: milliseconds of a steady clock, wrapping as a 32-bit count.
uint32_t SceneClockMs() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A system message box with no owner and the error icon.
void ShowError(const QString& objectName, const QString& caption, std::string_view text) {
  QMessageBox box(QMessageBox::Critical, caption, FromGameText(text));
  box.setObjectName(objectName);
  box.exec();
}

}  // namespace

GameFrame::GameFrame(TickFunction tick, SceneWindow::DeviceFactory device, const ShellEdition& edition)
    : edition_(edition),
      sound_(platform::audio::OpenSoundOutput()),
      host_(edition, data_, *scene_, SceneClockMs, sound_.get()),
      tick_(std::move(tick)),
      deviceFactory_(std::move(device)) {
  edition_.prepareGame(data_);
  if (edition_.render != nullptr) renderer_.emplace(*edition_.render, sceneMessages_);
  host_.SetMusic(&music_);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { PostBeat(); });
}

GameFrame::~GameFrame() { Shutdown(); }

bool GameFrame::Start() {
  data_.random.srand(static_cast<uint32_t>(std::time(nullptr)));

  guard_ = std::make_unique<platform::InstanceGuard>(edition_.windowClass);
  if (guard_->AnotherInstanceRuns()) {
    guard_.reset();
    ShowError(QStringLiteral("alreadyRunning"), QStringLiteral("ERROR"), "既に起動中です。"_sj);
    return false;
  }

  window_ = std::make_unique<MainWindow>(edition_);
  if (!window_->View()->InitDevice(deviceFactory_)) {
    window_.reset();
    guard_.reset();
    ShowError(QStringLiteral("deviceFailed"), QString::fromLatin1(edition_.windowClass),
              "Direct3Dを初期化できませんでした"_sj);
    return false;
  }
  window_->SetHandlers({
      .command = [this](int32_t id) { Command(id); },
      .activation = [this](bool active) { SetActive(active); },
      .escape = [this] { Escape(); },
      .close = [this] { Close(); },
  });
  window_->View()->SetHandlers({
      .mouseMoved = [this](QPoint position) { MouseMoved(position); },
      .leftPressed = [this] { Click(); },
      .rightPressed = [this](QPoint global) { window_->ShowPopupMenu(global); },
  });
  host_.SetMainWindow(window_.get());

  edition_.placeStartUpModels(*scene_);
  data_.gameState = edition_.titleState;

  // The models and textures, then the overlay's font (which may fail: the
  // game then plays without text), with the device's context current.
  if (renderer_ && !LoadScene()) {
    host_.SetMainWindow(nullptr);
    window_.reset();
    guard_.reset();
    return false;
  }

  window_->show();
  timer_.start(TIMER_MS);
  return true;
}

void GameFrame::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  timer_.stop();
  music_.Shutdown();
  host_.SetMainWindow(nullptr);
  if (window_ != nullptr)
    if (platform::render::Device* device = window_->View()->Device(); device != nullptr && renderer_)
      renderer_->ReleaseAll(*device);
  window_.reset();
  guard_.reset();
}

bool GameFrame::LoadScene() {
  platform::render::Device* device = window_->View()->Device();
  if (device == nullptr) return false;
  if (renderer_->LoadModels(*device) < 0) {
    renderer_->ReleaseAll(*device);
    return false;
  }
  renderer_->CreateHudFont(*device);
  window_->View()->SetFrameDrawing([this](platform::render::Device& frameDevice) {
    renderer_->RenderFrame(frameDevice, edition_.buildFrame(*scene_, data_, SceneClockMs()));
  });
  return true;
}

void GameFrame::PostBeat() {
  // A beat runs after the timer's own call has returned: the timer does not
  // fire again while that call is in progress, so a tick waiting in a dialog
  // would stop the frames. Beats that pile up under load are one beat.
  if (beatPosted_) return;
  beatPosted_ = true;
  QMetaObject::invokeMethod(
      &timer_,
      [this] {
        beatPosted_ = false;
        OnTimer();
      },
      Qt::QueuedConnection);
}

void GameFrame::OnTimer() {
  ++beats_;
  if (windowActive_ && !tickRunning_) {
    tickRunning_ = true;
    tick_(data_, host_);
    tickRunning_ = false;
    RunQueued();
  }
  if (window_) window_->View()->RenderFrame();
  // After every frame, also while the tick is paused: the effects move on.
  scene::UpdateEffects(*scene_);
}

void GameFrame::Apply(std::function<void()> action) {
  if (tickRunning_) queued_.push_back(std::move(action));
  else action();
}

void GameFrame::RunQueued() {
  // An action may open a dialog whose loop runs ticks, which queue nothing
  // new here before they run what is already queued: take them one by one.
  while (!queued_.empty() && !tickRunning_) {
    std::function<void()> action = std::move(queued_.front());
    queued_.pop_front();
    action();
  }
}

void GameFrame::Click() {
  Apply([this] {
    data_.inputLatch = 0;
    data_.inputCode = game::INPUT_CLICK;
  });
}

void GameFrame::Command(int32_t id) {
  Apply([this, id] { edition_.dispatchCommand(*this, id); });
}

void GameFrame::Escape() {
  Apply([this] {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(edition_.windowClass), FromGameText("中断しますか？"_sj),
                    QMessageBox::NoButton, window_.get());
    box.setObjectName(QStringLiteral("quitQuestion"));
    QPushButton* yes = box.addButton(FromGameText("はい"_sj), QMessageBox::YesRole);
    QPushButton* no = box.addButton(FromGameText("いいえ"_sj), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes) RequestQuit();
  });
}

void GameFrame::Close() {
  Apply([this] { RequestQuit(); });
}

void GameFrame::MouseMoved(QPoint client) {
  // In the overview the game is given the position whose cell is the one
  // drawn under the pointer; the following views keep the plain position.
  const QPoint windowPosition =
      data_.viewMode == game::VIEW_OVERVIEW ? OverviewPickPosition(client) : ToWindowPosition(client);
  data_.mouseX = windowPosition.x();
  data_.mouseY = windowPosition.y();
}

void GameFrame::SetActive(bool active) { windowActive_ = active; }

}  // namespace shell
