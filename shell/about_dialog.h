#pragma once
// The about box "IDD_VERSION": the title line, the credits and "CLOSE",
// which alone ends it.
#include "template_dialog.h"

namespace shell {

class AboutDialog : public TemplateDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(const resources::DialogTemplate& dialogTemplate);

 protected:
  void OnCommand(int32_t id) override;
};

// Runs the about box, owned by (and disabling) the main window.
void RunAboutDialog(const resources::DialogTemplate& dialogTemplate, QWidget* mainWindow);

}  // namespace shell
