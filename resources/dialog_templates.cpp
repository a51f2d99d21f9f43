/*
 * Holds the dialogs as constant tables and finds them by name and their controls by id. Each
 * template views a control array in this file through a span, so the arrays must keep static
 * storage. A caller takes a template directly or through FindDialogTemplate, then asks Control for
 * an entry; both searches are linear and give nullptr when nothing matches.
 */
#include "dialog_templates.h"

#include <array>

#include "game/cp932_literal.h"

namespace resources {

using game::operator""_sj;

namespace {

using enum ControlKind;

// Positions are relative to the dialog's client area, in the same dialog units.
constexpr ControlTemplate MESSAGE_CONTROLS[] = {
    {ID_YES, PushButton, "はい"_sj, {181, 67, 72, 29}},
};

constexpr ControlTemplate QUESTION_CONTROLS[] = {
    {ID_YES, PushButton, "はい"_sj, {47, 54, 102, 27}},
    {ID_NO, PushButton, "いいえ"_sj, {253, 55, 100, 26}},
};

// Ids have meaning only within one dialog: 1003 and 1006, ID_YES and ID_NO elsewhere, are here the
// button that settles the fleet and an arrow button. Labels share -1, so they cannot be told apart
// by id. The point amounts in the label are plain text and must be kept in step with the rules by
// hand.
constexpr ControlTemplate FLEET_CONTROLS[] = {
    {1018, Edit, "", {8, 9, 126, 14}},
    {-1, Label, "作戦参加艦船"_sj, {14, 31, 78, 8}, true},
    {1007, ListBox, "", {8, 43, 128, 229}},
    {-1, Label, "チット選択艦艇"_sj, {143, 11, 57, 8}, true},
    {1019, Edit, "", {201, 9, 114, 14}},
    {-1, Label, "支援チット1"_sj, {144, 26, 45, 8}, true},
    {1020, Edit, "", {191, 22, 88, 14}},
    {-1, Label, "支援チット2"_sj, {143, 40, 45, 8}, true},
    {1021, Edit, "", {191, 37, 87, 14}},
    {1017, PushButton, "選択艦艇チット状態"_sj, {282, 33, 96, 25}},
    {-1, Label, "待機艦船"_sj, {170, 64, 33, 8}},
    {1008, ListBox, "", {170, 82, 138, 75}},
    {1006, PushButton, "＜"_sj, {144, 78, 15, 31}},
    {1010, PushButton, "＞"_sj, {145, 123, 15, 33}},
    {-1, Label, "15ポイント増加　勝利ポイント-20"_sj, {316, 148, 64, 19}},
    {1022, PushButton, "強制徴用"_sj, {315, 170, 98, 26}},
    {-1, Label, "支援チット"_sj, {170, 189, 41, 8}, true},
    {1009, ListBox, "", {170, 205, 139, 65}},
    {1011, PushButton, "＜"_sj, {147, 199, 15, 30}},
    {1012, PushButton, "＞"_sj, {148, 235, 13, 31}},
    {1003, PushButton, "作戦参加艦艇決定"_sj, {314, 204, 102, 27}},
    {1013, PushButton, "支援チット入力完了"_sj, {315, 239, 102, 27}},
};

constexpr ControlTemplate VERSION_CONTROLS[] = {
    {-1, Label, "OstrevanVer4.00", {6, 2, 84, 8}},
    {-1, Label, "艦隊決戦シミュレーション　キャンペーン版"_sj, {6, 20, 270, 8}},
    {-1, Label, "企画・プログラム・グラフィック　Kaelmoor 制作班"_sj, {6, 40, 270, 8}},
    {-1, Label, "音楽・ムービー　Kaelmoor 制作班"_sj, {6, 52, 270, 8}},
    {ID_YES, PushButton, "CLOSE", {117, 156, 50, 14}},
};

// Same layout as the campaign's box; the version and the subtitle differ.
constexpr ControlTemplate VERSION_CONTROLS_V1[] = {
    {-1, Label, "OstrevanVer1.00", {6, 2, 84, 8}},
    {-1, Label, "艦隊決戦シミュレーション"_sj, {6, 20, 270, 8}},
    {-1, Label, "企画・プログラム・グラフィック　Kaelmoor 制作班"_sj, {6, 40, 270, 8}},
    {-1, Label, "音楽・ムービー　Kaelmoor 制作班"_sj, {6, 52, 270, 8}},
    {ID_YES, PushButton, "CLOSE", {117, 156, 50, 14}},
};

}  // namespace

// The extern declarations in the header give these const objects external linkage; without them
// they would be local to this file. The empty control list makes Control return nullptr for any id
// here.
const DialogTemplate IDD_COOMAND{"IDD_COOMAND", "ムービー"_sj, {0, 0, 212, 259}, Face::Mincho, 8, true, {}};
const DialogTemplate IDD_COOMAND1{"IDD_COOMAND1", "ムービー"_sj, {100, 100, 427, 113}, Face::Mincho, 8, true,
                                  MESSAGE_CONTROLS};
const DialogTemplate IDD_COOMAND2{"IDD_COOMAND2", "ムービー"_sj, {100, 100, 405, 96}, Face::Mincho, 8, true,
                                  QUESTION_CONTROLS};
const DialogTemplate IDD_COOMAND3{"IDD_COOMAND3", "ムービー"_sj, {50, 50, 431, 282}, Face::Mincho, 8, true,
                                  FLEET_CONTROLS};
const DialogTemplate IDD_VERSION{"IDD_VERSION", "バージョン情報"_sj, {0, 0, 289, 188}, Face::Mincho, 8, false,
                                 VERSION_CONTROLS};

// Carries the same name as IDD_VERSION, so it is left out of the search by name and must be used
// directly.
const DialogTemplate IDD_VERSION_V1{"IDD_VERSION", "バージョン情報"_sj, {0, 0, 289, 188}, Face::Mincho, 8, false,
                                    VERSION_CONTROLS_V1};

// The first match wins, so -1 gives the first unnamed label, if there is one.
const ControlTemplate* DialogTemplate::Control(int32_t id) const {
  for (const ControlTemplate& control : controls)
    if (control.id == id) return &control;
  return nullptr;
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  // Compares the text, case included. A new template must be added to this list to be found.
  for (const DialogTemplate* candidate : {&IDD_COOMAND, &IDD_COOMAND1, &IDD_COOMAND2, &IDD_COOMAND3, &IDD_VERSION})
    if (name == candidate->name) return candidate;
  return nullptr;
}

}  // namespace resources
