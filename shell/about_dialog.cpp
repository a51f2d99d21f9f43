/*
 * Shows the about box and ends it with result 1 on ID_YES; OnCommand ignores other ids.
 */
#include "about_dialog.h"

namespace shell {

AboutDialog::AboutDialog(const resources::DialogTemplate& dialogTemplate) : TemplateDialog(dialogTemplate) {}

void AboutDialog::OnCommand(int32_t id) {
  if (id == resources::ID_YES) done(1);
}

void RunAboutDialog(const resources::DialogTemplate& dialogTemplate, QWidget* mainWindow) {
  AboutDialog dialog(dialogTemplate);
  dialog.Run(mainWindow);
}

}  // namespace shell
