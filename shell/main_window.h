#pragma once
// The main window "Tarbeck": caption, close box and minimise box, not
// resizable, 850 x 650 at 50, 50 as the game measures it; the menu bar
// "IDM_MENU1" over the drawing area; the right-click menu "MYMENU". It turns
// what happens to it into calls of its handlers and decides nothing itself.
// When a window of the program that held the activation closes, the
// activation comes back (shell/activation_keeper.h).
#include <QMainWindow>
#include <QMenu>
#include <functional>

#include "frame_view.h"
#include "shell_edition.h"

namespace shell {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void(int32_t id)> command;  // a menu command
    std::function<void(bool active)> activation;
    std::function<void()> escape;  // Esc released
    std::function<void()> close;   // the close box
  };

  explicit MainWindow(const ShellEdition& edition = CAMPAIGN_SHELL);
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  FrameView* View() const { return view_; }

  // Shows the right-click menu's popup at the pointer; its choice is a command.
  void ShowPopupMenu(QPoint globalPosition);
  // The popup as built for the last right click (nullptr before the first).
  QMenu* LastPopupMenu() const { return popup_; }

  // Whether the game counts the window as active: it is the active window and
  // not minimised.
  bool IsActiveForGame() const;

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenuBar();
  void OnCommand(int32_t id);
  void NoteEscapePress(const QKeyEvent* event);

  const ShellEdition& edition_;
  Handlers handlers_;
  FrameView* view_;
  QMenu* popup_ = nullptr;
  bool escapePressed_ = false;
};

}  // namespace shell
