// Draws the made models the way the game draws them, through the scene's
// OpenGL device, into PNG pictures for a person to look at: the play board
// with units of both sides, flights, markers and effects from each camera,
// the title and ending boards, and close views of every model.
// Usage (under an X server): preview_models <models folder> <output folder>.
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/c_random.h"
#include "game/order_of_battle.h"
#include "platform/image/image_file.h"
#include "platform/model/x_file.h"
#include "platform/render/d3dx_math.h"
#include "platform/render/gl_device.h"
#include "scene/camera.h"
#include "scene/effects.h"
#include "scene/mesh_index.h"
#include "scene/placed_model.h"

namespace {

namespace render = platform::render;
using scene::PlacedModel;

// The framebuffer and the device share this size, and the rectangles cut out by saveZoomed are
// pixels within it.
constexpr int WIDTH = 844, HEIGHT = 606;
constexpr float PI = 3.1415927f;

// The position in this table is the mesh number that a PlacedModel carries, so the order must
// follow the scene's MESH_ constants. Entry 0 stands for no model and is not loaded. A table size
// larger than this list would still compile and leave null pointers at the end.
const char* const MODEL_FILES[scene::MESH_TABLE_SIZE] = {
    "",           "map.x",          "map2.x",         "map3.x",       "map4.x",       "map5.x",     "piece.x",
    "J_Landship.x", "A_Landship.x", "J_Carrier.x",    "A_Carrier.x",  "J_BattleShip.x", "A_Battleship.x",
    "J_Base.x",   "A_Base.x",       "ZERO.x",         "F4F.x",        "TYPE99.x",     "SBD.x",      "TYPE97.x",
    "TBF.x",      "TYPE1.x",        "b17.x",          "hani.x",       "cursor.x",     "world.x",    "moveend.x"};

// materials and textures run in parallel: index i is the material, its texture and the subset of
// the mesh drawn with them. Texture 0 means none.
struct LoadedModel {
  render::MeshId mesh = 0;
  std::vector<render::Material> materials;
  std::vector<render::TextureId> textures;
};

// Loads the models once, then draws any number of frames into the framebuffer the device was made
// for. It keeps only a reference to the device, which must outlive it.
class Viewer {
 public:
  // A model that does not load is reported and passed over, so one run names the other failures
  // too and still gives pictures; complete_ remembers it for the exit code.
  Viewer(render::Device& device, std::string folder) : device_(device), folder_(std::move(folder)) {
    for (int i = 1; i < scene::MESH_TABLE_SIZE; ++i) {
      std::string error;
      auto data = platform::model::LoadXFile(MODEL_FILES[i], &error, folder_);
      if (!data) {
        std::fprintf(stderr, "preview_models: %s does not load: %s\n", MODEL_FILES[i], error.c_str());
        complete_ = false;
        continue;
      }
      // The entry is made only after a successful load, so Draw finds no entry for a failed model.
      LoadedModel& model = models_[i];
      model.mesh = device_.CreateMesh(*data);
      for (const auto& m : data->materials) {
        // The diffuse colour is given twice because a material in an X file has no ambient colour
        // of its own.
        model.materials.push_back({m.diffuse, m.diffuse, m.specular, m.emissive, m.power});
        // A material without a texture still pushes a 0; leaving it out would shift the textures
        // of the materials after it.
        model.textures.push_back(m.textureFile.empty() ? 0 : Texture(m.textureFile));
      }
    }
    smoke_ = Texture("data\\Smoke.png");
    water_ = Texture("data\\Water.bmp");
  }

  // Whether every model and texture loaded.
  bool Complete() const { return complete_; }

  // One frame: the models in order, then the effects, as the game draws them.
  QImage Draw(const render::Matrix& view, const render::Matrix& projection, const std::vector<PlacedModel>& placed,
              scene::SceneData* effects, uint32_t clockMs) {
    device_.Clear(0xFF000040, 1);
    device_.BeginScene();
    device_.SetLight(scene::SetupLight(clockMs));
    device_.SetLighting(true);
    device_.SetAmbient(scene::AMBIENT_COLOUR);
    device_.SetTransform(render::TransformKind::World, render::MatrixIdentity());
    device_.SetTransform(render::TransformKind::View, view);
    device_.SetTransform(render::TransformKind::Projection, projection);
    for (const PlacedModel& p : placed) {
      device_.SetTransform(render::TransformKind::World, scene::ModelWorld(p));
      // A model that failed to load is left out, and the rest of the frame is still drawn.
      auto found = models_.find(p.mesh);
      if (found == models_.end()) continue;
      for (size_t i = 0; i < found->second.materials.size(); ++i) {
        device_.SetMaterial(found->second.materials[i]);
        device_.SetTexture(found->second.textures[i]);
        device_.DrawSubset(found->second.mesh, static_cast<uint32_t>(i));
      }
    }
    // Effects come after the models because they blend with what is already in the picture. Depth
    // writes are off so that overlapping quads do not cut pieces out of one another. Lighting is
    // switched on again at the start of the next frame.
    if (effects != nullptr) {
      device_.SetLighting(false);
      device_.SetZWrite(false);
      for (int i = 0; i < effects->effectCount; ++i) {
        scene::EffectDraw d = scene::DrawEffect(effects->effects[i], *effects);
        device_.SetTexture(d.texture == scene::EffectTexture::Smoke ? smoke_ : water_);
        device_.SetDestBlend(d.destBlend);
        device_.SetTransform(render::TransformKind::World, d.world);
        render::FanVertex quad[4] = {d.quad[0], d.quad[1], d.quad[2], d.quad[3]};
        device_.DrawFan(quad);
        // Puts the usual blend back, so that an effect's own choice does not carry over to the
        // models of the next frame.
        device_.SetDestBlend(render::DestBlend::InvSrcAlpha);
      }
      // Must be restored before the next frame: its models need depth writes, and in OpenGL a
      // depth clear does nothing while they are off.
      device_.SetZWrite(true);
    }
    device_.EndScene();
    return {};
  }

 private:
  // On failure it reports the file, marks the viewer incomplete and returns 0, which draws as no
  // texture.
  render::TextureId Texture(const std::string& name) {
    // The made folder is flat: "data\\Chart.png" is its Chart.png.
    std::string error;
    // A name without a backslash works too: find_last_of gives npos, and npos + 1 wraps to 0, so
    // the whole name is kept.
    auto picture = platform::image::LoadImageFile(name.substr(name.find_last_of('\\') + 1), &error, folder_);
    if (!picture) {
      std::fprintf(stderr, "preview_models: texture %s: %s\n", name.c_str(), error.c_str());
      complete_ = false;
      return 0;
    }
    return device_.CreateTexture(*picture);
  }

  render::Device& device_;
  std::string folder_;
  std::map<int, LoadedModel> models_;
  render::TextureId smoke_ = 0, water_ = 0;
  bool complete_ = true;
};

// Callers give yaw as fractions of PI but pitch as -90, -45 or 0, so the two are not in the same
// unit.
PlacedModel At(int mesh, float x, float y, float z, float yaw = 0, float pitch = 0) {
  return {x, y, z, yaw, pitch, 0, mesh};
}
// A cell is 20 units wide and facing counts quarter turns: cell (3, 13) facing 2 stands at (60, 1,
// 260) with yaw PI.
PlacedModel OnCell(int mesh, int cx, int cy, int facing) { return At(mesh, 20.0f * cx, 1, 20.0f * cy, facing * PI / 2); }

// The play board as a game in progress shows it.
std::vector<PlacedModel> PlayBoard(float markerPitch) {
  // The board must stay first: main replaces element 0 to show an ending board under the same
  // units.
  std::vector<PlacedModel> placed{At(scene::MESH_BOARD, 160, 0, 160, PI)};
  // Twelve range markers, four columns by three rows, around the cursor's cell.
  for (int x = 6; x <= 9; ++x)
    for (int y = 6; y <= 8; ++y) placed.push_back(At(scene::MESH_HANI, 20.0f * x, 5, 20.0f * y, PI));
  // Cell (8, 7), the same cell that main gives to the three cameras.
  placed.push_back(At(scene::MESH_CURSOR, 20.0f * 8, 15, 20.0f * 7, PI));
  placed.push_back(At(scene::MESH_WORLD, 0, 0, 0));
  // The bases come from the game's own table, so they stand where the game has them. The facing is
  // twice the side number: 0 gives yaw 0, 1 gives half a turn.
  for (const game::OrderOfBattleRow& row : game::ORDER_OF_BATTLE)
    if (row.kind == game::KIND_BASE)
      placed.push_back(
          OnCell(row.side == game::SIDE_JAPAN ? scene::MESH_J_BASE : scene::MESH_A_BASE, row.x, row.y, row.side * 2));
  // Japanese groups facing 0, Allied groups facing 2; one of each that has acted.
  placed.push_back(OnCell(scene::MESH_J_LANDSHIP, 7, 3, 0));
  placed.push_back(OnCell(scene::MESH_J_CARRIER, 9, 3, 0));
  placed.push_back(OnCell(scene::MESH_J_BATTLESHIP, 7, 5, 0));
  placed.push_back(OnCell(scene::MESH_J_BATTLESHIP, 7, 7, 0));  // on a range marker's cell
  placed.push_back(OnCell(scene::MESH_J_CARRIER, 8, 4, 1));
  // The has-acted marker floats above the carrier placed just before it on cell (8, 4), 5 to the
  // side: (165, 25, 80).
  placed.push_back(At(scene::MESH_MOVEEND, 20 * 8 + 5, 25, 20 * 4, 0, markerPitch));
  placed.push_back(OnCell(scene::MESH_A_LANDSHIP, 3, 13, 2));
  placed.push_back(OnCell(scene::MESH_A_CARRIER, 6, 13, 2));
  placed.push_back(OnCell(scene::MESH_A_BATTLESHIP, 5, 13, 2));
  placed.push_back(OnCell(scene::MESH_A_CARRIER, 4, 12, 3));
  placed.push_back(At(scene::MESH_MOVEEND, 20 * 4 + 5, 25, 20 * 12, 0, markerPitch));
  // The eight aircraft types in flight along row 9 and 10.
  for (int i = 0; i < 8; ++i)
    placed.push_back(At(scene::MESH_ZERO + i, 20.0f * (3 + i * 1.5f) - 7, 25, 20.0f * (i % 2 == 0 ? 9 : 10),
                        (i % 2 == 0 ? 0 : 2) * PI / 2));
  return placed;
}

}  // namespace

// Returns 2 for wrong arguments and 1 when there is no context or device, a model or texture is
// missing, or a picture saved through save cannot be written. The order of the setup matters:
// application, surface, current context, framebuffer, device, then the viewer, which creates
// meshes and textures at once.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: preview_models <models folder> <output folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  QOpenGLContext context;
  context.setFormat(format);
  QOffscreenSurface surface;
  surface.setFormat(format);
  surface.create();
  if (!context.create() || !context.makeCurrent(&surface)) {
    std::fprintf(stderr, "preview_models: no OpenGL 3.3 context\n");
    return 1;
  }
  // Needs the context made current above. The depth attachment is what lets nearer models hide
  // farther ones.
  QOpenGLFramebufferObject target(WIDTH, HEIGHT, QOpenGLFramebufferObject::Depth);
  std::unique_ptr<render::Device> device = render::CreateGlDevice({target.handle(), WIDTH, HEIGHT, {}});
  if (!device) {
    std::fprintf(stderr, "preview_models: no device\n");
    return 1;
  }
  Viewer viewer(*device, argv[1]);
  std::string out = argv[2];
  bool saved = true;
  auto save = [&](const std::string& name) {
    target.bind();
    // The picture is written before the old flag is tested, so one failed write does not stop the
    // later ones and is not forgotten either.
    saved = target.toImage().save(QString::fromStdString(out + "/" + name)) && saved;
  };
  // A part of the picture three times as large, to see the units' detail.
  auto saveZoomed = [&](const std::string& name, QRect part) {
    target.bind();
    target.toImage().copy(part).scaled(part.size() * 3).save(QString::fromStdString(out + "/" + name));
  };
  // One fixed time for the light in all frames, so that pictures from different runs can be
  // compared.
  const uint32_t clock = 2600;

  // The three cameras over the play board.
  const float markerPitch[3] = {-90, -45, 0};
  // The marker's pitch goes with the camera: -90 for mode 0, -45 for mode 1 and 0 for mode 2.
  for (int mode = 0; mode < 3; ++mode) {
    scene::Camera camera = scene::CameraOf(mode, 8, 7);
    viewer.Draw(camera.view, camera.projection, PlayBoard(markerPitch[mode]), nullptr, clock);
    save("board_view" + std::to_string(mode) + ".png");
    // The two cut-outs are fixed pixel rectangles, chosen for this camera only; a change to the
    // camera or the frame size moves the units out of them.
    if (mode == 0) {
      saveZoomed("board_japanese.png", QRect(330, 70, 150, 150));
      saveZoomed("board_allied.png", QRect(450, 360, 200, 150));
    }
  }
  // A battle: smoke and water columns over a ship.
  {
    scene::SceneData effects;
    game::CRandom random;
    scene::Camera camera = scene::SetupCamera(effects, 2, 7, 5);
    // Runs the effects for 24 steps so that the picture holds young and old ones together. Smoke
    // starts on steps 0, 3 and so on to 21, eight times, over the battleship on cell (7, 5), which
    // is world (140, 100).
    for (int step = 0; step < 24; ++step) {
      if (step % 3 == 0) scene::AddSmoke(effects, random, 140, 1, 100, 20, 3.0f, 200, 200, false);
      // Five columns, on steps 0, 5, 10, 15 and 20, with the remainders spreading them a little:
      // step 0 gives (146, 104), step 5 gives (147, 102).
      if (step % 5 == 0) scene::AddWaterColumn(effects, random, {146.0f + step % 4, 0, 104.0f - step % 3}, 0.5f);
      scene::UpdateEffects(effects);
    }
    // Pitch 0 is the one that belongs to camera mode 2, set up above.
    viewer.Draw(camera.view, camera.projection, PlayBoard(0), &effects, clock);
    save("battle.png");
  }
  // The title and the ending boards.
  const struct {
    int mesh;
    float x, y;
    const char* file;
  } boards[] = {{scene::MESH_TITLE, 150, 5, "title.png"},
                {scene::MESH_RESULT_DECISIVE, 160, 0, "decisive.png"},
                {scene::MESH_RESULT_WIN, 150, 5, "victory.png"},
                {scene::MESH_RESULT_LOSS, 150, 5, "defeat.png"},
                {scene::MESH_RESULT_PEACE, 150, 5, "peace.png"}};
  for (const auto& b : boards) {
    scene::Camera camera = scene::CameraOf(0, 0, 0);
    // The title comes with the cursor and surroundings only; the endings
    // over the last picture of the play board's markers and units.
    std::vector<PlacedModel> placed = PlayBoard(-90);
    // Takes the play board's place and leaves the units and markers after it as they were.
    placed[0] = At(b.mesh, b.x, b.y, 160, PI);
    // The new list copies placed[0] before the assignment replaces the vector, so reading from it
    // here is sound.
    if (b.mesh == scene::MESH_TITLE)
      placed = {placed[0], At(scene::MESH_CURSOR, 0, 15, 0, PI), At(scene::MESH_WORLD, 0, 0, 0)};
    viewer.Draw(camera.view, camera.projection, placed, nullptr, clock);
    save(b.file);
  }
  // Close views: the ship and base models in a row, then the aircraft.
  {
    std::vector<PlacedModel> row;
    // Relies on the six ships and two bases having consecutive mesh numbers. They stand four to a
    // row: i = 5 lands at (24, 1, 26). The camera below aims at the middle of the grid, (36, 0,
    // 13).
    for (int i = 0; i < 8; ++i) row.push_back(At(scene::MESH_J_LANDSHIP + i, 24.0f * (i % 4), 1, 26.0f * (i / 4), 0));
    render::Matrix view = render::MatrixLookAtLH({36, 45, 85}, {36, 0, 13}, {0, 1, 0});
    render::Matrix projection = render::MatrixPerspectiveFovLH(PI / 4, 4.0f / 3, 1, 1600);
    viewer.Draw(view, projection, row, nullptr, clock);
    save("ships_close.png");
    std::vector<PlacedModel> air;
    for (int i = 0; i < 8; ++i) air.push_back(At(scene::MESH_ZERO + i, 18.0f * (i % 4), 0, 20.0f * (i / 4), 0));
    // The has-acted marker twice, beside the aircraft: once at pitch 0 and once at -90, as the
    // first camera shows it.
    air.push_back(At(scene::MESH_MOVEEND, -14, 0, 0, 0, 0));
    air.push_back(At(scene::MESH_MOVEEND, -14, 0, 14, 0, -90));
    view = render::MatrixLookAtLH({24, 40, 60}, {24, 0, 10}, {0, 1, 0});
    viewer.Draw(view, projection, air, nullptr, clock);
    save("aircraft_close.png");
  }
  if (!saved) std::fprintf(stderr, "preview_models: cannot write into %s\n", out.c_str());
  return viewer.Complete() && saved ? 0 : 1;
}
