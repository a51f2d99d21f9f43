/*
 * Lets a test wait while Qt goes on delivering events, read a widget's text by name, bring a
 * window forward and save the screen.
 */
#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QElapsedTimer>
#include <QTest>

namespace shell_testing {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds succeeds even with a
  // timeout of 0.
  while (!condition()) {
    if (clock.elapsed() > timeoutMs) return false;
    QTest::qWait(5);
  }
  return true;
}

QString TextOf(QWidget* widget, const QString& name) {
  // A missing child and one that is neither label nor button both end at the "<no ...>" text, as
  // qobject_cast passes null through.
  auto* child = widget->findChild<QWidget*>(name);
  if (auto* label = qobject_cast<QLabel*>(child)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(child)) return button->text();
  return QStringLiteral("<no %1>").arg(name);
}

void Activate(QWidget* window) {
  (void)QTest::qWaitForWindowExposed(window);
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

void SaveScreenshot(const QString& name) {
  QDir().mkpath(KAELMOOR_ARTIFACTS_DIR);
  QApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(KAELMOOR_ARTIFACTS_DIR "/") + name);
}

}  // namespace shell_testing
