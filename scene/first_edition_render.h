#pragma once
// The first edition's files for the drawing layer: its 17 models from the
// current folder (file names alone) under its own mesh numbers, and its four
// textures, the flash billboard's among them.
#include "first_edition_scene.h"
#include "render_edition.h"

namespace scene {

inline constexpr ModelFile FIRST_EDITION_MODEL_FILES[] = {
    {MESH_V1_BOARD, "map.x"},
    {MESH_V1_TITLE, "map2.x"},
    {MESH_V1_RESULT_DECISIVE, "map3.x"},
    {MESH_V1_RESULT_WIN, "map4.x"},
    {MESH_V1_RESULT_LOSS, "map5.x"},
    {MESH_V1_HANI, "hani.x"},
    {MESH_V1_CURSOR, "cursor.x"},
    {MESH_V1_WORLD, "world.x"},
    {MESH_V1_MOVEEND, "moveend.x"},
    {MESH_V1_J_LANDSHIP, "J_Landship.x"},
    {MESH_V1_J_CARRIER, "J_Carrier.x"},
    {MESH_V1_J_BATTLESHIP, "J_BattleShip.x"},
    {MESH_V1_J_BASE, "J_Base.x"},
    {MESH_V1_J_LANDSHIP + 1, "A_Landship.x"},
    {MESH_V1_J_CARRIER + 1, "A_Carrier.x"},
    {MESH_V1_J_BATTLESHIP + 1, "A_Battleship.x"},
    {MESH_V1_J_BASE + 1, "A_Base.x"},
};

inline constexpr TextureFile FIRST_EDITION_TEXTURE_FILES[] = {
    {"data\\Water.bmp", 64, 64, 0, EffectTexture::Water},
    {"data\\Smoke.png", 256, 256, 0, EffectTexture::Smoke},
    {"data\\Flash.bmp", 64, 64, 0, EffectTexture::Flash},
    {"data\\EPhal.bmp", 16, 16, EPHAL_COLOUR_KEY, std::nullopt},
};

inline constexpr RenderEdition FIRST_EDITION_RENDER{
    .caption = "Ostrevan",
    .meshTableSize = MESH_TABLE_SIZE_V1,
    .models = FIRST_EDITION_MODEL_FILES,
    .textures = FIRST_EDITION_TEXTURE_FILES,
};

}  // namespace scene
