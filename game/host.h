#pragma once
// What the rules ask of the presentation. The program's shell implements it
// over its window, dialogs, scene and music; tests implement it with a
// scripted host. Every text is CP932 bytes, NUL-terminated.
#include <cstdint>

namespace game {

enum class MessageButtons { Ok, YesNo };

// Whether a message dialog is owned by the main window (and so disables it).
enum class MessageOwner { None, MainWindow };

// The boards that replace the title board: the play board and the four endings.
enum class Board { Map, MajorVictory, MinorVictory, Defeat, Peace };

// The board's name in the logs of the headless hosts.
inline constexpr const char* BoardName(Board board) {
  switch (board) {
    case Board::Map: return "map";
    case Board::MajorVictory: return "major-victory";
    case Board::MinorVictory: return "minor-victory";
    case Board::Defeat: return "defeat";
    case Board::Peace: return "peace";
  }
  return "?";
}

// What the message dialog answers: a Yes/No dialog ANSWER_YES or ANSWER_NO,
// an OK dialog ANSWER_YES.
inline constexpr int32_t ANSWER_NO = 0;
inline constexpr int32_t ANSWER_YES = 1;

class Host {
 public:
  virtual ~Host() = default;

  // The modal message dialog and its answer.
  virtual int32_t ShowMessage(const char* text, const char* caption, MessageButtons buttons,
                              MessageOwner owner) = 0;
  // The modal fleet organisation dialog of the turn start.
  virtual void ShowFleetDialog(const char* text, const char* caption) = 0;
  // The modal movie dialog playing movie movieIndex; returns when it is closed.
  virtual void PlayMovie(int32_t movieIndex) = 0;

  // The background music player: initialise it, load and download "data\rbutai.mid".
  virtual void InitMusic() = 0;
  virtual bool IsMusicPlaying() = 0;
  virtual void PlayMusic() = 0;
  // The new game's own looping copy of "rbutai.mid"; silent when it cannot be set up.
  virtual void StartLoopingMusic() = 0;

  // Effects at the unit's placed model.
  virtual void AddSmoke(int32_t unitIndex, int32_t frame, float scale, int32_t pitchRange,
                        int32_t rollRange, bool drift) = 0;
  virtual void AddWaterColumn(int32_t unitIndex, float scale) = 0;

  virtual void ShowBoard(Board board) = 0;
  // Rebuilds the per-frame model records of the range markers, then of the units.
  virtual void RebuildPlacedModels() = 0;
};

}  // namespace game
