/*
 * Hosts the native scene window inside a fixed-size widget and draws it on request. InitDevice has
 * to succeed before RenderFrame does anything; each frame then passes the current device to the
 * stored drawing function. Mouse events are taken by the widget itself and handed to whichever
 * handlers are set.
 */
#include "frame_view.h"

#include <QMouseEvent>

#include "window_metrics.h"

namespace shell {

namespace {

// The scene's clear colour, opaque dark blue.
constexpr uint32_t CLEAR_COLOUR = 0xFF000040;

// The default drawing, used until SetFrameDrawing replaces it.
void ClearFrame(platform::render::Device& device) {
  device.Clear(CLEAR_COLOUR, 1.0f);
  if (device.BeginScene()) device.EndScene();
  device.Present();
}

}  // namespace

FrameView::FrameView(QWidget* parent) : QWidget(parent), scene_(new SceneWindow), drawing_(ClearFrame) {
  setObjectName(QStringLiteral("frameView"));
  setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT);
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  QWidget* container = QWidget::createWindowContainer(scene_, this);
  container->setObjectName(QStringLiteral("sceneContainer"));
  container->setFocusPolicy(Qt::NoFocus);
  // Lets mouse events pass through the container, which covers the whole view, to the handlers
  // below.
  container->setAttribute(Qt::WA_TransparentForMouseEvents);
  container->setGeometry(0, 0, CLIENT_WIDTH, CLIENT_HEIGHT);
}

bool FrameView::InitDevice(const SceneWindow::DeviceFactory& factory) { return scene_->InitDevice(factory); }

platform::render::Device* FrameView::Device() { return scene_->MakeCurrent() ? scene_->Device() : nullptr; }

void FrameView::RenderFrame() {
  platform::render::Device* device = Device();
  // A frame without a usable device is skipped and not counted.
  if (device == nullptr) return;
  drawing_(*device);
  ++framesDrawn_;
}

void FrameView::mouseMoveEvent(QMouseEvent* event) {
  if (handlers_.mouseMoved) handlers_.mouseMoved(event->position().toPoint());
}

void FrameView::mousePressEvent(QMouseEvent* event) {
  // The pointer is where the press happened: that counts as its last move.
  if (handlers_.mouseMoved) handlers_.mouseMoved(event->position().toPoint());
  if (event->button() == Qt::LeftButton && handlers_.leftPressed) handlers_.leftPressed();
  // The right button passes on the global position, as a popup menu is placed in screen
  // coordinates.
  if (event->button() == Qt::RightButton && handlers_.rightPressed)
    handlers_.rightPressed(event->globalPosition().toPoint());
}

}  // namespace shell
