/*
 * Keeps one OpenGL context that is current either on this window or on a hidden surface.
 * InitDevice has to succeed before MakeCurrent can; MakeCurrent chooses the surface for a frame
 * and notes it in onWindow_, which Present reads to decide whether there is anything to swap.
 */
#include "scene_window.h"

#include "window_metrics.h"

namespace shell {

namespace {

QSurfaceFormat SceneFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  format.setAlphaBufferSize(0);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  // A frame is shown as soon as it is drawn: the timer, not the display, sets the pace.
  format.setSwapInterval(0);
  return format;
}

}  // namespace

SceneWindow::SceneWindow() {
  setSurfaceType(QSurface::OpenGLSurface);
  setFormat(SceneFormat());
  setFlags(Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
  resize(CLIENT_WIDTH, CLIENT_HEIGHT);
  hidden_.setFormat(SceneFormat());
}

SceneWindow::~SceneWindow() {
  // GL objects can only be released with their context current, so the device is reset here
  // instead of being left to member destruction.
  if (device_ && context_.makeCurrent(&hidden_)) device_.reset();
  context_.doneCurrent();
}

bool SceneWindow::InitDevice(const DeviceFactory& factory) {
  hidden_.create();
  context_.setFormat(SceneFormat());
  if (!context_.create() || context_.format().version() < std::make_pair(3, 3) || !context_.makeCurrent(&hidden_))
    return false;
  onWindow_ = false;
  const qreal ratio = devicePixelRatio();
  // The target is in device pixels: at a ratio of 1.5 the 844 x 606 client area becomes 1266 x
  // 909.
  device_ = factory({static_cast<uint32_t>(context_.defaultFramebufferObject()),
                     static_cast<int32_t>(CLIENT_WIDTH * ratio), static_cast<int32_t>(CLIENT_HEIGHT * ratio),
                     [this] { Present(); }});
  return device_ != nullptr;
}

bool SceneWindow::MakeCurrent() {
  if (!device_) return false;
  onWindow_ = isExposed() && context_.makeCurrent(this);
  return onWindow_ || context_.makeCurrent(&hidden_);
}

void SceneWindow::Present() {
  if (onWindow_) context_.swapBuffers(this);
}

}  // namespace shell
