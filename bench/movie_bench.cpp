// The films' figures: opening one (reading the file, the container and the
// codecs) and decoding a whole film, picture and sound, as the dialog's
// player does ahead of the clock.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/video/movie_decoder.h"

namespace {

std::string FilmPath(const char* name) { return std::string(KAELMOOR_FILMS_DIR) + "/" + name + ".wmv"; }

void BM_OpenFilm(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::video::OpenMovieFile(FilmPath("hakkan2")));
}
BENCHMARK(BM_OpenFilm)->Unit(benchmark::kMillisecond);

// Per film; the counter is seconds of film decoded per second.
void BM_DecodeWholeFilm(benchmark::State& state) {
  double filmSeconds = 0;
  for (auto _ : state) {
    auto decoder = platform::video::OpenMovieFile(FilmPath("hakkan2"));
    platform::video::Picture picture;
    while (decoder->NextPicture(picture)) filmSeconds = picture.seconds;
    std::vector<float> sound;
    while (decoder->NextSound(sound)) {
    }
    benchmark::DoNotOptimize(sound.data());
  }
  state.counters["film_seconds_per_second"] =
      benchmark::Counter(filmSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeWholeFilm)->Unit(benchmark::kMillisecond);

}  // namespace
