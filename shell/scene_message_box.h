#pragma once
// The scene's start-up messages as the system's message boxes: no owner
// window, an OK button, the error icon where the scene asks for it.
#include "scene/scene_messages.h"

namespace shell {

class SceneMessageBox : public scene::SceneMessages {
 public:
  void ShowMessage(std::string_view caption, std::string_view text, scene::MessageIcon icon) override;
};

}  // namespace shell
