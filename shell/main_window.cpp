#include "main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "activation_keeper.h"
#include "game_text.h"
#include "resources/menus.h"
#include "window_metrics.h"

namespace shell {

namespace {

// Adds the items of a menu resource to menu; each command action carries its id.
void AddItems(QMenu* menu, std::span<const resources::MenuItem> items,
              const std::function<void(int32_t)>& onCommand) {
  for (const resources::MenuItem& item : items) {
    if (item.text == nullptr) {
      menu->addSeparator();
    } else if (!item.submenu.empty()) {
      AddItems(menu->addMenu(FromGameText(item.text)), item.submenu, onCommand);
    } else {
      QAction* action = menu->addAction(FromGameText(item.text));
      action->setData(item.id);
      int32_t id = item.id;
      QObject::connect(action, &QAction::triggered, menu, [onCommand, id] { onCommand(id); });
    }
  }
}

}  // namespace

MainWindow::MainWindow(const ShellEdition& edition) : edition_(edition) {
  setObjectName(QString::fromLatin1(edition.windowClass));
  setWindowTitle(QString::fromLatin1(edition.windowClass));
  if (edition.icon != nullptr) setWindowIcon(QIcon(QString::fromLatin1(edition.icon)));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  view_ = new FrameView(this);
  setCentralWidget(view_);
  BuildMenuBar();
  setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT + menuBar()->sizeHint().height());
  move(WINDOW_X, WINDOW_Y);
  new ActivationKeeper(this);
}

void MainWindow::BuildMenuBar() {
  menuBar()->setObjectName(QStringLiteral("IDM_MENU1"));
  menuBar()->installEventFilter(this);
  for (const resources::MenuItem& top : edition_.mainMenu()) {
    QMenu* menu = menuBar()->addMenu(FromGameText(top.text));
    AddItems(menu, top.submenu, [this](int32_t id) { OnCommand(id); });
  }
}

void MainWindow::ShowPopupMenu(QPoint globalPosition) {
  delete popup_;
  const resources::MenuItem& popup = edition_.popupMenu();
  popup_ = new QMenu(FromGameText(popup.text), this);
  popup_->setObjectName(QStringLiteral("MYMENU"));
  AddItems(popup_, popup.submenu, [this](int32_t id) { OnCommand(id); });
  popup_->popup(globalPosition);
}

void MainWindow::OnCommand(int32_t id) {
  if (handlers_.command) handlers_.command(id);
}

bool MainWindow::IsActiveForGame() const { return isActiveWindow() && !isMinimized(); }

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if ((event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) &&
      handlers_.activation)
    handlers_.activation(IsActiveForGame());
}

void MainWindow::NoteEscapePress(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) escapePressed_ = true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  NoteEscapePress(event);
  QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // After a menu was closed with Esc the menu bar keeps the keyboard and
  // takes the next Esc itself (to leave its highlight): that press, too, was
  // made in this window, and its release asks.
  if (watched == menuBar() && event->type() == QEvent::KeyPress) NoteEscapePress(static_cast<QKeyEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  // Only a release whose press came here: the Esc that closes another window
  // must not ask again when its release reaches this one.
  if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && escapePressed_) {
    escapePressed_ = false;
    if (handlers_.escape) handlers_.escape();
    return;
  }
  QMainWindow::keyReleaseEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The game decides when the window goes (never inside a tick).
  event->ignore();
  if (handlers_.close) handlers_.close();
}

}  // namespace shell
