// The movie dialog on the real window: it shows the film's pictures at the
// film's size, stays on the last one, and only its close box ends it; films
// that cannot be played are said; command 312's empty window stays.
#include "shell/movie_dialog.h"

#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

#include "frame_fixture.h"
#include "support/film_files.h"

namespace {

using shell_testing::FindWindow;
using shell_testing::FrameTest;
using shell_testing::WaitUntil;
using shell_testing::WhenShown;

// The mean colour of the rows from top to bottom (not included).
QColor MeanOfRows(const QImage& image, int top, int bottom) {
  int64_t r = 0, g = 0, b = 0, count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width(); ++x, ++count) {
      QColor c = image.pixelColor(x, y);
      r += c.red();
      g += c.green();
      b += c.blue();
    }
  return QColor(int(r / count), int(g / count), int(b / count));
}

// How far a colour is from the given one, channel by channel.
int Distance(QColor colour, int r, int g, int b) {
  return std::abs(colour.red() - r) + std::abs(colour.green() - g) + std::abs(colour.blue() - b);
}

TEST_F(FrameTest, TheFilmShowsAtItsSizeStaysOnItsLastPictureAndOnlyTheCloseBoxEndsIt) {
  bool checked = false;
  platform::video::MoviePlayback* film = nullptr;
  WhenShown<shell::MovieDialog>("IDD_COOMAND", [&](shell::MovieDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("ムービー"));
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_EQ(dialog->parentWidget(), frame.Window());
    EXPECT_EQ(dialog->size(), QSize(320, 240));
    ASSERT_NE(dialog->Video(), nullptr);
    EXPECT_EQ(dialog->Video()->geometry(), QRect(0, 0, 320, 240));
    film = frame.Host().Movie().Film();
    ASSERT_NE(film, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return film->Clock() > 1.0 && !dialog->Video()->Picture().isNull(); }));

    // A frame of the gunnery film: sky above, the sea below.
    QImage shown = dialog->grab().toImage();
    QDir().mkpath(KAELMOOR_ARTIFACTS_DIR);
    shown.save(QStringLiteral(KAELMOOR_ARTIFACTS_DIR "/movie_dialog.png"));
    QColor sky = MeanOfRows(shown, 0, 20), sea = MeanOfRows(shown, 220, 240);
    EXPECT_GT(sky.blue(), sky.red()) << sky.name().toStdString();
    EXPECT_LT(Distance(sky, 77, 128, 204), 90) << sky.name().toStdString();
    EXPECT_LT(Distance(sea, 20, 46, 77), 90) << sea.name().toStdString();

    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return film->Finished(); }, 15000));
    QTest::qWait(50);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->Video()->Picture().isNull());
    EXPECT_GT(frame.Host().MovieInputs().movieRepaintCount, 0);
    checked = true;
    dialog->close();
  });
  frame.Host().PlayMovie(6);
  EXPECT_TRUE(checked);
  EXPECT_EQ(FindWindow<shell::MovieDialog>(), nullptr);
  // Closed, the film is stopped; its graph stays until the next movie.
  ASSERT_EQ(frame.Host().Movie().Film(), film);
  EXPECT_FALSE(film->Running());
}

// The current folder is a fresh game folder for the test's while.
class EmptyGameFolder {
 public:
  EmptyGameFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::create_directories(folder_.Path() / "data");
    std::filesystem::current_path(folder_.Path());
  }
  ~EmptyGameFolder() { std::filesystem::current_path(previous_); }
  void Put(const std::string& gamePath, const std::vector<uint8_t>& bytes) { folder_.Write(gamePath, bytes); }

 private:
  video_testing::TempFolder folder_;
  std::filesystem::path previous_;
};

TEST_F(FrameTest, AFilmThatCannotBePlayedIsSaidAndBeyondTheTableTheDialogIsEmpty) {
  EmptyGameFolder folder;
  std::vector<uint8_t> film = video_testing::ReadBytes(video_testing::Film("yamato"));
  folder.Put("data/yamato.wmv", std::vector<uint8_t>(film.begin(), film.begin() + 300));  // cut short
  folder.Put("data/nelson.wmv", std::vector<uint8_t>(5000, 'x'));                         // not a film
  struct Case {
    int32_t index;
    bool said;
  };
  // 0: the opening's film is missing.
  for (Case c : {Case{0, true}, Case{2, true}, Case{6, true}, Case{7, false}}) {
    // Any message is noted and answered; the poll ends with the round.
    QString text, title;
    bool onTop = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = FindWindow<QMessageBox>("plainMessage")) {
        text = box->text();
        title = box->windowTitle();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box->button(QMessageBox::Ok)->click();
      }
    });
    answer.start();
    QSize size;
    bool hasVideo = true;
    WhenShown<shell::MovieDialog>("IDD_COOMAND", [&](shell::MovieDialog* dialog) {
      size = dialog->size();
      hasVideo = dialog->Video() != nullptr;
      dialog->close();
    });
    frame.Host().PlayMovie(c.index);
    EXPECT_FALSE(hasVideo);
    if (c.said) {
      EXPECT_EQ(text, QString::fromUtf8("未対応のフォーマットか適切なコーデックがない。")) << c.index;
      EXPECT_EQ(title, QString::fromUtf8("ロード失敗。"));
      EXPECT_TRUE(onTop);
      EXPECT_NE(size, QSize(80, 60)) << "the dialog keeps its template's size";
    } else {
      EXPECT_EQ(text, "") << c.index;
      EXPECT_EQ(size, QSize(80, 60));
    }
  }
}

TEST_F(FrameTest, CommandThreeTwelveOpensAnEmptyMovieWindowThatStays) {
  frame.Command(312);
  auto* window = FindWindow<shell::ModelessMovieDialog>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ムービー"));
  EXPECT_EQ(window->parentWidget(), frame.Window());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  window->close();
  QTest::keyClick(window, Qt::Key_Escape);
  QTest::qWait(30);
  EXPECT_TRUE(window->isVisible());
  // The game goes on under it.
  shell_testing::Activate(frame.Window());
  int before = ticks;
  ASSERT_TRUE(WaitUntil([&] { return ticks > before + 2; }));
  EXPECT_TRUE(window->isVisible());
  delete window;
}

}  // namespace
