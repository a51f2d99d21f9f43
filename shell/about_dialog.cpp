#include "about_dialog.h"

namespace shell {

AboutDialog::AboutDialog() : TemplateDialog(resources::IDD_VERSION) {}

void AboutDialog::OnCommand(int32_t id) {
  if (id == resources::ID_YES) done(1);
}

void RunAboutDialog(QWidget* mainWindow) {
  AboutDialog dialog;
  dialog.Run(mainWindow);
}

}  // namespace shell
