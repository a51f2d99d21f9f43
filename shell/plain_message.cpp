/*
 * Shows a message box with CP932 text and caption and waits until it is closed. Both public
 * functions go through Show and differ only in whether the box stays on top.
 */
#include "plain_message.h"

#include <QMessageBox>

#include "game_text.h"

namespace shell {

namespace {

void Show(const char* text, const char* caption, bool topmost) {
  QMessageBox box(QMessageBox::NoIcon, FromGameText(caption), FromGameText(text), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("plainMessage"));
  if (topmost) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace

void ShowPlainMessage(const char* text, const char* caption) { Show(text, caption, false); }

void ShowTopmostPlainMessage(const char* text, const char* caption) { Show(text, caption, true); }

}  // namespace shell
