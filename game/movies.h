#pragma once
// The films of the movie dialog by movieIndex: the opening and one for each
// kind of strike and striker. The first edition has the first four, with
// its own carrier-strike film.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

enum Movie : int32_t {
  MOVIE_OPENING = 0,         // after the first click on the title board
  MOVIE_CARRIER_STRIKE = 1,  // an air strike from a carrier, Japanese or rebel
  MOVIE_GUNNERY = 2,         // gunnery, Japanese or rebel
  MOVIE_BASE_STRIKE = 3,     // an air strike from a base, Japanese or rebel
  MOVIE_ALLIED_BASE_STRIKE = 4,
  MOVIE_ALLIED_CARRIER_STRIKE = 5,
  MOVIE_ALLIED_GUNNERY = 6,
};

// The modal movie dialog playing movie; returns when the player closes it.
inline void PlayMovie(GameData& data, Host& host, Movie movie) {
  data.movieIndex = movie;
  host.PlayMovie(movie);
}

}  // namespace game
