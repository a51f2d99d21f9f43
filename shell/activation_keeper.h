#pragma once
// Hands the activation back when a window of the program that held it goes
// away (a dialog or a message box closes) and leaves no window of the program
// active: to the window of the program that was active last and is still
// shown, else to the main window. A window manager usually does this; without
// one, or with one that does not, the game would never tick again, since it
// ticks only while the main window is active. Losing the activation to
// another program is left alone.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace shell {

class ActivationKeeper : public QObject {
  Q_OBJECT

 public:
  // Belongs to mainWindow and goes with it.
  explicit ActivationKeeper(QWidget* mainWindow);
  ~ActivationKeeper() override;
  ActivationKeeper(const ActivationKeeper&) = delete;
  ActivationKeeper& operator=(const ActivationKeeper&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReturnActivation();

  QPointer<QWidget> mainWindow_;
  // The program's windows in the order they were last activated.
  std::vector<QPointer<QWidget>> activated_;
};

}  // namespace shell
