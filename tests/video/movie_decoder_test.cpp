// The game's films decode headless, to the end, with picture and sound, the
// same on every run; what is not a film is refused and damage ends a film
// early, never in a crash or a hang.
#include "platform/video/movie_decoder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/sound_output.h"
#include "support/film_files.h"
#include "tools/films/film_damage.h"

namespace {

using platform::video::MovieDecoder;
using platform::video::OpenMovieFile;
using platform::video::Picture;
using video_testing::Film;
using video_testing::ReadBytes;
using video_testing::TempFolder;
using video_testing::TinyFilm;

struct Decoded {
  int pictures = 0;
  // Below zero, so that a first picture at 0 seconds still counts as rising.
  double lastSeconds = -1;
  bool timesRise = true;
  size_t soundFrames = 0;
  double soundPower = 0;
  uint64_t hash = 1469598103934665603u;  // of every picture and sample
};

// Folds in one byte at a time, xor before multiply, so the order of the bytes counts as well as
// their values; unsigned overflow just wraps.
void Mix(uint64_t& hash, const void* data, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211u;
}

// Drains the decoder, all pictures before any sound. The hash takes in each picture as it comes
// and the whole sound at the end, so two decodes can be compared without keeping their pictures.
Decoded DecodeAll(MovieDecoder& decoder) {
  Decoded result;
  Picture picture;
  while (decoder.NextPicture(picture)) {
    ++result.pictures;
    // One repeated or earlier time clears the flag for the rest of the film.
    result.timesRise = result.timesRise && picture.seconds > result.lastSeconds;
    result.lastSeconds = picture.seconds;
    Mix(result.hash, picture.image.rgba.data(), picture.image.rgba.size());
  }
  std::vector<float> sound;
  // The body is empty because NextSound adds to the vector; the counts below need the whole film's
  // samples in it.
  while (decoder.NextSound(sound)) {
  }
  // Two samples, one for each channel, make one frame.
  result.soundFrames = sound.size() / 2;
  for (float sample : sound) result.soundPower += static_cast<double>(sample) * sample;
  // Mean square of the samples; the floor of 1 keeps a film without sound at 0 instead of dividing
  // by zero.
  result.soundPower /= std::max<size_t>(sound.size(), 1);
  Mix(result.hash, sound.data(), sound.size() * sizeof(float));
  return result;
}

struct FilmCase {
  const char* name;
  double seconds;
};

class GameFilm : public testing::TestWithParam<FilmCase> {};

TEST_P(GameFilm, OpensAtItsSizeAndDecodesToTheEndWithSound) {
  auto decoder = OpenMovieFile(Film(GetParam().name));
  ASSERT_NE(decoder, nullptr);
  EXPECT_TRUE(decoder->Info().hasVideo);
  EXPECT_TRUE(decoder->Info().hasSound);
  EXPECT_EQ(decoder->Info().width, 320);
  EXPECT_EQ(decoder->Info().height, 240);

  Decoded decoded = DecodeAll(*decoder);
  double seconds = GetParam().seconds;
  // At 15 pictures a second, 5 seconds give 75 pictures and 4 give 60.
  EXPECT_EQ(decoded.pictures, static_cast<int>(seconds * 15));
  EXPECT_TRUE(decoded.timesRise);
  // The last picture starts one picture's length before the end: 4 - 1/15 is about 3.93 seconds.
  EXPECT_NEAR(decoded.lastSeconds, seconds - 1.0 / 15, 0.1);
  EXPECT_NEAR(static_cast<double>(decoded.soundFrames) / platform::audio::kSampleRate, seconds, 0.2);
  // The root of the mean square measures loudness, so a track of zeros fails even when its length
  // is right.
  EXPECT_GT(std::sqrt(decoded.soundPower), 0.01) << "the sound is silent";
  EXPECT_LT(std::filesystem::file_size(Film(GetParam().name)), 400u * 1024);
}

// Film names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Films, GameFilm,
                         testing::Values(FilmCase{"hakkan2", 5}, FilmCase{"hakkan3", 4}, FilmCase{"yamato", 4},
                                         FilmCase{"hikouzyou1", 4}, FilmCase{"B17", 4}, FilmCase{"e_hakkan2", 4},
                                         FilmCase{"nelson", 4}, FilmCase{"ZTakeOff", 4}),
                         [](const testing::TestParamInfo<FilmCase>& info) { return std::string(info.param.name); });

TEST(MovieDecoder, DecodesTheSamePicturesAndSoundEveryTime) {
  auto first = OpenMovieFile(Film("yamato"));
  auto second = OpenMovieFile(Film("yamato"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(DecodeAll(*first).hash, DecodeAll(*second).hash);
}

TEST(MovieDecoder, TheOlderCodecsPlayToo) {
  auto decoder = OpenMovieFile(TinyFilm("tiny_wmv1"));
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(decoder->Info().width, 64);
  Decoded decoded = DecodeAll(*decoder);
  EXPECT_EQ(decoded.pictures, 15);
  EXPECT_GT(decoded.soundFrames, 35000u);
}

TEST(MovieDecoder, FilmWithoutSoundOrPicture) {
  auto silent = OpenMovieFile(TinyFilm("tiny_silent"));
  ASSERT_NE(silent, nullptr);
  EXPECT_FALSE(silent->Info().hasSound);
  EXPECT_EQ(DecodeAll(*silent).pictures, 15);
  auto soundOnly = OpenMovieFile(TinyFilm("tiny_sound_only"));
  ASSERT_NE(soundOnly, nullptr);
  EXPECT_FALSE(soundOnly->Info().hasVideo);
  EXPECT_EQ(soundOnly->Info().width, 0);
  EXPECT_GT(DecodeAll(*soundOnly).soundFrames, 35000u);
}

TEST(MovieDecoder, RefusesWhatIsNotAWmvFilm) {
  TempFolder folder;
  std::vector<uint8_t> film = ReadBytes(Film("nelson"));
  // As long as a real film, so its size can't be the reason for the refusal.
  std::vector<uint8_t> text(film.size(), 'x');
  // Sixteen bytes hold just the GUID that opens an ASF file, with none of the header behind it.
  std::vector<uint8_t> asfHeaderOnly(film.begin(), film.begin() + 16);
  std::vector<uint8_t> cutInHeader(film.begin(), film.begin() + 200);
  EXPECT_EQ(OpenMovieFile(folder.Path() / "missing.wmv"), nullptr);
  EXPECT_EQ(OpenMovieFile(folder.Path()), nullptr) << "a folder";
  EXPECT_EQ(OpenMovieFile(folder.Write("empty.wmv", {})), nullptr);
  EXPECT_EQ(OpenMovieFile(folder.Write("text.wmv", text)), nullptr);
  EXPECT_EQ(OpenMovieFile(folder.Write("id.wmv", asfHeaderOnly)), nullptr);
  EXPECT_EQ(OpenMovieFile(folder.Write("cut.wmv", cutInHeader)), nullptr);
  // ASF, but other codecs: MPEG-4 video, AC-3 sound.
  EXPECT_EQ(OpenMovieFile(TinyFilm("tiny_mpeg4")), nullptr);
  EXPECT_EQ(OpenMovieFile(TinyFilm("tiny_ac3")), nullptr);
  // A WMV film in another container.
  EXPECT_EQ(OpenMovieFile(TinyFilm("tiny_avi")), nullptr);
}

TEST(MovieDecoder, AFilmCutShortDecodesWhatItHoldsAndEnds) {
  std::vector<uint8_t> film = ReadBytes(Film("hakkan2"));
  for (size_t keep : {film.size() / 10, film.size() / 2, film.size() - 7}) {
    auto decoder = MovieDecoder::Open({film.begin(), film.begin() + static_cast<std::ptrdiff_t>(keep)});
    ASSERT_NE(decoder, nullptr) << keep;
    Decoded decoded = DecodeAll(*decoder);
    // 75 is the whole film, 5 seconds at 15 pictures each.
    EXPECT_LE(decoded.pictures, 75);
    // Pictures and sound are added up because a short cut may hold only one of the two.
    EXPECT_GT(decoded.pictures + decoded.soundFrames, 0u) << keep;
  }
}

// Thousands of damaged copies of a tiny film (tools/films/film_damage.h):
// each one is refused or decodes to an end.
TEST(MovieDecoder, DamagedFilmsNeverCrashOrHang) {
  const std::vector<uint8_t> film = ReadBytes(TinyFilm("tiny"));
  ASSERT_GT(film.size(), 1000u);
  films::FilmDamage damage(20261219);
  // Counts the copies that get as far as decoding; if all were refused, the loop would pass
  // without once running DecodeAll.
  int opened = 0;
  constexpr int COPIES = 3000;
  for (int round = 0; round < COPIES; ++round) {
    auto decoder = MovieDecoder::Open(damage.Copy(film, round));
    if (decoder == nullptr) continue;
    ++opened;
    Decoded decoded = DecodeAll(*decoder);
    // The undamaged film lasts one second, so 1000 pictures leaves wide room and still catches
    // output that runs away.
    EXPECT_LT(decoded.pictures, 1000);
  }
  // The damage mostly lies in the film's data, so most copies still open.
  EXPECT_GT(opened, COPIES / 3);
}

}  // namespace
