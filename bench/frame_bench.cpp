// The cost of a frame in the program's window: the real start-up up to its
// first frame on the screen, then frames of the play board with every unit
// of the order of battle on it, in the overview camera, with smoke, water
// columns and the overlay. Run under the virtual X server with the software
// renderer, as CI runs: xvfb-run -a -s "-screen 0 1280x1024x24" kaelmoor_frame_bench
// (--frames N; --no-heap-tuning to see the allocator's share; --picture FILE
// keeps the last frame as shown, as PNG).
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/game_tick.h"
#include "game/order_of_battle.h"
#include "platform/model/x_file.h"
#include "process_memory.h"
#include "scene/campaign_scene.h"
#include "scene/mesh_index.h"
#include "scene/render_edition.h"
#include "scene/scene_renderer.h"
#include "shell/game_frame.h"
#include "shell/heap_tuning.h"

namespace {

using namespace platform::render;

constexpr double TIMER_PERIOD_MS = 22.0;

// The triangles of each subset of each mesh (for the figures only).
std::vector<std::vector<size_t>> CountTriangles() {
  std::vector<std::vector<size_t>> triangles(scene::MESH_TABLE_SIZE);
  for (const scene::ModelFile& file : scene::CAMPAIGN_MODEL_FILES) {
    auto mesh = platform::model::LoadXFile(file.file, nullptr);
    if (!mesh) continue;
    for (const std::vector<uint32_t>& subset : mesh->subsets)
      triangles[static_cast<size_t>(file.mesh)].push_back(subset.size() / 3);
  }
  return triangles;
}

// The play board with every unit of the order of battle on a cell of its
// own, all of them reported, smoke over a few and two water columns.
struct Board {
  game::GameData data;
  scene::SceneData scene;
  Board() {
    game::BuildOrderOfBattle(data);
    int cell = 0;
    for (game::Unit& unit : game::Units(data)) {
      unit.x = (cell * 5) % 17;
      unit.y = (cell * 5) / 17 % 17;
      unit.status = 2;
      unit.spotCount = 1;
      ++cell;
    }
    data.gameState = data.stateAtTick = game::STATE_SELECT_UNIT;
    data.viewMode = game::VIEW_OVERVIEW;
    data.selectedUnit = 0;
    data.targetUnit = 1;
    scene::PlaceStartUpModels(scene);
    scene::ShowBoard(scene, game::Board::Map);
    scene::RebuildPlacedModels(scene, data, 0);
    for (int unit = 0; unit < 8; ++unit) scene::AddSmokeAtUnit(scene, data, unit, 0, 1.0f, 10, 10, true);
    scene::AddWaterColumnAtUnit(scene, data, 8, 1.0f);
    scene::AddWaterColumnAtUnit(scene, data, 9, 1.0f);
  }
};

struct DrawnFrame {
  size_t draws = 0;
  size_t triangles = 0;
};

// One frame of the board through the program's own scene renderer.
DrawnFrame DrawBoard(Device& device, const scene::SceneRenderer& renderer, Board& board,
                     const std::vector<std::vector<size_t>>& triangles, uint32_t clockMs) {
  const scene::Frame frame = scene::BuildCampaignFrame(board.scene, board.data, clockMs);
  renderer.RenderFrame(device, frame);
  DrawnFrame counted;
  for (const scene::PlacedModel& placed : frame.models) {
    const std::vector<size_t>& subsets = triangles[static_cast<size_t>(placed.mesh)];
    counted.draws += subsets.size();
    for (size_t count : subsets) counted.triangles += count;
  }
  counted.draws += frame.effects.size() + frame.overlay.size();
  return counted;
}

// The processor time so far of the whole process (every thread) or of the
// calling thread alone, in ms.
double CpuMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  int frames = 300;
  bool heapTuning = true;
  QString picture;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::max(10, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--no-heap-tuning") == 0) heapTuning = false;
    if (std::strcmp(argv[i], "--picture") == 0 && i + 1 < argc)
      picture = QString::fromStdString(std::filesystem::absolute(argv[++i]).string());
  }
  if (heapTuning) shell::KeepFreedHeap();
  std::filesystem::current_path(KAELMOOR4_FOLDER);
  QApplication application(argc, argv);

  // The program's own start-up, up to its first frame on the screen.
  shell::GameFrame program(game::RunGameTick);
  const double beforeStartMs = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
  if (!program.Start()) return 1;
  const double startMs = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6 - beforeStartMs;
  shell::FrameView& view = *program.Window()->View();
  while (!(view.Scene().isExposed() && view.FramesDrawn() > 0)) QTest::qWait(1);
  const double startUpMs = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;

  // Then the full board, frame after frame, as fast as they come, drawn
  // with the models, textures and font that the start-up loaded.
  const scene::SceneRenderer& renderer = *program.Renderer();
  const std::vector<std::vector<size_t>> triangles = CountTriangles();
  Board board;

  // Every frame draws the board from now on, the timer's as well as ours.
  DrawnFrame drawn;
  QElapsedTimer clock;
  clock.start();
  view.SetFrameDrawing([&](Device& on) {
    drawn = DrawBoard(on, renderer, board, triangles, static_cast<uint32_t>(clock.elapsed()));
  });
  std::vector<double> times;
  double cpuStart = 0, mainCpuStart = 0;
  for (int i = 0; i < frames + 10; ++i) {
    if (i == 10) {
      cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      mainCpuStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    }
    QElapsedTimer frameTime;
    frameTime.start();
    view.RenderFrame();
    if (i >= 10) {  // after a warm-up
      times.push_back(static_cast<double>(frameTime.nsecsElapsed()) / 1e6);
    }
    QCoreApplication::processEvents();
  }
  const double cpuPerFrame = (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / static_cast<double>(frames);
  const double mainCpuPerFrame = (CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart) / static_cast<double>(frames);
  const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  std::printf("start-up to the first frame on the screen: %.0f ms (of which the frame's start-up, with the "
              "device and the loading of the scene: %.0f ms)\n",
              startUpMs, startMs);
  std::printf("play board, %d units, %zu draw calls, %zu triangles, %d x %d, heap tuning %s, %d frames:\n",
              program.Data().edition->unitCount, drawn.draws, drawn.triangles, view.width(), view.height(),
              heapTuning ? "on" : "off", frames);
  std::printf("  frame: mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, worst %.2f ms\n", mean,
              Percentile(times, 0.5), Percentile(times, 0.95), Percentile(times, 1.0));
  std::printf("  processor time of all threads: %.2f ms a frame, of the main thread: %.2f ms (the work, whatever "
              "else runs)\n",
              cpuPerFrame, mainCpuPerFrame);
  std::printf("  mean / %.0f ms timer period: %.2f (goal: at most 0.25)\n", TIMER_PERIOD_MS, mean / TIMER_PERIOD_MS);
  if (!picture.isEmpty()) QGuiApplication::primaryScreen()->grabWindow(view.Scene().winId()).save(picture);

  // The music as the first click starts it (the synthesiser with its sound
  // font, both players), then a second of the board: the resident memory.
  program.Music().InitBackground("data\\rbutai.mid");
  program.Music().PlayBackground();
  program.Music().StartLooping();
  for (int i = 0; i < 45; ++i) {
    view.RenderFrame();
    QTest::qWait(static_cast<int>(TIMER_PERIOD_MS));
  }
  std::printf("resident memory with the board drawn and the music playing: %.0f MB\n", bench::StatusMb("VmRSS"));
  program.Shutdown();
  return 0;
}
