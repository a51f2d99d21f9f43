// kaelmoor4, the campaign edition.
#include <QApplication>

#include "game/game_tick.h"
#include "game_frame.h"
#include "heap_tuning.h"
#include "message_loop.h"

int main(int argc, char** argv) {
  // The limits have to be in place before Qt begins to allocate.
  shell::KeepFreedHeap();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarbeck"));
  shell::GameFrame frame(game::RunGameTick);
  // A failed Start skips the loop, but Shutdown still follows.
  if (frame.Start()) shell::RunMessageLoop(frame);
  frame.Shutdown();
  return 0;
}
