// The start-up's pictures decoded ahead: each texture decoded once, in the
// order asked for, handed over once, its "..\" retry decoded only when the
// first file does not load, and a failure of the decoding reaching the loading.
#include "scene/picture_prefetch.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

using platform::image::Image;
using scene::PictureCandidates;
using scene::PicturePrefetch;
using scene::PictureRequest;
using scene::TextureLoad;

PictureRequest Request(const std::string& file, uint32_t mipLevels = 0) {
  return {TextureLoad{file, 0, 0, 0, mipLevels}, file};
}

// Files as pictures one pixel high and as wide as their name is long; the
// names it lacks do not load and "bad" throws. It counts what it decodes.
class Files {
 public:
  PicturePrefetch::Decode Decoder() {
    return [this](const PictureRequest& request) -> std::optional<Image> {
      {
        std::lock_guard lock(mutex_);
        ++decoded_[request.gamePath];
      }
      if (request.gamePath == "bad") throw std::runtime_error("bad picture");
      if (request.gamePath.starts_with("missing")) return std::nullopt;
      const int32_t width = static_cast<int32_t>(request.gamePath.size());
      return Image{width, 1, std::vector<uint8_t>(static_cast<size_t>(width) * 4)};
    };
  }
  int Decoded(const std::string& file) {
    std::lock_guard lock(mutex_);
    return decoded_[file];
  }

 private:
  std::mutex mutex_;
  std::map<std::string, int> decoded_;
};

int32_t WidthOf(const std::optional<std::optional<Image>>& taken) { return taken && *taken ? (*taken)->width : -1; }

TEST(PicturePrefetch, EachTextureIsDecodedOnceAndHandedOverOnce) {
  for (unsigned threads : {1u, 3u}) {
    Files counted;
    {
      const std::vector<PictureCandidates> textures{
          {Request("units")}, {Request("chart")}, {Request("units")}, {Request("sea")}, {Request("sea", 1)}};
      PicturePrefetch ahead(textures, counted.Decoder(), threads);
      EXPECT_EQ(WidthOf(ahead.Take(textures[0][0].load)), 5);
      EXPECT_EQ(WidthOf(ahead.Take(textures[1][0].load)), 5);
      EXPECT_FALSE(ahead.Take(textures[0][0].load)) << "handed over already";
      EXPECT_EQ(WidthOf(ahead.Take(textures[3][0].load)), 3);
      EXPECT_EQ(WidthOf(ahead.Take(textures[4][0].load)), 3) << "another way of loading the same file";
      EXPECT_FALSE(ahead.Take(Request("never named").load));
    }
    EXPECT_EQ(counted.Decoded("units"), 1) << threads;
    EXPECT_EQ(counted.Decoded("chart"), 1) << threads;
    EXPECT_EQ(counted.Decoded("sea"), 2) << threads;
  }
}

TEST(PicturePrefetch, TheRetryIsDecodedOnlyWhenTheFirstFileDoesNotLoad) {
  Files files;
  const std::vector<PictureCandidates> textures{{Request("missing"), Request("..\\missing up")},
                                                {Request("found"), Request("..\\found")},
                                                {Request("missing too"), Request("missing up too")}};
  {
    PicturePrefetch ahead(textures, files.Decoder(), 2);
    const auto first = ahead.Take(textures[0][0].load);
    ASSERT_TRUE(first);
    EXPECT_FALSE(*first) << "decoded ahead, and it did not load";
    EXPECT_EQ(WidthOf(ahead.Take(textures[0][1].load)), 13);

    EXPECT_EQ(WidthOf(ahead.Take(textures[1][0].load)), 5);
    EXPECT_FALSE(ahead.Take(textures[1][1].load)) << "not decoded ahead: the loading decodes it if it asks";

    const auto neither = ahead.Take(textures[2][1].load);
    ASSERT_TRUE(neither);
    EXPECT_FALSE(*neither);
  }
  EXPECT_EQ(files.Decoded("..\\found"), 0);
  EXPECT_EQ(files.Decoded("..\\missing up"), 1);
}

TEST(PicturePrefetch, AFailureOfTheDecodingReachesTheLoadingAndTheRestIsLeft) {
  Files files;
  std::vector<PictureCandidates> textures{{Request("bad")}};
  for (int i = 0; i < 20; ++i) textures.push_back({Request("left " + std::to_string(i))});
  {
    PicturePrefetch ahead(textures, files.Decoder(), 2);
    EXPECT_THROW(ahead.Take(textures[0][0].load), std::runtime_error);
  }  // the textures never asked for are not all decoded, and none is waited for
  EXPECT_LT(files.Decoded("left 19"), 1);
}

}  // namespace
