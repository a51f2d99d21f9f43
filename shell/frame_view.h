#pragma once
// The drawing area of the main window: the client area of the game's window,
// fixed at its size. Until the scene draws into it, a frame clears it to the
// scene's clear colour. It reports the mouse to the main window as a point of
// the drawing area; the frame turns it into the game's window coordinates.
#include <QPoint>
#include <QWidget>
#include <functional>

namespace shell {

class FrameView : public QWidget {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void(QPoint client)> mouseMoved;  // a point of the drawing area
    std::function<void()> leftPressed;
    std::function<void(QPoint globalPosition)> rightPressed;
  };

  explicit FrameView(QWidget* parent = nullptr);
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Draws one frame.
  void RenderFrame() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Handlers handlers_;
};

}  // namespace shell
