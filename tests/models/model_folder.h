#pragma once
// Where the tests find the made models, and the files the game loads.
#include <QImage>
#include <QString>
#include <array>
#include <string>

namespace models_test {

inline const std::string FOLDER = KAELMOOR_MODELS_DIR;

// The campaign edition's 26 models in its loading order.
inline constexpr std::array<const char*, 26> MODEL_FILES = {
    "map.x",        "map2.x",       "map3.x",       "map4.x",         "map5.x",    "piece.x",  "hani.x",
    "cursor.x",     "world.x",      "moveend.x",    "J_Landship.x",   "J_Carrier.x", "J_BattleShip.x",
    "J_Base.x",     "A_Landship.x", "A_Carrier.x",  "A_Battleship.x", "A_Base.x",  "ZERO.x",   "F4F.x",
    "TYPE99.x",     "SBD.x",        "TYPE97.x",     "TBF.x",          "TYPE1.x",   "b17.x"};

// A texture as a model names it ("data\\name") read from the made folder.
inline QImage Picture(const std::string& gameName) {
  std::string file = gameName.substr(gameName.find_last_of('\\') + 1);
  return QImage(QString::fromStdString(FOLDER + "/" + file));
}

}  // namespace models_test
