#pragma once
// The one game object of the program: the game's data, the host that shows
// the rules' dialogs, the main window and its 22 ms timer. Every timer beat
// runs one tick of the game while the main window is active, never inside
// another tick, and then always draws a frame.
//
// Input while a tick runs: a tick may wait inside a rule's dialog, and those
// dialogs have no owner window, so the main window can still be clicked and
// its menus used. Clicks, menu commands, Esc and the close box that arrive
// then are queued and applied in order as soon as the tick returns, before
// the next one; so a load, a save or the end-phase command never acts on a
// half-run tick. Mouse moves only record the position and apply at once.
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "game/game_data.h"
#include "main_window.h"
#include "media/game_music.h"
#include "platform/audio/sound_output.h"
#include "platform/instance/instance_guard.h"
#include "qt_host.h"
#include "scene/scene_data.h"
#include "scene/scene_renderer.h"
#include "scene_message_box.h"
#include "shell_edition.h"
#include "shell/core/scenario_tables.h"

namespace shell {

class GameFrame {
 public:
  using TickFunction = std::function<int32_t(game::GameData& data, game::Host& host)>;

  // tick is the game's tick (game::RunGameTick in the program); device makes
  // the scene's device (the OpenGL one in the program); edition is the
  // program's (the campaign edition's, or the first edition's).
  explicit GameFrame(TickFunction tick, SceneWindow::DeviceFactory device = platform::render::CreateGlDevice,
                     const ShellEdition& edition = CAMPAIGN_SHELL);
  ~GameFrame();
  GameFrame(const GameFrame&) = delete;
  GameFrame& operator=(const GameFrame&) = delete;

  // The start-up: seeds the dice with the time, takes the single-instance
  // guard of the window class (a second instance says so and the start-up
  // fails), makes the main window and the scene's device (without one it says
  // so and the start-up fails), places the title board, loads the scene's
  // models, textures and font from the current folder (a missing model says
  // so and the start-up fails), shows the window and starts the timer. False
  // when the program is to end.
  bool Start();
  // Stops the timer, shuts the music player down and releases the window and
  // the guard; a second call does nothing.
  void Shutdown();

  // True once the game asked to quit (the exit command, the Esc question, the close box).
  bool QuitRequested() const { return quitRequested_; }

  const ShellEdition& Edition() const { return edition_; }
  game::GameData& Data() { return data_; }
  QtHost& Host() { return host_; }
  scene::SceneData& Scene() { return *scene_; }
  // What the frames are drawn with; nullptr for an edition without one.
  const scene::SceneRenderer* Renderer() const { return renderer_ ? &*renderer_ : nullptr; }
  media::GameMusic& Music() { return music_; }
  // The tables of the dormant scenario editor (command 300).
  ScenarioTables& Scenario() { return *scenario_; }
  MainWindow* Window() const { return window_.get(); }
  bool WindowActive() const { return windowActive_; }
  bool TickRunning() const { return tickRunning_; }
  // How many timer beats have been handled so far.
  int64_t Beats() const { return beats_; }

  // One timer beat.
  void OnTimer();

  // Input, applied at once or, while a tick runs, after it.
  void Click();
  void Command(int32_t id);
  void Escape();
  void Close();
  void MouseMoved(QPoint client);

  void RequestQuit() { quitRequested_ = true; }

 private:
  // The scene's models, textures and font into the device, and the frame's
  // drawing; false when a model is missing (after its message).
  bool LoadScene();
  void PostBeat();
  void Apply(std::function<void()> action);
  void RunQueued();
  void SetActive(bool active);

  const ShellEdition& edition_;
  game::GameData data_;
  std::unique_ptr<scene::SceneData> scene_ = std::make_unique<scene::SceneData>();
  SceneMessageBox sceneMessages_;
  // What the frame draws with, loaded from the current folder (none for an
  // edition whose frames are only cleared).
  std::optional<scene::SceneRenderer> renderer_;
  // The program's one sound output, which the movies' sound mixes into.
  std::unique_ptr<platform::audio::SoundOutput> sound_;
  // The background music (`GameFrame.audio`, `GameFrame.bgmSegment`) and the
  // new game's looping copy.
  media::GameMusic music_{*sound_};
  QtHost host_;
  std::unique_ptr<ScenarioTables> scenario_ = std::make_unique<ScenarioTables>();
  TickFunction tick_;
  SceneWindow::DeviceFactory deviceFactory_;
  std::unique_ptr<platform::InstanceGuard> guard_;
  std::unique_ptr<MainWindow> window_;
  QTimer timer_;
  std::deque<std::function<void()>> queued_;
  int64_t beats_ = 0;
  bool beatPosted_ = false;
  bool windowActive_ = false;
  bool tickRunning_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace shell
