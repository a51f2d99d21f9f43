/*
 * Shows a film inside a template dialog. Init has the active player open and run the movie with
 * the dialog as its owner; through AttachVideo, ResizeClient and DetachVideo the dialog is given
 * its picture window and size. MovieVideo then polls the film on a timer and paints the latest
 * picture, while MovieDialog counts its own events and repaints its background by the rule it was
 * handed.
 */
#include "movie_dialog.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>

#include "game_text.h"

namespace shell {

namespace {

constexpr int POLL_MS = 10;

}  // namespace

MovieVideo::MovieVideo(QWidget* parent, platform::video::MoviePlayback& film) : QWidget(parent), film_(film) {
  setObjectName(QStringLiteral("movieVideo"));
  // paintEvent covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  poll_.setInterval(POLL_MS);
  connect(&poll_, &QTimer::timeout, this, &MovieVideo::Poll);
  poll_.start();
  // Takes a picture that is already there without waiting for the first timeout.
  Poll();
}

void MovieVideo::Poll() {
  uint64_t serial = 0;
  const platform::image::Image* image = film_.CurrentPicture(&serial);
  // The same serial means that the picture is already held, so it is neither converted nor painted
  // again.
  if (image == nullptr || serial == serial_) return;
  serial_ = serial;
  // This QImage only wraps the film's pixels; the conversion to another format gives picture_
  // memory of its own, which stays valid when the film moves on.
  picture_ = QImage(image->rgba.data(), image->width, image->height, 4 * image->width, QImage::Format_RGBA8888)
                 .convertToFormat(QImage::Format_RGB32);
  update();
}

void MovieVideo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) painter.fillRect(rect(), Qt::black);
  else painter.drawImage(rect(), picture_);
}

MovieDialog::MovieDialog(media::MovieDialogInputs& inputs, const media::RepaintRule& repaint)
    : TemplateDialog(resources::IDD_COOMAND), inputs_(inputs), repaint_(repaint) {}

MovieDialog::~MovieDialog() {
  // Keeps the player from holding a pointer to a destroyed owner.
  if (inputs_.activeMoviePlayer != nullptr) inputs_.activeMoviePlayer->ForgetOwner(this);
}

// activeMoviePlayer must be set before this call, as QtHost::PlayMovie does.
void MovieDialog::Init(int32_t movieIndex) {
  // The name is not read; the original passed the opening's file name.
  inputs_.activeMoviePlayer->Open("hakkan2.wmv", this, movieIndex);
  inputs_.activeMoviePlayer->Run();
}

void MovieDialog::AttachVideo(platform::video::MoviePlayback& film, int32_t width, int32_t height, bool raise) {
  // Deletes the earlier child first, so the dialog has one picture window at most.
  DetachVideo();
  video_ = new MovieVideo(this, film);
  video_->setGeometry(0, 0, width, height);
  if (raise) video_->raise();
  video_->show();
}

void MovieDialog::DetachVideo() {
  delete video_;
  video_ = nullptr;
}

void MovieDialog::ResizeClient(int32_t width, int32_t height) { resize(width, height); }

bool MovieDialog::event(QEvent* event) {
  // The paint machinery's own requests are not messages of the dialog.
  if (event->type() != QEvent::UpdateRequest && event->type() != QEvent::UpdateLater) {
    media::Repaint repaint =
        media::CountMovieMessage(inputs_.movieRepaintCount, event->type() == QEvent::Paint, repaint_);
    if (repaint != media::Repaint::Nothing) {
      // The choice is kept for the paint event that update() brings about later.
      eraseOnPaint_ = repaint == media::Repaint::Erase;
      // The UpdateRequest this may post is left out by the test above, so it does not count as a
      // message itself.
      update();
    }
  }
  return TemplateDialog::event(event);
}

void MovieDialog::paintEvent(QPaintEvent* event) {
  // Without an erase nothing is drawn here, and the background is not painted again.
  if (eraseOnPaint_) TemplateDialog::paintEvent(event);
}

void MovieDialog::closeEvent(QCloseEvent* event) {
  if (inputs_.activeMoviePlayer != nullptr) inputs_.activeMoviePlayer->Stop();
  done(1);
  event->accept();
}

void RunMovieDialog(QWidget* mainWindow, media::MovieDialogInputs& inputs, const media::RepaintRule& repaint,
                    int32_t movieIndex) {
  MovieDialog dialog(inputs, repaint);
  dialog.Init(movieIndex);
  dialog.Run(mainWindow);
}

void ShowMovieLoadFailure(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::NoIcon, FromGameText(caption), FromGameText(text), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("plainMessage"));
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

ModelessMovieDialog::ModelessMovieDialog() : TemplateDialog(resources::IDD_COOMAND) {
  setObjectName(QStringLiteral("IDD_COOMAND_modeless"));
}

ModelessMovieDialog* OpenModelessMovieDialog(QWidget* mainWindow) {
  // Lives on the heap because the window stays open after this function returns.
  auto* dialog = new ModelessMovieDialog;
  dialog->PlaceOver(mainWindow);
  dialog->show();
  return dialog;
}

}  // namespace shell
