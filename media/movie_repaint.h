#pragma once
// The movie dialog's message counter `movieRepaintCount` and what each
// message makes the dialog repaint.
#include <cstdint>

#include "movie_table.h"

namespace media {

enum class Repaint { Nothing, Erase, WithoutErase };

// Counts one message of the dialog and says what it repaints; a paint
// message counts but repaints nothing.
Repaint CountMovieMessage(int32_t& movieRepaintCount, bool isPaint, const RepaintRule& rule);

}  // namespace media
