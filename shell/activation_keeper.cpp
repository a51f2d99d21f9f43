/*
 * Watches the whole application's events to keep its windows in order of activation, the latest at
 * the end. When a window loses the activation while hidden, a queued ReturnActivation picks the
 * latest one that is visible and not minimized. The filter returns false throughout, so the events
 * still reach their receivers.
 */
#include "activation_keeper.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace shell {

namespace {

bool CanTakeActivation(const QWidget* window) {
  return window != nullptr && window->isVisible() && !window->isMinimized();
}

}  // namespace

ActivationKeeper::ActivationKeeper(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {
  qApp->installEventFilter(this);
}

ActivationKeeper::~ActivationKeeper() { qApp->removeEventFilter(this); }

bool ActivationKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::WindowActivate) {
    // Taking the window out before appending it keeps it in the list once; entries of destroyed
    // windows, now null, go too.
    std::erase_if(activated_, [window](const QPointer<QWidget>& seen) { return seen == window || seen.isNull(); });
    activated_.emplace_back(window);
  } else if (event->type() == QEvent::WindowDeactivate && window->isHidden()) {
    // A window that is being hidden loses the activation with its hiding
    // already under way; one that loses it to another program is still shown.
    QMetaObject::invokeMethod(this, &ActivationKeeper::ReturnActivation, Qt::QueuedConnection);
  }
  return false;
}

void ActivationKeeper::ReturnActivation() {
  // By the time the queued call runs, another window may have become active, and it keeps the
  // activation.
  if (QApplication::activeWindow() != nullptr) return;
  auto last = std::find_if(activated_.rbegin(), activated_.rend(),
                           [](const QPointer<QWidget>& window) { return CanTakeActivation(window); });
  QWidget* next = last != activated_.rend() ? last->data() : mainWindow_.data();
  if (CanTakeActivation(next)) next->activateWindow();
}

}  // namespace shell
