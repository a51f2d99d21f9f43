#pragma once
// The drawing area of the main window: the client area of the game's window,
// fixed at its size, covered by the scene window that the device draws into.
// Each frame runs the frame's drawing on the device (until the scene draws,
// a clear to the scene's dark blue). It reports the mouse to the main window
// as a point of the drawing area; the frame turns it into the game's window
// coordinates.
#include <QPoint>
#include <QWidget>
#include <functional>

#include "platform/render/device.h"
#include "scene_window.h"

namespace shell {

class FrameView : public QWidget {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void(QPoint client)> mouseMoved;  // a point of the drawing area
    std::function<void()> leftPressed;
    std::function<void(QPoint globalPosition)> rightPressed;
  };
  using FrameDrawing = std::function<void(platform::render::Device& device)>;

  explicit FrameView(QWidget* parent = nullptr);
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Makes the device for the scene window (false: there is no OpenGL 3.3
  // core context). Its context stays current for loading what the scene draws.
  bool InitDevice(const SceneWindow::DeviceFactory& factory);
  // The device, with its context current; nullptr before InitDevice or when it failed.
  platform::render::Device* Device();
  // What a frame draws, from the clear to Present.
  void SetFrameDrawing(FrameDrawing drawing) { drawing_ = std::move(drawing); }

  // Draws one frame: shown when the window can be seen, drawn anyway.
  void RenderFrame();
  int FramesDrawn() const { return framesDrawn_; }
  // The native window that shows the frames.
  const SceneWindow& Scene() const { return *scene_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Handlers handlers_;
  SceneWindow* scene_;  // owned by its container, a child of this view
  FrameDrawing drawing_;
  int framesDrawn_ = 0;
};

}  // namespace shell
