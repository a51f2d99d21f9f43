#pragma once
// A dialog built from its template: the client size, position, font, title
// and every control of the template, with the game's background picture
// painted at its top-left corner. Buttons report to OnCommand; Esc and the
// close box do nothing, so a dialog ends only through its own buttons. Enter
// presses the focused button and nothing when another control has the focus
// (no template has a default button). The
// message dialogs, the fleet dialog and the about box are made from it.
#include <QDialog>
#include <QPixmap>
#include <map>
#include <string>

#include "dialog_units.h"
#include "resources/dialog_templates.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {

// The picture "data\Back.bmp" of the current folder scaled to 630 x 575, or a
// null pixmap when it cannot be read.
QPixmap LoadBackground();

class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TemplateDialog(const resources::DialogTemplate& dialog);

  const resources::DialogTemplate& Template() const { return template_; }
  BaseUnits Units() const { return units_; }

  // The control of that id; nullptr when the template has none of that kind.
  QWidget* Control(int32_t id) const;
  QPushButton* Button(int32_t id) const;
  QLineEdit* Edit(int32_t id) const;
  QListWidget* List(int32_t id) const;

  void SetBackground(const QPixmap& picture);
  void SetTitle(std::string_view cp932);
  // Writes a CP932 text into the control (a label, an edit or a button).
  void SetControlText(int32_t id, std::string_view cp932);

  // Runs the dialog to its end and returns its result. With an owner the
  // dialog is modal and the owner is disabled meanwhile; without one every
  // other window stays usable while it runs (its nested loop still
  // dispatches their events), as a dialog without an owner window does.
  int Run(QWidget* owner);
  // Makes owner (when not null) the dialog's owner and moves the dialog to
  // the template's position in the owner's client area (else on the screen).
  void PlaceOver(QWidget* owner);

  // Esc: nothing.
  void reject() override {}

 protected:
  // A push button of the template was pressed.
  virtual void OnCommand(int32_t id) = 0;

  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const resources::DialogTemplate& template_;
  BaseUnits units_;
  std::map<int32_t, QWidget*> controls_;
  QPixmap background_;
};

}  // namespace shell
