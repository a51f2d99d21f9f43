#pragma once
// The message boxes the scene's start-up shows (a missing model, a missing
// texture of a model, a font that cannot be made): an OK button, no owner
// window. The program shows them as the system's message boxes; tests keep them.
#include <string_view>

namespace scene {

enum class MessageIcon { None, Error };

class SceneMessages {
 public:
  virtual ~SceneMessages() = default;
  // caption and text are CP932.
  virtual void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
};

}  // namespace scene
