/*
 * Shows a scene message as a modal Qt box and returns only once the player has dismissed it,
 * because exec runs its own event loop.
 */
#include "scene_message_box.h"

#include <QMessageBox>

#include "game_text.h"

namespace shell {

void SceneMessageBox::ShowMessage(std::string_view caption, std::string_view text, scene::MessageIcon icon) {
  QMessageBox box(icon == scene::MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  FromGameText(caption), FromGameText(text), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("sceneMessage"));
  box.exec();
}

}  // namespace shell
