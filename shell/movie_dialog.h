#pragma once
// The movie dialogs on the template "IDD_COOMAND" (titled "ムービー", no
// controls).
//
// MovieDialog is the dialog of `MovieDialogProc`: as it opens, the active
// movie player opens the movie of movieIndex in it (sizing it to the film,
// or to 80 x 60 when there is no picture) and runs it. It stays on the last
// picture when the film ends and closes only by its close box, which stops
// the film; Esc does nothing. Every event that reaches it counts in
// `movieRepaintCount` and repaints it by the edition's rule.
//
// ModelessMovieDialog is the window of `ModelessMovieDialogProc` (command
// 312): the same template, empty, and nothing closes it.
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "media/movie_player.h"
#include "media/movie_repaint.h"
#include "template_dialog.h"

namespace shell {

// The child window that shows a film's picture due now.
class MovieVideo : public QWidget {
  Q_OBJECT

 public:
  MovieVideo(QWidget* parent, platform::video::MoviePlayback& film);

  // The picture shown (null before the first).
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Poll();

  platform::video::MoviePlayback& film_;
  QImage picture_;
  uint64_t serial_ = 0;
  QTimer poll_;
};

class MovieDialog : public TemplateDialog, public media::MovieOwner {
  Q_OBJECT

 public:
  MovieDialog(media::MovieDialogInputs& inputs, const media::RepaintRule& repaint);
  ~MovieDialog() override;

  // The dialog's opening: the active player opens movieIndex here and runs it.
  void Init(int32_t movieIndex);

  void AttachVideo(platform::video::MoviePlayback& film, int32_t width, int32_t height, bool raise) override;
  void DetachVideo() override;
  void ResizeClient(int32_t width, int32_t height) override;

  // The picture's child window, nullptr when no film is shown.
  MovieVideo* Video() const { return video_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void OnCommand(int32_t) override {}

 private:
  media::MovieDialogInputs& inputs_;
  const media::RepaintRule& repaint_;
  bool eraseOnPaint_ = true;
  MovieVideo* video_ = nullptr;
};

// Runs the movie dialog for movieIndex, owned by (and disabling) the main
// window, until the player closes it.
void RunMovieDialog(QWidget* mainWindow, media::MovieDialogInputs& inputs, const media::RepaintRule& repaint,
                    int32_t movieIndex);

class ModelessMovieDialog : public TemplateDialog {
  Q_OBJECT

 public:
  ModelessMovieDialog();

 protected:
  // The procedure ends the window on control 229, which the template does not have.
  void OnCommand(int32_t) override {}
};

// The movie player's load failure: the system's plain message box, without
// an owner window and kept above every other window.
void ShowMovieLoadFailure(const char* text, const char* caption);

// Command 312: opens an empty movie window owned by the main window and shows it.
ModelessMovieDialog* OpenModelessMovieDialog(QWidget* mainWindow);

}  // namespace shell
