#pragma once
// What the drawing layer needs to know of an edition: the caption of its
// start-up messages, the size of its mesh table, its model files in loading
// order under their mesh numbers, and its textures in loading order with the
// effect each one is drawn for. The campaign edition's values are
// CAMPAIGN_RENDER; the first edition gives its own.
#include <cstdint>
#include <optional>
#include <span>

#include "effects.h"
#include "mesh_index.h"

namespace scene {

struct ModelFile {
  int32_t mesh;      // the mesh-table entry it loads into
  const char* file;  // as the game names it, relative to the current folder
};

struct TextureFile {
  const char* file;
  int32_t width, height;  // 0 = the file's own
  uint32_t colourKey;     // ARGB; 0 = none
  // The effect quads it is put on; none for a texture that is only loaded.
  std::optional<EffectTexture> drawnAs;
};

struct RenderEdition {
  const char* caption;  // of every start-up message
  int32_t meshTableSize;
  std::span<const ModelFile> models;
  std::span<const TextureFile> textures;
};

inline constexpr ModelFile CAMPAIGN_MODEL_FILES[] = {
    {MESH_BOARD, "data\\map.x"},
    {MESH_TITLE, "data\\map2.x"},
    {MESH_RESULT_DECISIVE, "data\\map3.x"},
    {MESH_RESULT_WIN, "data\\map4.x"},
    {MESH_RESULT_LOSS, "data\\map5.x"},
    {MESH_RESULT_PEACE, "data\\piece.x"},
    {MESH_HANI, "data\\hani.x"},
    {MESH_CURSOR, "data\\cursor.x"},
    {MESH_WORLD, "data\\world.x"},
    {MESH_MOVEEND, "data\\moveend.x"},
    {MESH_J_LANDSHIP, "data\\J_Landship.x"},
    {MESH_J_CARRIER, "data\\J_Carrier.x"},
    {MESH_J_BATTLESHIP, "data\\J_BattleShip.x"},
    {MESH_J_BASE, "data\\J_Base.x"},
    {MESH_A_LANDSHIP, "data\\A_Landship.x"},
    {MESH_A_CARRIER, "data\\A_Carrier.x"},
    {MESH_A_BATTLESHIP, "data\\A_Battleship.x"},
    {MESH_A_BASE, "data\\A_Base.x"},
    {MESH_ZERO, "data\\ZERO.x"},
    {MESH_F4F, "data\\F4F.x"},
    {MESH_TYPE99, "data\\TYPE99.x"},
    {MESH_SBD, "data\\SBD.x"},
    {MESH_TYPE97, "data\\TYPE97.x"},
    {MESH_TBF, "data\\TBF.x"},
    {MESH_TYPE1, "data\\TYPE1.x"},
    {MESH_B17, "data\\b17.x"},
};

// The colour key of "data\EPhal.bmp": opaque black becomes transparent.
inline constexpr uint32_t EPHAL_COLOUR_KEY = 0xFF000000;

inline constexpr TextureFile CAMPAIGN_TEXTURE_FILES[] = {
    {"data\\Water.bmp", 64, 64, 0, EffectTexture::Water},
    {"data\\Smoke.png", 256, 256, 0, EffectTexture::Smoke},
    {"data\\EPhal.bmp", 16, 16, EPHAL_COLOUR_KEY, std::nullopt},
};

inline constexpr RenderEdition CAMPAIGN_RENDER{
    .caption = "Tarbeck",
    .meshTableSize = MESH_TABLE_SIZE,
    .models = CAMPAIGN_MODEL_FILES,
    .textures = CAMPAIGN_TEXTURE_FILES,
};

}  // namespace scene
