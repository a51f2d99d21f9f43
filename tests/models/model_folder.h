#pragma once
// Where the tests find the made models, the files the game loads, and the
// game's own loaders to read them with.
#include <QImage>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/image/image_file.h"
#include "platform/model/x_file.h"

namespace models_test {

// The campaign edition's ready folder, and the folder the models are made in
// (flat, with the first edition's board in first_edition/).
inline const std::filesystem::path GAME_FOLDER = KAELMOOR4_FOLDER;
inline const std::filesystem::path MODELS_FOLDER = KAELMOOR_MODELS_DIR;

// The campaign edition's 26 models in its loading order.
inline constexpr std::array<const char*, 26> MODEL_FILES = {
    "map.x",        "map2.x",       "map3.x",       "map4.x",         "map5.x",    "piece.x",  "hani.x",
    "cursor.x",     "world.x",      "moveend.x",    "J_Landship.x",   "J_Carrier.x", "J_BattleShip.x",
    "J_Base.x",     "A_Landship.x", "A_Carrier.x",  "A_Battleship.x", "A_Base.x",  "ZERO.x",   "F4F.x",
    "TYPE99.x",     "SBD.x",        "TYPE97.x",     "TBF.x",          "TYPE1.x",   "b17.x"};

// A model as the campaign edition loads it ("data\" + file, from its
// folder); "first_edition/map.x" from the made folder.
inline std::optional<platform::model::MeshData> Model(const std::string& file) {
  std::string error;
  if (file.rfind("first_edition/", 0) == 0) return platform::model::LoadXFile(file, &error, MODELS_FOLDER);
  return platform::model::LoadXFile("data\\" + file, &error, GAME_FOLDER);
}

// A texture as a model names it ("data\Chart.png"), from the campaign
// edition's folder, else from the made folder; a null picture when neither
// has it.
inline QImage Picture(const std::string& gamePath) {
  std::string error;
  auto image = platform::image::LoadImageFile(gamePath, &error, GAME_FOLDER);
  if (!image) image = platform::image::LoadImageFile(gamePath.substr(gamePath.find_last_of('\\') + 1), &error, MODELS_FOLDER);
  if (!image) return {};
  return QImage(image->rgba.data(), image->width, image->height, QImage::Format_RGBA8888).copy();
}

}  // namespace models_test
