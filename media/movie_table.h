#pragma once
// What differs between the editions' movie dialogs, as data: the films by
// movieIndex (file names relative to the current folder, '\' between names),
// the dialog's repaint rule and whether the picture is brought to the front.
#include <cstdint>
#include <span>

namespace media {

// How the movie dialog repaints itself as messages reach it: nothing for
// the first counts, then the whole dialog with its background erased, then
// (from firstWithoutErase) without erasing. Above wrapAbove the count
// returns to 0 and that message repaints nothing.
struct RepaintRule {
  int32_t firstErase;
  int32_t firstWithoutErase;  // kNever when every repaint erases
  int32_t wrapAbove;
};

inline constexpr int32_t kNever = INT32_MAX;

struct MovieEdition {
  std::span<const char* const> files;
  RepaintRule repaint;
  bool raiseVideo;  // the picture is brought to the front and shown explicitly
};

extern const MovieEdition CAMPAIGN_MOVIES;
extern const MovieEdition FIRST_EDITION_MOVIES;

// The film of movieIndex, or nullptr for an index outside the table (the
// dialog then plays no file).
const char* MovieFile(const MovieEdition& edition, int32_t movieIndex);

}  // namespace media
