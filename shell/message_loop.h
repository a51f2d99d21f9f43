#pragma once
// The program's message loop: it handles whatever is waiting and sleeps
// 16 ms whenever nothing is, until the game asks to quit.
namespace shell {

class GameFrame;

void RunMessageLoop(GameFrame& frame);

}  // namespace shell
