#pragma once
// The dialogs of the campaign edition as their templates give them: position
// and size in dialog units (a quarter of the dialog font's average character
// width across, an eighth of its height down), the font, the title and every
// control. Texts are CP932. The shell converts the units with the metrics of
// the dialog's font (shell/dialog_units.h).
#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

enum class ControlKind { PushButton, Label, Edit, ListBox };

// The two faces the game names: its Mincho and its Gothic.
enum class Face { Mincho, Gothic };

struct DialogRect {
  int32_t x, y, width, height;
};

struct ControlTemplate {
  int32_t id;  // -1 for a label without an id
  ControlKind kind;
  const char* text;  // CP932; "" for none
  DialogRect rect;
  bool transparent = false;  // the transparent extended style of a label
};

struct DialogTemplate {
  const char* name;
  const char* title;  // CP932; the message and fleet dialogs replace it
  DialogRect rect;    // the client area, at its position
  Face face;
  int32_t pointSize;
  bool systemMenu;  // the close box
  std::span<const ControlTemplate> controls;

  const ControlTemplate* Control(int32_t id) const;
};

// Control ids shared by the templates.
inline constexpr int32_t ID_YES = 1003;  // "はい", and "CLOSE" of the about box
inline constexpr int32_t ID_NO = 1006;   // "いいえ"

extern const DialogTemplate IDD_COOMAND;   // movie, no controls
extern const DialogTemplate IDD_COOMAND1;  // message, one button
extern const DialogTemplate IDD_COOMAND2;  // question, two buttons
extern const DialogTemplate IDD_COOMAND3;  // fleet organisation
extern const DialogTemplate IDD_VERSION;   // about box
// The first edition's about box (its only dialog besides the movie dialog).
extern const DialogTemplate IDD_VERSION_V1;

// The template of that name, nullptr when there is none.
const DialogTemplate* FindDialogTemplate(std::string_view name);

}  // namespace resources
