#pragma once
// Helpers of the window tests: waiting on the event loop, finding the windows
// that the program opened, and acting inside the nested loop of a dialog.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace shell_testing {

// Runs the event loop until condition holds (true) or timeoutMs passes (false).
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// The visible top-level window of type T (and that object name, when given).
template <class T>
T* FindWindow(const QString& objectName = {}) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* found = qobject_cast<T*>(widget);
    if (found != nullptr && found->isVisible() && (objectName.isEmpty() || found->objectName() == objectName))
      return found;
  }
  return nullptr;
}

// Once a visible top-level window of type T with that name shows up, runs
// action on it from the event loop (which may be a dialog's nested loop).
template <class T>
void WhenShown(const QString& objectName, std::function<void(T*)> action) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, objectName, action] {
    if (T* window = FindWindow<T>(objectName)) {
      poll->stop();
      poll->deleteLater();
      action(window);
    }
  });
  poll->start();
}

// The label or button of widget whose object name is name: its text.
QString TextOf(QWidget* widget, const QString& name);

// Makes window the active window, as a window manager would on a click; a
// window just shown is first waited for until it is on the screen (else its
// activation would wait for that and could come after some later one).
void Activate(QWidget* window);

// The screen as it is, kept as name among the build's artifacts.
void SaveScreenshot(const QString& name);

}  // namespace shell_testing
