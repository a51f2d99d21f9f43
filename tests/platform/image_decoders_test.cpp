/*
 * Builds small BMP, PNG and JPEG files in memory, with known pixels, and checks what the decoders
 * make of them. The BMP bytes are laid out by hand, while libpng and libjpeg write the others.
 * Tests then decode the files whole, cut short, patched in single fields, or with a header
 * declaring far more pixels than the data holds. The last group writes files to a temporary folder
 * and goes through the loaders that take a path. Decoded pictures are compared as RGBA bytes, or
 * as ARGB words put together from them.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/image/decoders.h"
#include "platform/image/image_edits.h"
#include "platform/image/image_file.h"
#include "little_endian.h"
#include "process_memory.h"

namespace {

using platform::image::Image;
using Bytes = std::vector<uint8_t>;

using test_files::Put16;
using test_files::Put32;

// The texels every BMP case encodes (ARGB), 3 × 2, top row first.
const uint32_t kTexels[6] = {0xFF000000, 0xFFFFFFFF, 0xFF0000FF, 0xFFFF0000, 0xFF00FF00, 0xFF000000};
// Three pixels end on a four-byte boundary only at 32 bits each, so the other depths all exercise
// row padding. Two different rows show whether the picture came out upside down.
constexpr int kWidth = 3, kHeight = 2;

// One BMP layout to write and read back. WriteBmp takes the file's shape from it, and the test
// takes from it what the decoder can still recover.
struct BmpCase {
  const char* name;
  uint32_t bits;
  uint32_t headerSize;   // 40, or 124 for the longest header
  uint32_t compression;  // 0 or 3 (bit fields)
  std::vector<uint32_t> masks;  // R, G, B[, A] for bit fields
  bool topDown;
  // Reaches the file only at 32 bits without bit fields; at 24 bits the pixel's fourth byte is
  // never written.
  uint32_t alphaOfOpaque;  // what the file stores as alpha where it can
  // With a mask that gives all 32 bits to red, green and blue come back as 0, so green 0xFF00FF00
  // is expected as 0xFF00FF00 & 0xFFFF0000 = 0xFF000000.
  uint32_t shown = 0xFFFFFFFF;  // the texels' bits the masks keep (ARGB; alpha is opaque where no mask has it)
};

// The inverse of kPalette for the colours in kTexels; the two must keep the same order. A colour
// not listed falls through to 4, green's place.
uint32_t PaletteIndex(uint32_t argb) {
  switch (argb) {
    case 0xFF000000: return 0;
    case 0xFFFFFFFF: return 1;
    case 0xFF0000FF: return 2;
    case 0xFFFF0000: return 3;
    default: return 4;
  }
}
// Black and white come first because a 1-bit file stores just the first two entries. Written
// little-endian, each entry becomes the bytes blue, green, red, 0.
const uint32_t kPalette[5] = {0x000000, 0xFFFFFF, 0x0000FF, 0xFF0000, 0x00FF00};

// Scales each 8-bit channel to the width of its mask and moves it into place. Red 255 under 0xF800
// has low = 11 and max = 31, giving 255 * 31 / 255 = 31, which shifted by 11 is 0xF800. The masks
// must be without gaps for max to be the channel's highest value.
uint32_t PackMasked(uint32_t argb, const std::vector<uint32_t>& masks) {
  uint32_t pixel = 0;
  // In the order of the masks: red, green, blue, then alpha if there is a fourth.
  const int shifts[4] = {16, 8, 0, 24};
  for (size_t i = 0; i < masks.size(); ++i) {
    const uint32_t mask = masks[i];
    // __builtin_ctz is undefined for 0, and an absent channel adds no bits anyway.
    if (!mask) continue;
    const int low = __builtin_ctz(mask);
    const uint32_t max = mask >> low;
    // The product needs 64 bits: under a 32-bit mask, 255 * 0xFFFFFFFF would overflow.
    pixel |= static_cast<uint32_t>(((argb >> shifts[i]) & 0xFF) * uint64_t{max} / 255) << low;
  }
  return pixel;
}

// Writes the 14-byte file header, the picture header, any masks and palette, then the rows. The
// offset computed at the start must agree with the bytes really put before the pixels.
Bytes WriteBmp(const BmpCase& c) {
  const bool paletted = c.bits <= 8;
  const uint32_t paletteColours = c.bits == 1 ? 2 : paletted ? 5 : 0;
  // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 =
  // 12 bytes for 9 bytes of colour.
  const uint32_t stride = (kWidth * c.bits + 31) / 32 * 4;
  // After a 40-byte header the three masks are extra bytes; in the 124-byte header they are fields
  // of the header itself.
  const uint32_t extraMasks = c.headerSize == 40 && c.compression == 3 ? 12 : 0;
  const uint32_t offset = 14 + c.headerSize + extraMasks + paletteColours * 4;
  Bytes b{'B', 'M'};
  Put32(b, offset + stride * kHeight);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, c.headerSize);
  Put32(b, kWidth);
  // A negative height marks a file whose top row comes first.
  Put32(b, c.topDown ? static_cast<uint32_t>(-kHeight) : kHeight);
  Put16(b, 1);
  Put16(b, c.bits);
  Put32(b, c.compression);
  Put32(b, stride * kHeight);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, paletted ? paletteColours : 0);
  Put32(b, 0);
  // Either way the masks start right after the first 40 header bytes. The resize below then fills
  // the rest of a longer header with zeros and changes nothing for the short one.
  for (uint32_t mask : c.masks) Put32(b, mask);
  b.resize(14 + c.headerSize + extraMasks, 0);
  for (uint32_t i = 0; i < paletteColours; ++i) Put32(b, kPalette[i]);
  for (int row = 0; row < kHeight; ++row) {
    // A bottom-up file starts with the picture's last row, so its row 0 is y = 1.
    const int y = c.topDown ? row : kHeight - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < kWidth; ++x) {
      uint32_t argb = kTexels[y * kWidth + x];
      // Two palette entries cannot hold the other colours, so whatever is not black becomes white;
      // the reading test applies the same rule.
      if (c.bits == 1 && argb != 0xFF000000) argb = 0xFFFFFFFF;
      if (paletted) {
        const size_t bit = static_cast<size_t>(x) * c.bits;
        // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 1 starts at bit 4
        // and is shifted by 8 - 4 - 4 = 0, into the low half.
        line[bit / 8] |= static_cast<uint8_t>(PaletteIndex(argb) << (8 - c.bits - bit % 8));
      } else {
        // 16-bit files without bit fields use the format's default 5-5-5 masks.
        uint32_t pixel = c.compression == 3 ? PackMasked(argb, c.masks)
                         : c.bits == 16     ? PackMasked(argb, {0x7C00, 0x03E0, 0x001F})
                                            : (argb & 0xFFFFFF) | c.alphaOfOpaque << 24;
        for (uint32_t k = 0; k < c.bits / 8; ++k) line[x * (c.bits / 8) + k] = static_cast<uint8_t>(pixel >> (8 * k));
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
  return b;
}

// Reorders the RGBA bytes into an ARGB word, so 10, 20, 30, 40 gives 0x280A141E. x and y must lie
// inside the picture.
uint32_t TexelAt(const Image& image, int x, int y) {
  const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
  return static_cast<uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
}

TEST(BmpDecoder, ReadsEveryLayoutTheGameUses) {
  const BmpCase cases[] = {
      {"1-bit palette", 1, 40, 0, {}, false, 0},
      {"4-bit palette", 4, 40, 0, {}, false, 0},
      {"8-bit palette, top-down", 8, 40, 0, {}, true, 0},
      {"16-bit 5-5-5", 16, 40, 0, {}, false, 0},
      {"16-bit 5-6-5 bit fields", 16, 40, 3, {0xF800, 0x07E0, 0x001F}, true, 0},
      {"24-bit", 24, 40, 0, {}, false, 0},
      {"24-bit, top-down", 24, 40, 0, {}, true, 0},
      // A 32-bit file without masks has no alpha: its fourth byte is ignored.
      {"32-bit, fourth byte ignored", 32, 40, 0, {}, false, 0x00},
      {"32-bit bit fields with alpha, longest header", 32, 124, 3,
       {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, false, 0},
      {"32-bit bit fields, 25-bit red", 32, 40, 3, {0xFFFFFF80, 0x00000070, 0x0000000F}, false, 0},
      {"32-bit bit fields, all 32 bits red", 32, 40, 3, {0xFFFFFFFF, 0, 0}, false, 0, 0xFFFF0000},
  };
  for (const BmpCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::optional<Image> image = platform::image::DecodeBmp(WriteBmp(c), &error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        uint32_t expected = kTexels[y * kWidth + x];
        if (c.bits == 1 && expected != 0xFF000000) expected = 0xFFFFFFFF;
        // Exact comparison works even for narrow masks because each channel in kTexels is 0 or
        // 255, which pack to none or all of a mask's bits and scale back without rounding.
        expected = (expected & c.shown) | 0xFF000000;
        EXPECT_EQ(TexelAt(*image, x, y), expected) << x << "," << y;
      }
  }
}

TEST(BmpDecoder, RefusesWhatItDoesNotUnderstandOrWhatDoesNotFit) {
  // This file has 14 + 40 + 5 * 4 = 74 bytes before the pixels and two rows of 4 bytes, 82 in all.
  // The patches below count on these positions.
  const Bytes good = WriteBmp({"8-bit", 8, 40, 0, {}, false, 0});
  // The unpatched file must decode, or the refusals below would prove nothing about the patches.
  ASSERT_TRUE(platform::image::DecodeBmp(good, nullptr));
  // Overwrites bytes of a copy without changing its length; the patch must fit between at and the
  // end.
  auto with = [&](size_t at, std::vector<uint8_t> patch) {
    Bytes b = good;
    std::copy(patch.begin(), patch.end(), b.begin() + at);
    return b;
  };
  // Offsets 10, 14, 18, 22, 26, 30 and 46 are the pixel offset, header size, width, height,
  // planes, compression and colour count. Pixel offset 60 falls inside the palette, which ends at
  // 74. Height 0x80000000 is the one negative value with no positive counterpart in 32 bits. Byte
  // 80, good.size() - 2, is the last pixel of the second stored row, just before its padding byte.
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"pixel offset past the end", with(10, {0xFF, 0xFF, 0, 0})},
      {"pixel offset inside the palette", with(10, {60, 0, 0, 0})},
      {"core header", with(14, {12, 0, 0, 0})},
      {"zero width", with(18, {0, 0, 0, 0})},
      {"huge width", with(18, {0, 0, 0, 0x40})},
      {"smallest height", with(22, {0, 0, 0, 0x80})},
      {"two planes", with(26, {2, 0})},
      {"run-length compression", with(30, {1, 0, 0, 0})},
      {"more colours than 8 bits name", with(46, {0x01, 0x01, 0, 0})},
      {"a pixel beyond the 5-colour palette", with(good.size() - 2, {7})},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::image::DecodeBmp(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  // Red has bits 11 to 15 and also bit 0. Blue gives up bit 0, so the masks do not overlap and the
  // gap alone is at issue.
  Bytes gappy = WriteBmp({"16-bit", 16, 40, 3, {0xF801, 0x07E0, 0x001E}, false, 0});
  EXPECT_FALSE(platform::image::DecodeBmp(gappy, nullptr)) << "a mask with a gap";
  // Goes up to 81 bytes, where just the last row's padding byte is missing; that too must be
  // refused.
  for (size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(platform::image::DecodeBmp(std::span(good).first(length), nullptr)) << length;
}

// rows holds the rows from top to bottom without padding, and its size divided by height gives the
// bytes per row. The palette and transparency chunks are written only when given.
Bytes WritePng(int width, int height, int colourType, int bitDepth, const Bytes& rows,
               const std::vector<png_color>& palette = {}, const Bytes& transparency = {},
               int interlace = PNG_INTERLACE_NONE) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out, [](png_structp p, png_bytep data, size_t n) {
        auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
        o->insert(o->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, bitDepth, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!transparency.empty())
    png_set_tRNS(png, info, transparency.data(), static_cast<int>(transparency.size()), nullptr);
  png_write_info(png, info);
  // All rows are handed over at once because an interlaced file is written in several passes over
  // the whole picture.
  const size_t rowBytes = rows.size() / height;
  std::vector<png_bytep> rowPointers;
  for (int y = 0; y < height; ++y) rowPointers.push_back(const_cast<png_bytep>(rows.data() + rowBytes * y));
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

TEST(PngDecoder, GivesRgbaForColourGreyAndPalettePictures) {
  const Bytes rgba = WritePng(2, 1, PNG_COLOR_TYPE_RGBA, 8, {10, 20, 30, 40, 50, 60, 70, 80});
  const Bytes rgb = WritePng(2, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 50, 60, 70});
  const Bytes grey16 = WritePng(1, 2, PNG_COLOR_TYPE_GRAY, 16, {0x80, 0x00, 0xFF, 0xFF});
  // The transparency list covers only entry 0, so entry 1 must come out opaque. The pixels name
  // entry 1 first, which also shows that indices are looked up.
  const Bytes palette = WritePng(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{1, 2, 3}, {4, 5, 6}}, {0x11});
  // 26 * 9 = 234 still fits a byte, so the samples all differ and a pixel put in the wrong place
  // by the interlacing passes is noticed.
  Bytes squares(3 * 3 * 3);
  for (size_t i = 0; i < squares.size(); ++i) squares[i] = static_cast<uint8_t>(i * 9);
  const Bytes interlaced = WritePng(3, 3, PNG_COLOR_TYPE_RGB, 8, squares, {}, {}, PNG_INTERLACE_ADAM7);
  Bytes squaresRgba;
  for (size_t i = 0; i < squares.size(); i += 3) squaresRgba.insert(squaresRgba.end(), {squares[i], squares[i + 1], squares[i + 2], 255});
  const struct {
    const char* name;
    // Refers to the files above, which must outlive the table.
    const Bytes& file;
    Bytes expected;
  } cases[] = {
      {"RGBA", rgba, {10, 20, 30, 40, 50, 60, 70, 80}},
      {"RGB", rgb, {10, 20, 30, 255, 50, 60, 70, 255}},
      {"16-bit grey", grey16, {0x80, 0x80, 0x80, 255, 0xFF, 0xFF, 0xFF, 255}},
      {"palette with transparency", palette, {4, 5, 6, 255, 1, 2, 3, 0x11}},
      {"interlaced", interlaced, squaresRgba},
  };
  for (const auto& c : cases) {
    std::string error;
    std::optional<Image> image = platform::image::DecodePng(c.file, &error);
    ASSERT_TRUE(image) << c.name << ": " << error;
    EXPECT_EQ(image->rgba, c.expected) << c.name;
  }
}

TEST(PngDecoder, RefusesCutAndDamagedFiles) {
  Bytes rows(16 * 16 * 3);
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(i * 7);
  const Bytes good = WritePng(16, 16, PNG_COLOR_TYPE_RGB, 8, rows);
  ASSERT_TRUE(platform::image::DecodePng(good, nullptr));
  // Includes files whose pixels are complete and whose closing chunk alone is cut, so the decoder
  // has to read to the end.
  for (size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(platform::image::DecodePng(std::span(good).first(length), nullptr)) << length;
  Bytes damaged = good;
  damaged[40] ^= 0x55;  // inside the image data: its checksum no longer matches
  std::string error;
  EXPECT_FALSE(platform::image::DecodePng(damaged, &error));
  EXPECT_NE(error.find("PNG"), std::string::npos);
}

// Encodes tightly packed rows of one (grey) or three (RGB) samples per pixel. The error manager
// has to be set before the encoder is created, and the colour space before jpeg_set_defaults,
// which chooses its settings from it.
Bytes WriteJpeg(int width, int height, const Bytes& samples, int components = 3, bool progressive = false) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &buffer, &size);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = components;
  encoder.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, 100, TRUE);
  if (progressive) jpeg_simple_progression(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  for (int y = 0; y < height; ++y) {
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + y * width * components);
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  // libjpeg allocates the buffer and leaves it to the caller, so it is copied here and freed
  // separately after the encoder is destroyed.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&encoder);
  free(buffer);
  return out;
}

TEST(JpegDecoder, DecodesAndRefusesCutOrDamagedFiles) {
  Bytes rgb;
  for (int i = 0; i < 16 * 8; ++i) rgb.insert(rgb.end(), {200, 100, 50});
  const Bytes good = WriteJpeg(16, 8, rgb);
  std::string error;
  std::optional<Image> image = platform::image::DecodeJpeg(good, &error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, 16);
  ASSERT_EQ(image->height, 8);
  // JPEG is lossy even at quality 100, hence the tolerance; the alpha, which the file does not
  // hold, must be exactly 255.
  EXPECT_NEAR(image->rgba[0], 200, 3);
  EXPECT_NEAR(image->rgba[1], 100, 3);
  EXPECT_NEAR(image->rgba[2], 50, 3);
  EXPECT_EQ(image->rgba[3], 255);
  std::optional<Image> grey = platform::image::DecodeJpeg(WriteJpeg(8, 8, Bytes(64, 90), 1), &error);
  ASSERT_TRUE(grey) << error;
  EXPECT_NEAR(grey->rgba[0], 90, 2);
  EXPECT_EQ(grey->rgba[0], grey->rgba[1]);
  EXPECT_EQ(grey->rgba[1], grey->rgba[2]);
  for (size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(platform::image::DecodeJpeg(std::span(good).first(length), nullptr)) << length;
  // A start marker, then a frame header whose length of 2 covers only the length field itself.
  Bytes garbage = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x02, 0x12, 0x34, 0x56};
  EXPECT_FALSE(platform::image::DecodeJpeg(garbage, &error));
  EXPECT_NE(error.find("JPEG"), std::string::npos);
}

// Overwrites four existing bytes, highest first, as PNG stores its numbers: 4096 becomes 00 00 10
// 00.
void PutBig32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A PNG file's picture said to be width x height, its data left as it is.
Bytes WithPngSize(Bytes png, uint32_t width, uint32_t height) {
  PutBig32(png, 16, width);
  PutBig32(png, 20, height);
  // Must follow the two size changes. It covers the chunk's 4-byte type and 13 bytes of data from
  // offset 12; with the old value the file could be refused for its checksum before its size
  // mattered.
  PutBig32(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));  // the header chunk's checksum
  return png;
}

// The same for a JPEG file's frame header.
Bytes WithJpegSize(Bytes jpeg, uint32_t width, uint32_t height) {
  // Starts after the two-byte start marker and changes the first baseline (C0) or progressive (C2)
  // frame header. After marker, length and precision come height, then width, each 16 bits with
  // the high byte first.
  for (size_t at = 2; at + 9 < jpeg.size(); ++at)
    if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
      jpeg[at + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[at + 6] = static_cast<uint8_t>(height);
      jpeg[at + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[at + 8] = static_cast<uint8_t>(width);
      break;
    }
  return jpeg;
}

TEST(ImageFile, WhatAShortFileDeclaresIsNotAllocated) {
  // 48 bytes: a 1 x 1 picture, then a text chunk of 2 GiB of which 7 bytes are there.
  Bytes bigChunk = WritePng(1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4});
  // Keeps the 8-byte signature and the 25-byte header chunk; the 15 bytes added below make 48.
  bigChunk.resize(33);
  const Bytes textChunk = {0x7F, 0xFF, 0xFF, 0xFF, 'i', 'T', 'X', 't', 'k', 'e', 'y', 0, 0, 0, 0};
  bigChunk.insert(bigChunk.end(), textChunk.begin(), textChunk.end());
  const Bytes png = WritePng(1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4});
  Bytes rgb;
  for (int i = 0; i < 16 * 8; ++i) rgb.insert(rgb.end(), {200, 100, 50});
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"PNG with a text chunk of 2 GiB", bigChunk},
      {"PNG of 1 x 1 said to be 16384 x 16384", WithPngSize(png, 16384, 16384)},
      {"PNG of 1 x 1 said to be 4096 x 4096", WithPngSize(png, 4096, 4096)},
      {"JPEG of 16 x 8 said to be 4096 x 4096", WithJpegSize(WriteJpeg(16, 8, rgb), 4096, 4096)},
      {"progressive JPEG of 16 x 8 said to be 4096 x 4096", WithJpegSize(WriteJpeg(16, 8, rgb, 3, true), 4096, 4096)},
  };
  ASSERT_EQ(cases[0].file.size(), 48u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::optional<Image> image;
    const size_t growth = test_memory::PeakGrowth([&] { image = platform::image::DecodeImage(c.file, &error); });
    EXPECT_FALSE(image);
    EXPECT_FALSE(error.empty());
    // At four bytes a pixel, 4096 x 4096 needs 64 MiB and 16384 x 16384 needs 1 GiB, so a buffer
    // of the declared size would break the 16 MiB bound.
    EXPECT_LT(growth, 16u << 20);
  }
}

// A 1-bit BMP of side x side, all black.
Bytes BlackBmp(uint32_t side) {
  // For side 4096 a row is 512 bytes and the file about 2 MiB, though it decodes to 64 MiB. The 62
  // below is 14 + 40 bytes of headers and two palette entries of 4; pixel bytes of 0 pick the
  // first entry, black.
  const uint32_t stride = (side + 31) / 32 * 4;
  Bytes b{'B', 'M'};
  Put32(b, 62 + stride * side);
  Put32(b, 0);
  Put32(b, 62);
  for (uint32_t value : {40u, side, side}) Put32(b, value);
  Put16(b, 1);
  Put16(b, 1);
  for (uint32_t value : {0u, stride * side, 0u, 0u, 2u, 0u, 0u, 0xFFFFFFu}) Put32(b, value);
  b.resize(b.size() + stride * side, 0);
  return b;
}

TEST(ImageFile, APictureThereIsNoMemoryForIsRefused) {
  if (test_memory::kAddressSanitizer) GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
  constexpr int kSide = 4096;  // the largest picture taken: 64 MiB of RGBA
  const Bytes grey(static_cast<size_t>(kSide) * kSide, 90);
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"BMP", BlackBmp(kSide)},
      {"PNG", WritePng(kSide, kSide, PNG_COLOR_TYPE_GRAY, 8, grey)},
      {"JPEG", WriteJpeg(kSide, kSide, grey, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Decoding without the limit comes first, so that a refusal in the child process can be put
    // down to memory.
    ASSERT_TRUE(platform::image::DecodeImage(c.file, &error)) << error;
    // The block runs in a child process, so the lowered limit does not reach the remaining cases
    // and tests. The child reports through its exit code: 0 only if the picture was refused and
    // the error speaks of memory.
    EXPECT_EXIT(
        {
          test_memory::LimitAddressSpace(32u << 20);
          const bool refused = !platform::image::DecodeImage(c.file, &error) && error.find("out of memory") != std::string::npos;
          std::_Exit(refused ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

// Gives each test a folder of its own, removed afterwards. Its "Data" is capitalised while the
// tests ask for "data\\...", so the loaders must match names regardless of case and accept
// backslashes.
class ImageFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("image_file_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "Data");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // loader opens it. The name's subfolder must already exist.
  void Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::filesystem::path folder_;
};

TEST_F(ImageFileTest, TheContentNotTheNameTellsTheFormat) {
  Write("Data/Smoke.BMP", WritePng(1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4}));
  std::string error;
  std::optional<Image> image = platform::image::LoadImageFile("data\\smoke.bmp", &error, folder_);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->rgba, (Bytes{1, 2, 3, 4}));
  Write("Data/text.png", {'h', 'e', 'l', 'l', 'o'});
  EXPECT_FALSE(platform::image::LoadImageFile("data\\text.png", &error, folder_));
  EXPECT_NE(error.find("not a BMP, PNG or JPEG"), std::string::npos);
  EXPECT_FALSE(platform::image::LoadImageFile("data\\none.png", &error, folder_));
  // A file that is missing gives a different error from one whose format is unknown; rfind from
  // position 0 tests that the message starts with these words.
  EXPECT_EQ(error.rfind("no such file", 0), 0u) << error;
}

TEST_F(ImageFileTest, ATextureAtAGivenSizeIsCutOrPaddedAndKeyed) {
  // 2 × 2: opaque black, near black, white, black with a little transparency.
  Write("Data/EPhal.bmp", WritePng(2, 2, PNG_COLOR_TYPE_RGBA, 8,
                                   {0, 0, 0, 255, 1, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 254}));
  std::string error;
  // Sizes of 0 keep the file's own. The key must match all four channels: only the first texel is
  // cleared, not the near black one nor the black with alpha 254.
  std::optional<Image> same = platform::image::LoadTextureFile("data\\EPhal.bmp", 0, 0, 0xFF000000, &error, folder_);
  ASSERT_TRUE(same) << error;
  EXPECT_EQ(same->rgba, (Bytes{0, 0, 0, 0, 1, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 254}));

  // The picture stays unscaled in the top left corner and the added column and row are transparent
  // black. With 0 as the key, opaque black is kept.
  std::optional<Image> larger = platform::image::LoadTextureFile("data\\EPhal.bmp", 3, 3, 0, &error, folder_);
  ASSERT_TRUE(larger) << error;
  ASSERT_EQ(larger->width, 3);
  EXPECT_EQ(TexelAt(*larger, 0, 0), 0xFF000000u);
  EXPECT_EQ(TexelAt(*larger, 1, 1), 0xFE000000u);
  EXPECT_EQ(TexelAt(*larger, 2, 0), 0u);
  EXPECT_EQ(TexelAt(*larger, 0, 2), 0u);

  // Only the width is given, so the height stays 2. Texel (0, 1) is still pure white, as the right
  // column is cut off and not blended in.
  std::optional<Image> smaller = platform::image::LoadTextureFile("data\\EPhal.bmp", 1, 0, 0, &error, folder_);
  ASSERT_TRUE(smaller) << error;
  EXPECT_EQ(smaller->width, 1);
  EXPECT_EQ(smaller->height, 2);
  EXPECT_EQ(TexelAt(*smaller, 0, 1), 0xFFFFFFFFu);
}

}  // namespace
