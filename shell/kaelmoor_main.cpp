// kaelmoor, the first edition.
#include <QApplication>

#include "first_edition/game_tick_v1.h"
#include "game_frame.h"
#include "heap_tuning.h"
#include "message_loop.h"

int main(int argc, char** argv) {
  // Comes before QApplication so that the allocator limits already hold for what Qt allocates.
  shell::KeepFreedHeap();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ostrevan"));
  shell::GameFrame frame(
      [](game::GameData& data, game::Host& host) {
        first_edition::RunGameTickV1(data, host);
        // The tick's callback reports 0 every time.
        return 0;
      },
      platform::render::CreateGlDevice, shell::FIRST_EDITION_SHELL);
  if (frame.Start()) shell::RunMessageLoop(frame);
  // Runs even when Start has failed and the loop was skipped.
  frame.Shutdown();
  return 0;
}
