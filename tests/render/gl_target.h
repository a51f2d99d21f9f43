#pragma once
// An offscreen OpenGL 3.3 core context with a framebuffer of the given size
// (colour without alpha, as a window's, and depth), and the device on it.
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "platform/render/gl_device.h"

namespace render_testing {

class OffscreenGl {
 public:
  OffscreenGl(int width, int height) {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    surface_.setFormat(format);
    surface_.create();
    context_.setFormat(format);
    if (!context_.create() || !context_.makeCurrent(&surface_)) return;
    framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(
        width, height, QOpenGLFramebufferObject::CombinedDepthStencil, GL_TEXTURE_2D, GL_RGB8);
    device_ = platform::render::CreateGlDevice({framebuffer_->handle(), width, height, {}});
  }
  ~OffscreenGl() {
    device_.reset();
    framebuffer_.reset();
    context_.doneCurrent();
  }

  // nullptr when no OpenGL 3.3 core context could be made.
  platform::render::Device* Device() const { return device_.get(); }
  // The picture drawn so far, top row first.
  QImage Picture() const { return framebuffer_->toImage(); }

 private:
  QOffscreenSurface surface_;
  QOpenGLContext context_;
  std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
  std::unique_ptr<platform::render::Device> device_;
};

}  // namespace render_testing
