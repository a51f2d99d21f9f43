#pragma once
// The system's plain message box (not the game's message dialog): no owner
// window, an OK button only; CP932 texts. The save slots, the scenario
// editor and the movie player's load failure tell what happened in it.
namespace shell {

void ShowPlainMessage(const char* text, const char* caption);
// The same box kept above every other window.
void ShowTopmostPlainMessage(const char* text, const char* caption);

}  // namespace shell
