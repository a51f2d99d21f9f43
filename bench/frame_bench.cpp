// The cost of a frame in the program's window: the real start-up up to its
// first frame on the screen, then frames of the play board with every unit
// of the order of battle on it, in the overview camera, with smoke, water
// columns and the overlay. Run under the virtual X server with the software
// renderer, as CI runs: xvfb-run -a -s "-screen 0 1280x1024x24" kaelmoor_frame_bench
// (--frames N, --no-heap-tuning to see the allocator's share).
#include <QApplication>
#include <QElapsedTimer>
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
#include "platform/image/image_file.h"
#include "platform/model/x_file.h"
#include "platform/render/d3dx_math.h"
#include "platform/text/cp932.h"
#include "scene/camera.h"
#include "scene/campaign_scene.h"
#include "scene/effects.h"
#include "scene/mesh_index.h"
#include "shell/game_frame.h"
#include "shell/heap_tuning.h"

namespace {

using namespace platform::render;

constexpr double TIMER_PERIOD_MS = 22.0;

// The models the frame draws, created on the device from the game folder.
struct LoadedModel {
  MeshId mesh = 0;
  std::vector<size_t> triangles;  // of each subset
  std::vector<Material> materials;
  std::vector<TextureId> textures;
};

const char* const MODEL_FILES[scene::MESH_TABLE_SIZE] = {
    nullptr,           "map.x",         "map2.x",         "map3.x",         "map4.x",       "map5.x",
    "piece.x",         "J_Landship.x",  "A_Landship.x",   "J_Carrier.x",    "A_Carrier.x",  "J_BattleShip.x",
    "A_Battleship.x",  "J_Base.x",      "A_Base.x",       "ZERO.x",         "F4F.x",        "TYPE99.x",
    "SBD.x",           "TYPE97.x",      "TBF.x",          "TYPE1.x",        "b17.x",        "hani.x",
    "cursor.x",        "world.x",       "moveend.x"};

std::vector<LoadedModel> LoadModels(Device& device) {
  std::vector<LoadedModel> models(scene::MESH_TABLE_SIZE);
  for (int i = 1; i < scene::MESH_TABLE_SIZE; ++i) {
    std::string error;
    auto mesh = platform::model::LoadXFile(std::string("data\\") + MODEL_FILES[i], &error);
    if (!mesh) {
      std::fprintf(stderr, "%s: %s\n", MODEL_FILES[i], error.c_str());
      continue;
    }
    LoadedModel& model = models[i];
    model.mesh = device.CreateMesh(*mesh);
    for (const std::vector<uint32_t>& subset : mesh->subsets) model.triangles.push_back(subset.size() / 3);
    for (const platform::model::MeshMaterial& material : mesh->materials) {
      model.materials.push_back({material.diffuse, material.diffuse, material.specular, material.emissive,
                                 material.power});
      TextureId texture = 0;
      if (!material.textureFile.empty()) {
        auto image = platform::image::LoadImageFile(material.textureFile, &error);
        if (image) texture = device.CreateTexture(*image);
      }
      model.textures.push_back(texture);
    }
  }
  return models;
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
  double presentMs = 0;  // of the frame's time, Present's (the renderer finishing and the copy to the screen)
};

DrawnFrame DrawBoard(Device& device, Board& board, const std::vector<LoadedModel>& models, FontId font,
                     TextureId smoke, TextureId water, uint32_t clockMs) {
  DrawnFrame counted;
  const scene::Frame frame = scene::BuildCampaignFrame(board.scene, board.data, clockMs);
  device.Clear(scene::CLEAR_COLOUR, 1.0f);
  if (device.BeginScene()) {
    device.SetLight(frame.light);
    device.SetLighting(true);
    device.SetAmbient(scene::AMBIENT_COLOUR);
    device.SetTransform(TransformKind::World, MatrixIdentity());
    device.SetTransform(TransformKind::View, frame.view);
    device.SetTransform(TransformKind::Projection, frame.projection);
    for (const scene::PlacedModel& placed : frame.models) {
      device.SetTransform(TransformKind::World, scene::ModelWorld(placed));
      const LoadedModel& model = models[static_cast<size_t>(placed.mesh)];
      for (uint32_t i = 0; i < model.materials.size(); ++i) {
        device.SetMaterial(model.materials[i]);
        device.SetTexture(model.textures[i]);
        device.DrawSubset(model.mesh, i);
        ++counted.draws;
        counted.triangles += model.triangles[i];
      }
    }
    device.SetLighting(false);
    device.SetZWrite(false);
    for (const scene::EffectDraw& effect : frame.effects) {
      device.SetTexture(effect.texture == scene::EffectTexture::Water ? water : smoke);
      device.SetDestBlend(effect.destBlend);
      device.SetTransform(TransformKind::World, effect.world);
      FanVertex quad[4];
      std::copy(effect.quad.begin(), effect.quad.end(), quad);
      device.DrawFan(quad);
      device.SetDestBlend(DestBlend::InvSrcAlpha);
      ++counted.draws;
    }
    device.SetZWrite(true);
    for (const scene::OverlayText& text : frame.overlay) {
      device.DrawText(font, text.rect, platform::Cp932ToUtf8(text.text), text.align, scene::OVERLAY_COLOUR);
      ++counted.draws;
    }
    device.EndScene();
  }
  QElapsedTimer present;
  present.start();
  device.Present();
  counted.presentMs = static_cast<double>(present.nsecsElapsed()) / 1e6;
  return counted;
}

// The processor time of the whole process so far (every thread), in ms.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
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
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::max(10, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--no-heap-tuning") == 0) heapTuning = false;
  }
  if (heapTuning) shell::KeepFreedHeap();
  std::filesystem::current_path(KAELMOOR4_FOLDER);
  QApplication application(argc, argv);

  // The program's own start-up, up to its first frame on the screen.
  shell::GameFrame program(game::RunGameTick);
  if (!program.Start()) return 1;
  shell::FrameView& view = *program.Window()->View();
  while (!(view.Scene().isExposed() && view.FramesDrawn() > 0)) QTest::qWait(1);
  const double startUpMs = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;

  // Then the full board, frame after frame, as fast as they come.
  Device& device = *view.Device();
  const std::vector<LoadedModel> models = LoadModels(device);
  std::string error;
  auto textureOf = [&](const char* file, int32_t size) {
    auto image = platform::image::LoadTextureFile(file, size, size, 0, &error);
    return image ? device.CreateTexture(*image) : 0;
  };
  const TextureId water = textureOf("data\\Water.bmp", 64);
  const TextureId smoke = textureOf("data\\Smoke.png", 256);
  const FontId font = device.CreateFont({11, 11, "IPA Gothic"});
  Board board;

  // Every frame draws the board from now on, the timer's as well as ours.
  DrawnFrame drawn;
  QElapsedTimer clock;
  clock.start();
  view.SetFrameDrawing([&](Device& on) {
    drawn = DrawBoard(on, board, models, font, smoke, water, static_cast<uint32_t>(clock.elapsed()));
  });
  std::vector<double> times, presents;
  double cpuStart = 0;
  for (int i = 0; i < frames + 10; ++i) {
    if (i == 10) cpuStart = ProcessCpuMs();
    QElapsedTimer frameTime;
    frameTime.start();
    view.RenderFrame();
    if (i >= 10) {  // after a warm-up
      times.push_back(static_cast<double>(frameTime.nsecsElapsed()) / 1e6);
      presents.push_back(drawn.presentMs);
    }
    QCoreApplication::processEvents();
  }
  const double cpuPerFrame = (ProcessCpuMs() - cpuStart) / static_cast<double>(frames);
  const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  std::printf("start-up to the first frame on the screen: %.0f ms\n", startUpMs);
  std::printf("play board, %d units, %zu draw calls, %zu triangles, %d x %d, heap tuning %s, %d frames:\n",
              program.Data().edition->unitCount, drawn.draws, drawn.triangles, view.width(), view.height(),
              heapTuning ? "on" : "off", frames);
  std::printf("  frame: mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, worst %.2f ms\n", mean,
              Percentile(times, 0.5), Percentile(times, 0.95), Percentile(times, 1.0));
  std::printf("  of which Present: median %.2f ms\n", Percentile(presents, 0.5));
  std::printf("  processor time of all threads: %.2f ms a frame (the work, whatever else runs)\n", cpuPerFrame);
  std::printf("  mean / %.0f ms timer period: %.2f (goal: at most 0.25)\n", TIMER_PERIOD_MS, mean / TIMER_PERIOD_MS);
  program.Shutdown();
  return 0;
}
