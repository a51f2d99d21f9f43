/*
 * Pumps Qt's events by hand, testing the quit request between rounds.
 */
#include "message_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include "game_frame.h"

namespace shell {

void RunMessageLoop(GameFrame& frame) {
  QEventLoop loop;
  while (!frame.QuitRequested()) {
    bool handled = loop.processEvents(QEventLoop::AllEvents);
    // processEvents alone leaves objects given to deleteLater waiting, so they are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!handled) QThread::msleep(16);
  }
}

}  // namespace shell
