// The fuzz targets' seeds are files of other writers (an encoder's BMP, PNG
// and JPEG variants; X files in each flavour): every one must decode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/image/image_file.h"
#include "platform/model/x_file.h"

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DecoderSeeds, EverySeedDecodes) {
  const std::filesystem::path seeds = std::filesystem::path(KAELMOOR_FIXTURES_DIR) / ".." / "fuzz_seeds";
  size_t count = 0;
  // The pictures' and models' seeds; the other readers' seeds are not all sound files.
  for (const char* format : {"bmp", "png", "jpeg", "x"}) {
    for (const auto& entry : std::filesystem::directory_iterator(seeds / format)) {
      SCOPED_TRACE(entry.path().string());
      const std::vector<uint8_t> bytes = ReadAll(entry.path());
      std::string error;
      if (entry.path().extension() == ".x") {
        EXPECT_TRUE(platform::model::DecodeXFile(bytes, &error)) << error;
      } else {
        std::optional<platform::image::Image> image = platform::image::DecodeImage(bytes, &error);
        ASSERT_TRUE(image) << error;
        EXPECT_GT(image->width, 0);
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(image->width) * image->height * 4);
      }
      ++count;
    }
  }
  EXPECT_GE(count, 20u);
}

}  // namespace
