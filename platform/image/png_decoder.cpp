// PNG pictures through libpng: every colour type and bit depth becomes 8-bit
// RGBA; a fault in the file ends the decoding through libpng's jump buffer.
// What the file declares is never allocated before the file shows it can
// hold it: the chunks the picture does not need are read past without
// being kept, and the picture must fit in what its bytes can inflate to.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/image/decoders.h"
#include "platform/image/grow.h"

namespace platform::image {

namespace {

// Everything the decoding changes lives here, behind a pointer made before
// the jump buffer is set, so nothing the jump returns to is left undefined.
struct PngRead {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  char message[128] = {};  // filled inside libpng's error callback, which must not allocate
  Image image;
  // Each points at a row inside image.rgba, so the pixels must not be resized once these are set.
  std::vector<png_bytep> rows;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
  if (count > read->bytes.size() - read->at) png_error(png, "data cut short");
  std::memcpy(out, read->bytes.data() + read->at, count);
  read->at += count;
}

// Deflate makes at most 1032 bytes of each byte it reads.
constexpr uint64_t kMostInflatedPerByte = 1032;

void OnError(png_structp png, png_const_charp message) {
  PngRead* read = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(read->message, sizeof read->message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

}  // namespace

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    if (error) *error = "PNG: not a PNG file";
    return std::nullopt;
  }
  auto read = std::make_unique<PngRead>();
  read->bytes = bytes;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, read.get(), OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
    if (error) *error = "PNG: out of memory";
    return std::nullopt;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (error) *error = std::string("PNG: ") + read->message;
    return std::nullopt;
  }
  png_set_read_fn(png, read.get(), ReadBytes);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  // Every chunk but IHDR, PLTE, tRNS, IDAT and IEND (text, colour profiles,
  // unknown chunks) is skipped unread, whatever length it declares.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  const uint64_t pictureBits = uint64_t{png_get_image_width(png, info)} * png_get_image_height(png, info) *
                               png_get_channels(png, info) * png_get_bit_depth(png, info);
  if (pictureBits / 8 > bytes.size() * kMostInflatedPerByte) png_error(png, "picture larger than its data can hold");

  const int colourType = png_get_color_type(png, info);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
  const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (transparency) png_set_tRNS_to_alpha(png);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  Image& image = read->image;
  image.width = static_cast<int32_t>(png_get_image_width(png, info));
  image.height = static_cast<int32_t>(png_get_image_height(png, info));
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
  const size_t pictureBytes = rowBytes * static_cast<size_t>(image.height);
  const size_t rowCount = static_cast<size_t>(image.height);
  if (!GrowTo(image.rgba, pictureBytes, pictureBytes) || !GrowTo(read->rows, rowCount, rowCount))
    png_error(png, "out of memory");
  for (size_t y = 0; y < read->rows.size(); ++y) read->rows[y] = image.rgba.data() + rowBytes * y;
  png_read_image(png, read->rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return std::move(read->image);
}

}  // namespace platform::image
