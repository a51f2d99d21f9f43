#include "frame_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "window_metrics.h"

namespace shell {

namespace {

// The scene's clear colour, opaque dark blue.
const QColor CLEAR_COLOUR(0x00, 0x00, 0x40);

}  // namespace

FrameView::FrameView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frameView"));
  setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), CLEAR_COLOUR);
}

void FrameView::mouseMoveEvent(QMouseEvent* event) {
  if (handlers_.mouseMoved) handlers_.mouseMoved(event->position().toPoint());
}

void FrameView::mousePressEvent(QMouseEvent* event) {
  // The pointer is where the press happened: that counts as its last move.
  if (handlers_.mouseMoved) handlers_.mouseMoved(event->position().toPoint());
  if (event->button() == Qt::LeftButton && handlers_.leftPressed) handlers_.leftPressed();
  if (event->button() == Qt::RightButton && handlers_.rightPressed)
    handlers_.rightPressed(event->globalPosition().toPoint());
}

}  // namespace shell
