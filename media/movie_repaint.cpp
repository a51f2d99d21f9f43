/*
 * Counts dialog messages and compares the count with a rule's thresholds.
 */
#include "movie_repaint.h"

namespace media {

Repaint CountMovieMessage(int32_t& movieRepaintCount, bool isPaint, const RepaintRule& rule) {
  ++movieRepaintCount;
  if (movieRepaintCount > rule.wrapAbove) {
    movieRepaintCount = 0;
    return Repaint::Nothing;
  }
  // With thresholds 10, 50 and 3000, counts 1 to 9 repaint nothing, 10 to 49 erase, and 50 to 3000
  // repaint without erasing.
  if (isPaint || movieRepaintCount < rule.firstErase) return Repaint::Nothing;
  return movieRepaintCount < rule.firstWithoutErase ? Repaint::Erase : Repaint::WithoutErase;
}

}  // namespace media
