#include "movie_table.h"

namespace media {

namespace {

constexpr const char* CAMPAIGN_FILES[] = {
    "data\\hakkan2.wmv",     // 0: the opening, after the first click on the title board
    "data\\hakkan3.wmv",     // 1: carrier air strike, Japanese or rebel
    "data\\yamato.wmv",      // 2: gunnery, Japanese or rebel
    "data\\hikouzyou1.wmv",  // 3: base air strike, Japanese or rebel
    "data\\B17.wmv",         // 4: base air strike, Allied
    "data\\e_hakkan2.wmv",   // 5: carrier air strike, Allied
    "data\\nelson.wmv",      // 6: gunnery, Allied
};

constexpr const char* FIRST_EDITION_FILES[] = {
    "hakkan2.wmv",     // 0: the opening
    "ZTakeOff.wmv",    // 1: carrier air strike
    "yamato.wmv",      // 2: gunnery
    "hikouzyou1.wmv",  // 3: base air strike
};

}  // namespace

const MovieEdition CAMPAIGN_MOVIES{CAMPAIGN_FILES, {10, 50, 3000}, true};
const MovieEdition FIRST_EDITION_MOVIES{FIRST_EDITION_FILES, {30, kNever, 3000}, false};

const char* MovieFile(const MovieEdition& edition, int32_t movieIndex) {
  if (movieIndex < 0 || static_cast<size_t>(movieIndex) >= edition.files.size()) return nullptr;
  return edition.files[static_cast<size_t>(movieIndex)];
}

}  // namespace media
