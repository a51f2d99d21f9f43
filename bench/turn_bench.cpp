// The program's memory over a whole turn: the real start-up in the game
// folder, then the title clicked and a turn played through a battle to the
// player's first choice of the next turn (the seeded player of the window
// tests, every message, dialog and film answered), with the music playing
// from the first click on its synthesiser with the sound font. Run under the
// virtual X server: xvfb-run -a -s "-screen 0 1280x1024x24" kaelmoor_turn_bench
// (--edition kaelmoor for the first edition).
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "process_memory.h"
#include "shell/heap_tuning.h"
#include "turn_player.h"

namespace {

void PrintMemory(const char* when) {
  std::printf("%s: resident %.0f MB (VmRSS), peak %.0f MB (VmHWM)\n", when, bench::StatusMb("VmRSS"),
              bench::StatusMb("VmHWM"));
}

}  // namespace

int main(int argc, char** argv) {
  const shell_testing::PlayedEdition* edition = &shell_testing::CAMPAIGN_PLAY;
  const char* folder = KAELMOOR4_FOLDER;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--edition") == 0 && i + 1 < argc && std::strcmp(argv[++i], "kaelmoor") == 0) {
      edition = &shell_testing::FIRST_EDITION_PLAY;
      folder = KAELMOOR_FIRST_EDITION_FOLDER;
    }
  shell::KeepFreedHeap();  // as the program does
  std::filesystem::current_path(folder);
  QApplication application(argc, argv);

  shell_testing::PlayedProgram program(*edition);
  if (!program.Start()) return 1;
  std::printf("%s\n", edition->name);
  PrintMemory("after the start-up");
  QElapsedTimer clock;
  clock.start();
  if (const std::string failed = program.PlayTurnWithABattle(); !failed.empty()) {
    std::fprintf(stderr, "waited in vain for %s\n", failed.c_str());
    return 1;
  }
  std::printf("a turn with a battle played in %.0f s, %d messages, dialogs and films answered, the music %s\n",
              static_cast<double>(clock.elapsed()) / 1e3, program.Answered(),
              program.frame.Music().IsBackgroundPlaying() ? "playing" : "silent");
  PrintMemory("after the turn");
  program.frame.Shutdown();
  return 0;
}
