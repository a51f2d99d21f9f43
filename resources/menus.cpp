/*
 * Builds the menu trees of both editions as constant tables and hands out views of them. An entry
 * with a submenu carries a span over another array here, so inner arrays come before the menus
 * that use them. The results refer to static storage and stay valid for the whole run.
 */
#include "menus.h"

#include "game/cp932_literal.h"

namespace resources {

using game::operator""_sj;

namespace {

// Slot n has the id CMD_LOAD_SLOT_1 + n - 1, so slot 5 is 40012.
constexpr MenuItem LOAD_ITEMS[] = {
    {"データ1"_sj, CMD_LOAD_SLOT_1, {}},     {"データ2"_sj, CMD_LOAD_SLOT_1 + 1, {}},
    {"データ3"_sj, CMD_LOAD_SLOT_1 + 2, {}}, {"データ4"_sj, CMD_LOAD_SLOT_1 + 3, {}},
    {"データ5"_sj, CMD_LOAD_SLOT_1 + 4, {}},
};

// The five ids end at 40007, directly below the first load id; a sixth would collide with it.
constexpr MenuItem SAVE_ITEMS[] = {
    {"データ1"_sj, CMD_SAVE_SLOT_1, {}},     {"データ2"_sj, CMD_SAVE_SLOT_1 + 1, {}},
    {"データ3"_sj, CMD_SAVE_SLOT_1 + 2, {}}, {"データ4"_sj, CMD_SAVE_SLOT_1 + 3, {}},
    {"データ5"_sj, CMD_SAVE_SLOT_1 + 4, {}},
};

// The & marks the letter that picks the entry from the keyboard.
constexpr MenuItem FILE_ITEMS[] = {
    {"データを開く(&O)"_sj, 0, LOAD_ITEMS},
    {"データの保存(&S)"_sj, 0, SAVE_ITEMS},
    {nullptr, 0, {}},
    {"終了(&X)"_sj, CMD_EXIT, {}},
};

constexpr MenuItem TURN_ITEMS[] = {
    {"フェイズ終了"_sj, CMD_END_PHASE, {}},
    {"視点変更"_sj, CMD_VIEW, {}},
    {"索敵"_sj, CMD_RECONNAISSANCE, {}},
};

constexpr MenuItem HELP_ITEMS[] = {
    {"バージョン情報(&V)"_sj, CMD_ABOUT, {}},
};

constexpr MenuItem MAIN_MENU[] = {
    {"ファイル(&F)"_sj, 0, FILE_ITEMS},
    {"ターン"_sj, 0, TURN_ITEMS},
    {"ヘルプ(&H)"_sj, 0, HELP_ITEMS},
};

// These have their own ids, apart from the menu bar's, so a handler must accept both.
constexpr MenuItem POPUP_ITEMS[] = {
    {"視点変更"_sj, CMD_POPUP_VIEW, {}},
    {"索敵"_sj, CMD_POPUP_RECONNAISSANCE, {}},
    {"フェイズ終了"_sj, CMD_POPUP_END_PHASE, {}},
};

constexpr MenuItem POPUP{"ダミーです"_sj, 0, POPUP_ITEMS};

// Opening and saving are commands here, not submenus.
constexpr MenuItem FILE_ITEMS_V1[] = {
    {"データを開く(&O)"_sj, CMD_LOAD_V1, {}},
    {"データの保存(&S)"_sj, CMD_SAVE_V1, {}},
    {nullptr, 0, {}},
    {"終了(&X)"_sj, CMD_EXIT, {}},
};

constexpr MenuItem TURN_ITEMS_V1[] = {
    {"フェイズ終了"_sj, CMD_END_PHASE, {}},
};

constexpr MenuItem MAIN_MENU_V1[] = {
    {"ファイル(&F)"_sj, 0, FILE_ITEMS_V1},
    {"ターン"_sj, 0, TURN_ITEMS_V1},
    {"ヘルプ(&H)"_sj, 0, HELP_ITEMS},
};

constexpr MenuItem POPUP_ITEMS_V1[] = {
    {"視点変更"_sj, CMD_POPUP_VIEW, {}},
    {"フェイズ終了"_sj, CMD_POPUP_END_PHASE, {}},
};

constexpr MenuItem POPUP_V1{"ダミーです"_sj, 0, POPUP_ITEMS_V1};

}  // namespace

std::span<const MenuItem> MainMenuV1() { return MAIN_MENU_V1; }

const MenuItem& PopupMenuV1() { return POPUP_V1; }

std::span<const MenuItem> MainMenu() { return MAIN_MENU; }

const MenuItem& PopupMenu() { return POPUP; }

}  // namespace resources
