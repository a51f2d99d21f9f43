#pragma once
// The native window that the scene's device draws into, embedded in the
// main window's drawing area (a window of its own with its own OpenGL
// context draws faster here than a widget that copies its picture into the
// window). It takes no input: the pointer's events fall through to the
// drawing area under it, and the keyboard stays with the main window.
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWindow>
#include <functional>
#include <memory>

#include "platform/render/gl_device.h"

namespace shell {

class SceneWindow : public QWindow {
 public:
  using DeviceFactory = std::function<std::unique_ptr<platform::render::Device>(platform::render::GlTarget)>;

  SceneWindow();
  ~SceneWindow() override;

  // Makes the context and, with it current, the device. False when there is
  // no OpenGL 3.3 core context or the factory makes no device.
  bool InitDevice(const DeviceFactory& factory);
  platform::render::Device* Device() const { return device_.get(); }

  // Makes the device's context current: on this window while it can be seen
  // (the frame's Present then shows it), else on a hidden surface where the
  // frame is drawn and thrown away. False without a device.
  bool MakeCurrent();

 private:
  void Present();

  QOpenGLContext context_;
  QOffscreenSurface hidden_;
  std::unique_ptr<platform::render::Device> device_;
  bool onWindow_ = false;
};

}  // namespace shell
