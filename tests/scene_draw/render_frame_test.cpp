// Whole frames on the recording device: what is drawn, with which transform,
// material, texture and states, in what order, from the title board to a
// battle with its effects and the overlay of each state.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../shell/save_test_folder.h"
#include "game/constants.h"
#include "game/game_state.h"
#include "platform/render/recording_device.h"
#include "scene/camera.h"
#include "scene/campaign_scene.h"
#include "scene/scene_renderer.h"
#include "scene_files.h"
#include "support/empty_board.h"

namespace {

using namespace scene;
using namespace scene_testing;
namespace render = platform::render;
using render::CallKind;
using render::RecordedCall;
using render::RecordingDevice;

// The translation sits in the fourth row of the matrix, so m[3][0] to m[3][2] are x, y and z. "%g"
// drops trailing zeros, which is why the expected lines read "(150,5,160)" and not "150.000000".
std::string At(const render::Matrix& world) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g,%g,%g)", world.m[3][0], world.m[3][1], world.m[3][2]);
  return text;
}

// Exact comparison without a tolerance. It works because the expected matrices come from the same
// functions with the same inputs as the drawn ones; a hand-computed matrix could fail on rounding.
bool SameMatrix(const render::Matrix& a, const render::Matrix& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (a.m[r][c] != b.m[r][c]) return false;
  return true;
}

// Fixture that draws a frame and turns the recorded device calls into lines of text. A test sets
// up data and scene, calls Draw, then compares Trace or SceneTrace with the expected lines and the
// world matrices with the kept frame.
class RenderFrameTest : public testing::Test {
 protected:
  testing_support::TestFolder folder;
  RecordedMessages messages;
  RecordingDevice device;
  // Members are initialised in the order of declaration, so folder and messages must stay above
  // the renderer that is built from them.
  SceneRenderer renderer{CAMPAIGN_RENDER, messages, folder.path()};
  std::unique_ptr<SceneData> scene = std::make_unique<SceneData>();
  std::unique_ptr<game::GameData> data = std::make_unique<game::GameData>();
  uint32_t clockMs = 0;
  // The frame drawn last, kept so that a test can hold the recorded calls against the list they
  // came from.
  Frame frame;

  void SetUp() override {
    // The model and texture files must exist before LoadModels, which fails on a missing model.
    WriteCampaignFiles(folder.path());
    ASSERT_EQ(renderer.LoadModels(device), SCENE_OK);
    ASSERT_EQ(renderer.CreateHudFont(device), SCENE_OK);
    PlaceStartUpModels(*scene);
    testing_support::ClearBoard(*data);
    // Both fields are set together here and in Play. The overlay test sets them apart: gameState
    // picks the wording of the prompt, stateAtTick whether texts appear.
    data->gameState = data->stateAtTick = game::STATE_TITLE;
  }

  // Sets the cell and nothing else; the returned reference lets a test fill in camp, kind or
  // control. One cell is 20 world units, so (2,2) is drawn at x 40, z 40.
  game::Unit& OnBoard(int32_t i, int32_t x, int32_t y) {
    data->units[i].x = x;
    data->units[i].y = y;
    return data->units[i];
  }

  void Play() {
    ShowBoard(*scene, game::Board::Map);
    data->gameState = data->stateAtTick = game::STATE_SELECT_UNIT;
  }

  // One frame of the game as it stands, drawn; its calls kept.
  void Draw(bool rebuild = true) {
    // With rebuild false the models stay as the test or PlaceStartUpModels left them.
    if (rebuild) RebuildPlacedModels(*scene, *data, clockMs);
    frame = BuildCampaignFrame(*scene, *data, clockMs);
    // Forgetting comes right before rendering, so that neither the loading calls of SetUp nor an
    // earlier frame end up in the trace.
    device.ForgetCalls();
    renderer.RenderFrame(device, frame);
  }

  // Looks up the mesh number behind a device handle. The search starts at 1 because entry 0 of the
  // table stays empty.
  int32_t MeshNumber(render::MeshId id) const {
    for (int32_t mesh = 1; mesh < MESH_TABLE_SIZE; ++mesh)
      if (renderer.Mesh(mesh).mesh == id) return mesh;
    return -1;
  }
  std::string TextureName(render::TextureId id) const {
    // Zero is tested first: a texture that is missing has the id 0 as well, and would otherwise be
    // reported under an effect's name.
    if (id == 0) return "none";
    // The board's second material is the one material of the test models that names a texture.
    if (id == renderer.Mesh(MESH_BOARD).textures[1]) return "chart";
    if (id == renderer.EffectTextureOf(EffectTexture::Water)) return "water";
    if (id == renderer.EffectTextureOf(EffectTexture::Smoke)) return "smoke";
    return "?";
  }

  // The frame's calls in words. A world transform shows in the draw it is
  // used by; materials and textures are checked against the mesh table.
  std::vector<std::string> Trace() const {
    // The checks inside the switch run whenever a test asks for a trace. They are EXPECTs because
    // a fatal ASSERT cannot stand in a function that returns a value.
    std::vector<std::string> out;
    for (const RecordedCall& call : device.Calls()) {
      const auto& s = call.state;
      switch (call.kind) {
        case CallKind::Clear: out.push_back("clear " + std::to_string(call.argb)); break;
        case CallKind::BeginScene: out.push_back(call.enabled ? "begin" : "begin failed"); break;
        case CallKind::EndScene: out.push_back("end"); break;
        case CallKind::Present: out.push_back("present"); break;
        case CallKind::SetLight: out.push_back("light"); break;
        case CallKind::SetLighting: out.push_back(call.enabled ? "lighting on" : "lighting off"); break;
        case CallKind::SetAmbient: out.push_back("ambient " + std::to_string(call.argb)); break;
        case CallKind::SetZWrite: out.push_back(call.enabled ? "zwrite on" : "zwrite off"); break;
        case CallKind::SetDestBlend:
          // The state stored with a call already includes that call's own change, so the new blend
          // mode can be read from it.
          out.push_back(s.destBlend == render::DestBlend::One ? "dest one" : "dest invsrcalpha");
          break;
        case CallKind::SetTransform:
          if (call.transform == render::TransformKind::View) out.push_back("view");
          if (call.transform == render::TransformKind::Projection) out.push_back("projection");
          // Just the identity that directly follows the ambient line is written out. A model
          // standing unrotated at the origin may set the same matrix, and a line for it would
          // shift the indices the tests count on.
          if (call.transform == render::TransformKind::World && SameMatrix(call.matrix, render::Matrix{}) &&
              out.back() == "ambient " + std::to_string(AMBIENT_COLOUR))
            out.push_back("world identity");
          break;
        case CallKind::DrawSubset: {
          const int32_t mesh = MeshNumber(call.id);
          const MeshEntry& entry = renderer.Mesh(mesh);
          // Handles and colours are compared with the table entry of the mesh, so a material or
          // texture left over from the previous draw shows up here.
          EXPECT_EQ(s.texture, entry.textures[call.subset]);
          EXPECT_EQ(s.material.diffuse.r, entry.materials[call.subset].diffuse.r);
          EXPECT_EQ(s.material.ambient.r, s.material.diffuse.r);
          // Models must be drawn lit, writing depth and with normal blending; the effects after
          // them change these states.
          EXPECT_TRUE(s.lighting && s.zWrite && s.destBlend == render::DestBlend::InvSrcAlpha);
          // The line reads mesh number, subset, position, texture: "model 1.1 (160,0,160) chart"
          // is the second material of mesh 1.
          out.push_back("model " + std::to_string(mesh) + "." + std::to_string(call.subset) + " " + At(s.world) +
                        " " + TextureName(s.texture));
          break;
        }
        case CallKind::DrawFan:
          // Effect quads are drawn unlit and leave the depth buffer unwritten.
          EXPECT_TRUE(!s.lighting && !s.zWrite);
          out.push_back(std::string("fan ") + TextureName(s.texture) + " " + At(s.world) +
                        (s.destBlend == render::DestBlend::One ? " additive" : ""));
          break;
        case CallKind::DrawText:
          EXPECT_EQ(call.argb, 0xFFFFFFFFu);
          EXPECT_EQ(call.id, renderer.HudFont());
          out.push_back("text " + std::to_string(call.rect.left) + "," + std::to_string(call.rect.top) +
                        (call.align == render::TextAlign::Centre ? " centred " : " ") + call.text);
          break;
        default: break;
      }
    }
    return out;
  }

  // The trace without the overlay's texts.
  std::vector<std::string> SceneTrace() const {
    std::vector<std::string> out;
    // rfind with position 0 tests for a prefix. Without the texts, positions counted from the end
    // of the trace do not depend on the overlay.
    for (const std::string& line : Trace())
      if (line.rfind("text ", 0) != 0) out.push_back(line);
    return out;
  }

  // Every drawn model has its record's world transform, in the order of the frame's list.
  void ExpectWorldsOfTheFrame() const {
    std::vector<render::Matrix> worlds;
    for (const RecordedCall& call : device.Calls())
      if (call.kind == CallKind::SetTransform && call.transform == render::TransformKind::World)
        worlds.push_back(call.matrix);
    // World identity with the camera, then one transform a record (also a
    // record that draws nothing), then one an effect.
    ASSERT_EQ(worlds.size(), 1 + frame.models.size() + frame.effects.size());
    // Index 0 is the camera's identity, so record i is at 1 + i. On the title board that is 292
    // records at worlds 1 to 292. The whole matrix is compared, which covers the rotation that At
    // does not show.
    for (std::size_t i = 0; i < frame.models.size(); ++i)
      EXPECT_TRUE(SameMatrix(worlds[1 + i], ModelWorld(frame.models[i]))) << i;
    for (std::size_t i = 0; i < frame.effects.size(); ++i)
      EXPECT_TRUE(SameMatrix(worlds[1 + frame.models.size() + i], frame.effects[i].world)) << i;
  }
};

// Written as literals and in decimal, as the trace prints them. A changed AMBIENT_COLOUR therefore
// fails the title test instead of being followed silently.
const std::string CLEAR = "clear " + std::to_string(0xFF000040u);
const std::string AMBIENT = "ambient " + std::to_string(0x99808080u);

TEST_F(RenderFrameTest, TheTitleBoard) {
  // A clock other than 0 shows that the light really follows the clock handed to the frame.
  clockMs = 3000;
  Draw(false);
  EXPECT_EQ(Trace(), (std::vector<std::string>{
                         CLEAR, "begin", "light", "lighting on", AMBIENT, "world identity", "view", "projection",
                         "model 2.0 (150,5,160) none", "model 24.0 (0,15,0) none", "model 25.0 (0,0,0) none",
                         "lighting off", "zwrite off", "dest invsrcalpha", "zwrite on", "end", "present"}));
  // The 289 records in the count below are one for each cell of the 17 × 17 grid.
  ExpectWorldsOfTheFrame();
  // The cleared range-marker records still set their transforms.
  EXPECT_EQ(frame.models.size(), 1u + 289 + 2);
  // The light of the clock and the overview camera.
  const auto& state = device.State();
  EXPECT_FLOAT_EQ(state.light.direction.x, SetupLight(3000).direction.x);
  EXPECT_FLOAT_EQ(state.light.diffuse.r, 1.0f);
  EXPECT_TRUE(SameMatrix(state.view, CameraOf(0, 0, 0).view));
  EXPECT_TRUE(SameMatrix(state.projection, CameraOf(0, 0, 0).projection));
}

TEST_F(RenderFrameTest, APlayBoardWithUnitsOfBothSides) {
  Play();
  // Cell 3,3 of the 17-wide grid, index 54. It brings up the range marker, mesh 23, at (60,5,60).
  data->workGrid[3 * 17 + 3] = 1;
  OnBoard(0, 2, 2);                                   // an unreported Allied ship: not drawn, nor its marker
  data->units[0].control = game::CONTROL_CPU | game::CONTROL_ACTED;
  OnBoard(1, 4, 4).spotCount = 1;                     // a reported one: drawn, with its marker
  data->units[1].control = game::CONTROL_CPU | game::CONTROL_ACTED;
  game::Unit& own = OnBoard(2, 5, 6);                 // a Japanese battleship group
  own.camp = game::CAMP_JAPAN;
  own.control = game::CONTROL_PLAYER;
  own.kind = game::KIND_BATTLESHIP;
  own.facing = 2;
  OnBoard(3, 8, 8).kind = game::KIND_BASE;            // an Allied base, always drawn
  data->cursorX = 5;
  data->cursorY = 6;
  data->viewMode = game::VIEW_FOLLOW_HIGH;
  Draw();
  const std::vector<std::string> trace = Trace();
  const std::vector<std::string> models(trace.begin() + 8, trace.begin() + 17);
  EXPECT_EQ(models, (std::vector<std::string>{
                        "model 1.0 (160,0,160) none", "model 1.1 (160,0,160) chart", "model 23.0 (60,5,60) none",
                        "model 24.0 (0,15,0) none", "model 25.0 (0,0,0) none", "model 8.0 (80,1,80) none",
                        "model 26.0 (85,25,80) none", "model 11.0 (100,1,120) none", "model 14.0 (160,1,160) none"}));
  EXPECT_EQ(trace[17], "lighting off");
  ExpectWorldsOfTheFrame();
  EXPECT_TRUE(SameMatrix(device.State().view, CameraOf(1, 5, 6).view));

  // The frame after a reconnaissance report shows the hidden ship.
  data->units[0].spotCount = 1;
  Draw();
  EXPECT_EQ(Trace()[13], "model 8.0 (40,1,40) none");
  EXPECT_EQ(Trace()[14], "model 26.0 (45,25,40) none");

  // While the computer moves, no range marker is drawn.
  data->hideRangeMarkers = 1;
  Draw();
  EXPECT_EQ(Trace()[10], "model 24.0 (0,15,0) none");
}

TEST_F(RenderFrameTest, AUnitInBattleAFlightAndALeavingUnit) {
  Play();
  OnBoard(0, 3, 3).status = game::STATUS_IN_BATTLE;
  data->units[0].spotCount = 1;
  game::Unit& zero = OnBoard(1, 7, 7);  // a flying Zero, at its flight position
  zero.kind = game::KIND_ZERO;
  zero.camp = game::CAMP_JAPAN;
  zero.control = game::CONTROL_PLAYER | game::CONTROL_ACTED;
  zero.inFlight = 1;
  // The flight position replaces the cell: (7,7) would give x 140, z 140, but the model is drawn
  // at x 83, z 130.
  zero.flightX = 90;
  zero.flightZ = 130;
  game::Unit& leaving = OnBoard(2, 9, 9);
  leaving.camp = game::CAMP_JAPAN;
  leaving.control = game::CONTROL_PLAYER;
  leaving.status = game::STATUS_LEAVING;
  // After 28 ticks the unit stands at height 113, that is 112 above the resting height of 1.
  leaving.leaveTicks = 28;
  data->hideRangeMarkers = 1;
  Draw();
  // The 21 lines are 8 of set-up, 4 for the board and meshes 24 and 25, 3 units and 6 closing
  // lines.
  std::vector<std::string> trace = SceneTrace();
  // The shaken cruiser, the Zero (no has-acted marker), the leaving unit risen to 113.
  ASSERT_EQ(trace.size(), 21u);
  // The shake is not known in advance, so the expected position is read from the placed model and
  // only its range is checked: from 60 up to, but not including, 63.
  const PlacedModel& shaken = scene->unitModels[0];
  EXPECT_EQ(trace[12], "model 8.0 " + At(ModelWorld(shaken)) + " none");
  EXPECT_GE(shaken.x, 60.0f);
  EXPECT_LT(shaken.x, 63.0f);
  EXPECT_EQ(trace[13], "model 15.0 (83,25,130) none");
  EXPECT_EQ(trace[14], "model 7.0 (180,113,180) none");
  ExpectWorldsOfTheFrame();
  // The next tick shakes it elsewhere.
  const float before = shaken.x + shaken.z;
  bool moved = false;
  // Several tries, since a new shake may by chance give the same sum as the old one.
  for (int i = 0; i < 5 && !moved; ++i) {
    Draw();
    moved = scene->unitModels[0].x + scene->unitModels[0].z != before;
  }
  EXPECT_TRUE(moved);
}

TEST_F(RenderFrameTest, EffectsAfterAStrike) {
  Play();
  OnBoard(0, 4, 4).spotCount = 1;
  data->hideRangeMarkers = 1;
  RebuildPlacedModels(*scene, *data, clockMs);
  AddWaterColumnAtUnit(*scene, *data, 0, 0.5f);
  AddSmokeAtUnit(*scene, *data, 0, 20, 3.0f, 200, 200, false);
  // No rebuild here: the models were placed above, before the effects were added.
  Draw(false);
  const std::vector<std::string> trace = SceneTrace();
  const std::vector<std::string> tail(trace.end() - 10, trace.end());
  // Water is blended additively, smoke normally, so the mode is switched back between them. The
  // last "dest invsrcalpha" belongs to the end of the frame and is set without effects too, as the
  // title board shows.
  EXPECT_EQ(tail, (std::vector<std::string>{"lighting off", "zwrite off", "dest one",
                                            "fan water " + At(frame.effects[0].world) + " additive",
                                            "dest invsrcalpha", "fan smoke " + At(frame.effects[1].world),
                                            "dest invsrcalpha", "zwrite on", "end", "present"}));
  ExpectWorldsOfTheFrame();
  // The quads as listed, lighting still off until the next frame.
  std::vector<RecordedCall> fans;
  for (const RecordedCall& call : device.Draws())
    if (call.kind == CallKind::DrawFan) fans.push_back(call);
  ASSERT_EQ(fans.size(), 2u);
  EXPECT_EQ(fans[0].fan[0].y, 20.0f);
  EXPECT_EQ(fans[1].fan[1].u, frame.effects[1].quad[1].u);
  EXPECT_FALSE(device.State().lighting);
  // The frame does not move the effects on: that is the caller's, after it.
  EXPECT_EQ(scene->effectCount, 2);
  // std::get throws if the first effect is not a water column, so the order of the two effects is
  // checked along with the height.
  EXPECT_EQ(std::get<WaterColumn>(scene->effects[0].particle).y, -1.5f);
}

TEST_F(RenderFrameTest, AnEffectWithoutItsTextureDrawsWithNone) {
  RecordedMessages quiet;
  std::filesystem::remove(folder.path() / "data/Water.bmp");
  // The fixture's renderer loaded the water texture in SetUp, so a second one has to load after
  // the file is gone. Draw uses the fixture's renderer, hence the frame is built and rendered by
  // hand below.
  SceneRenderer bare{CAMPAIGN_RENDER, quiet, folder.path()};
  ASSERT_EQ(bare.LoadModels(device), SCENE_OK);
  Play();
  OnBoard(0, 4, 4).spotCount = 1;
  RebuildPlacedModels(*scene, *data, clockMs);
  AddWaterColumnAtUnit(*scene, *data, 0, 0.5f);
  frame = BuildCampaignFrame(*scene, *data, clockMs);
  device.ForgetCalls();
  bare.RenderFrame(device, frame);
  const auto draws = device.Draws();
  // This renderer was given no HUD font, so no text follows and the quad is the last draw.
  ASSERT_EQ(draws.back().kind, CallKind::DrawFan);
  EXPECT_EQ(draws.back().state.texture, 0u);
}

TEST_F(RenderFrameTest, TheOverlayOfEachState) {
  Play();
  struct Case {
    int32_t state;
    const char* prompt;
  };
  const Case cases[] = {
      {game::STATE_PLAYER_STEP_START, "◆◆駒を選んでください（マウスクリックで選択し決定）◆◆"},
      {game::STATE_SELECT_UNIT, "◆◆駒を選んでください（マウスクリックで選択し決定）◆◆"},
      {game::STATE_SELECT_DESTINATION,
       "◆◆移動先を選んでください（マウスクリックで決定、範囲外をクリックでキャンセル）◆◆"},
      {game::STATE_MOVING, "●●移動中●●"},
      {game::STATE_SELECT_TARGET, "◆◆攻撃する相手を選んでください（マウスクリックで決定、強制戦闘）◆◆"},
      {game::STATE_BATTLE, "●●戦闘中！！●●"},
      {game::STATE_CPU_STEP_START, "●●CPU思考中●●"},
      {game::STATE_CPU_STEP, "●●CPU思考中●●"},
      {game::STATE_VERDICT, "●●ゲーム終了●●"},
      {game::STATE_NEW_GAME, "▲▲未定義▲▲"},
      {game::STATE_RECONNAISSANCE, "▲▲未定義▲▲"},
  };
  data->cursorX = 7;
  data->cursorY = 12;
  data->turn = 3;
  data->phase = 4;
  data->vpJapan = 5;
  data->vpAllied = 120;
  for (const Case& c : cases) {
    // stateAtTick stays at STATE_SELECT_UNIT throughout, which keeps the texts visible while the
    // prompt changes.
    data->gameState = c.state;
    Draw();
    const std::vector<std::string> trace = Trace();
    ASSERT_GE(trace.size(), 4u);
    // The trace ends with the prompt, the status line, "end" and "present", hence the offsets 4
    // and 3.
    EXPECT_EQ(trace[trace.size() - 4], std::string("text 400,10 centred ") + c.prompt) << c.state;
    EXPECT_EQ(trace[trace.size() - 3],
              "text 10,10 X:07 Y:12 ターン:03 フェイズ:4 日本軍勝利得点:005 連合軍勝利得点:120 ");
  }

  // The two panels from the selection store: a Japanese ship on the left, a
  // reported enemy on the right.
  game::Unit& own = OnBoard(0, 2, 2);
  own.camp = game::CAMP_JAPAN;
  // The sign counts towards the width of three: -5 is shown as "-05".
  own.hp = -5;
  // The second chit, -1, is shown as a row of asterisks.
  own.chits = {0, -1};
  OnBoard(1, 3, 3).spotCount = 1;
  data->hudSelectedUnit = 0;
  data->hudTargetUnit = 1;
  Draw();
  std::vector<std::string> texts;
  for (const std::string& line : Trace())
    if (line.rfind("text ", 0) == 0) texts.push_back(line);
  // Two lines of the overlay, nine for the own unit and seven for the enemy: the left panel is
  // texts 2 to 10, the right one starts at 11.
  ASSERT_EQ(texts.size(), 2u + 9 + 7);
  EXPECT_EQ(texts[2], "text 260,50 Ｎｏ．　： 000");
  EXPECT_EQ(texts[5], "text 260,80 ＨＰ　　　　： -05");
  EXPECT_EQ(texts[10], "text 260,130 支援チット２： ＊＊＊＊＊＊");
  EXPECT_EQ(texts[11], "text 500,50 Ｎｏ．　： 001");

  // An unreported target: its panel is left out.
  data->units[1].spotCount = 0;
  Draw();
  int count = 0;
  for (const std::string& line : Trace()) count += line.rfind("text ", 0) == 0;
  EXPECT_EQ(count, 2 + 9);

  // No text on the title or the ending board.
  for (int32_t state : {game::STATE_TITLE, game::STATE_ENDED}) {
    // gameState still holds the last case of the table, so it is stateAtTick that hides the texts.
    data->stateAtTick = state;
    Draw(false);
    EXPECT_TRUE(device.Draws().back().kind != CallKind::DrawText) << state;
  }
}

TEST_F(RenderFrameTest, WithoutTheFontNoTextIsDrawn) {
  RecordedMessages quiet;
  RecordingDevice fontless;
  // Set before CreateHudFont, whose failure is wanted here; its result is therefore not asserted.
  fontless.failures.fonts = true;
  SceneRenderer bare{CAMPAIGN_RENDER, quiet, folder.path()};
  ASSERT_EQ(bare.LoadModels(fontless), SCENE_OK);
  bare.CreateHudFont(fontless);
  Play();
  frame = BuildCampaignFrame(*scene, *data, clockMs);
  fontless.ForgetCalls();
  bare.RenderFrame(fontless, frame);
  for (const RecordedCall& call : fontless.Calls()) EXPECT_NE(call.kind, CallKind::DrawText);
  // The missing font must not cut the frame short: it still ends with Present.
  EXPECT_EQ(fontless.Calls().back().kind, CallKind::Present);
}

TEST_F(RenderFrameTest, AFailedBeginSceneDrawsNothingButPresents) {
  Play();
  // Set after SetUp, so just the frame meets the failure. The clear comes before the scene is
  // begun and is still recorded; no state is set and there is no "end" for a scene that never
  // began.
  device.failures.beginScene = true;
  Draw();
  EXPECT_EQ(Trace(), (std::vector<std::string>{CLEAR, "begin failed", "present"}));
}

}  // namespace
