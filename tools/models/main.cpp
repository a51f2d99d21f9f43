// Makes the game's own models and pictures: the boards with their charts,
// title and verdicts, the ship groups, bases and aircraft, the markers, the
// surroundings and the effect textures. Text X files and BMP/PNG pictures,
// all into one folder. Usage: make_models <output folder>.
// Qt draws the pictures and their Japanese text; it needs no display
// (QT_QPA_PLATFORM=offscreen is set when nothing else is).
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aircraft.h"
#include "atlas.h"
#include "boards.h"
#include "effects.h"
#include "first_edition/order_of_battle_v1.h"
#include "game/grid.h"
#include "game/order_of_battle.h"
#include "markers.h"
#include "platform/text/cp932.h"
#include "ships.h"
#include "unit_kit.h"
#include "x_file.h"

namespace {

bool IsEdge(int x, int y) { return game::TERRAIN[game::CellIndex(x, y)] == 0; }

// The campaign's bases with their names, from the order of battle.
std::vector<models::ChartBase> CampaignBases() {
  std::vector<models::ChartBase> bases;
  for (const game::OrderOfBattleRow& row : game::ORDER_OF_BATTLE)
    if (row.kind == game::KIND_BASE) bases.push_back({platform::Cp932ToUtf8(row.name), row.x, row.y});
  return bases;
}

// The first edition's bases over the whole Pacific.
std::vector<models::ChartBase> FirstEditionBases() {
  std::vector<models::ChartBase> bases;
  for (const first_edition::OrderOfBattleRowV1& row : first_edition::ORDER_OF_BATTLE_V1)
    if (row.kind == game::KIND_BASE) bases.push_back({platform::Cp932ToUtf8(row.name), row.x, row.y});
  return bases;
}

class Output {
 public:
  explicit Output(std::string folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_ + "/first_edition", error);
  }

  void Model(const std::string& file, const models::MeshBuilder& mesh) {
    std::string name = std::filesystem::path(file).stem().string();
    std::ofstream out(folder_ + "/" + file, std::ios::binary);
    out << models::XFileText(name, mesh);
    if (!out) Fail(file);
  }
  void Picture(const std::string& file, const QImage& image) {
    if (!image.save(QString::fromStdString(folder_ + "/" + file))) Fail(file);
  }
  bool ok() const { return ok_; }

 private:
  void Fail(const std::string& file) {
    std::fprintf(stderr, "make_models: cannot write %s/%s\n", folder_.c_str(), file.c_str());
    ok_ = false;
  }
  std::string folder_;
  bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_models <output folder>\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  using namespace models;
  Output out(argv[1]);

  // The boards.
  out.Model("map.x", BoardQuad(BOARD_HALF, BOARD_HALF, 0, "Chart.png"));
  out.Picture("Chart.png", Chart(CampaignBases(), IsEdge));
  // The first edition's own board, with its own chart, under the same name.
  out.Model("first_edition/map.x", BoardQuad(BOARD_HALF, BOARD_HALF, 0, "Pacific.png"));
  out.Picture("Pacific.png", Chart(FirstEditionBases(), IsEdge));
  // The game puts the decisive-victory board at x = 160, the others at 150
  // under the overview camera: its picture is moved back under the camera.
  const struct {
    const char* model;
    const char* picture;
    QImage image;
    float shiftX;
  } screens[] = {{"map2.x", "Title.png", TitlePicture(), 0},
                 {"map3.x", "Decisive.png", VerdictPicture(Verdict::Decisive), 10},
                 {"map4.x", "Victory.png", VerdictPicture(Verdict::Victory), 0},
                 {"map5.x", "Defeat.png", VerdictPicture(Verdict::Defeat), 0},
                 {"piece.x", "Peace.png", VerdictPicture(Verdict::Peace), 0}};
  for (const auto& screen : screens) {
    out.Model(screen.model, BoardQuad(SCREEN_BOARD_HALF_WIDTH, SCREEN_BOARD_HALF_DEPTH, SCREEN_BOARD_HEIGHT,
                                      screen.picture, screen.shiftX));
    out.Picture(screen.picture, screen.image);
  }

  // The units, all on the one shared texture.
  Atlas atlas(512);
  out.Model("J_Landship.x", CruiserGroup(atlas, Nation::Japan));
  out.Model("A_Landship.x", CruiserGroup(atlas, Nation::Allies));
  out.Model("J_Carrier.x", CarrierGroup(atlas, Nation::Japan));
  out.Model("A_Carrier.x", CarrierGroup(atlas, Nation::Allies));
  out.Model("J_BattleShip.x", BattleshipGroup(atlas, Nation::Japan));
  out.Model("A_Battleship.x", BattleshipGroup(atlas, Nation::Allies));
  out.Model("J_Base.x", Base(atlas, Nation::Japan));
  out.Model("A_Base.x", Base(atlas, Nation::Allies));
  const struct {
    const char* file;
    AircraftType type;
  } aircraft[] = {{"ZERO.x", AircraftType::Zero},     {"F4F.x", AircraftType::F4F}, {"TYPE99.x", AircraftType::Type99},
                  {"SBD.x", AircraftType::SBD},       {"TYPE97.x", AircraftType::Type97},
                  {"TBF.x", AircraftType::TBF},       {"TYPE1.x", AircraftType::Type1}, {"b17.x", AircraftType::B17}};
  for (const auto& a : aircraft) out.Model(a.file, Aircraft(atlas, a.type));
  out.Model("moveend.x", ActedMarker(atlas));
  out.Picture(UNIT_TEXTURE_FILE, atlas.Image());

  // The markers and the surroundings.
  out.Model("hani.x", RangeTile("Hani.png"));
  out.Picture("Hani.png", RangeTilePicture());
  out.Model("cursor.x", Cursor());
  out.Model("world.x", Surroundings("Sea.png"));
  out.Picture("Sea.png", SeaPicture());

  // The effects.
  out.Picture("Water.bmp", WaterColumn());
  out.Picture("Smoke.png", SmokeAtlas());
  out.Picture("EPhal.bmp", Spark());
  out.Picture("Flash.bmp", MuzzleFlash());
  return out.ok() ? 0 : 1;
}
