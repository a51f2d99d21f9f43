// JPEG pictures through libjpeg: grey and colour files become 8-bit RGBA;
// a fault ends the decoding by a jump from the error manager, and a file
// cut short is refused rather than shown half grey.
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/image/decoders.h"

namespace platform::image {

namespace {

// The decoder's state, behind a pointer made before the jump buffer is set.
struct JpegRead {
  jpeg_decompress_struct decoder{};
  jpeg_error_mgr errors{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
  Image image;
};

JpegRead* ReadOf(j_common_ptr decoder) { return static_cast<JpegRead*>(decoder->client_data); }

[[noreturn]] void OnError(j_common_ptr decoder) {
  JpegRead* read = ReadOf(decoder);
  (*decoder->err->format_message)(decoder, read->message);
  std::longjmp(read->jump, 1);
}

// Warnings are silent, except the one that says the data ended early.
void OnMessage(j_common_ptr decoder, int level) {
  if (level < 0 && decoder->err->msg_code == JWRN_JPEG_EOF) OnError(decoder);
}

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
    if (error) *error = "JPEG: not a JPEG file";
    return std::nullopt;
  }
  auto read = std::make_unique<JpegRead>();
  jpeg_decompress_struct* decoder = &read->decoder;
  decoder->client_data = read.get();
  decoder->err = jpeg_std_error(&read->errors);
  read->errors.error_exit = OnError;
  read->errors.emit_message = OnMessage;
  if (setjmp(read->jump)) {
    jpeg_destroy_decompress(decoder);
    if (error) *error = std::string("JPEG: ") + read->message;
    return std::nullopt;
  }
  jpeg_create_decompress(decoder);
  jpeg_mem_src(decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(decoder, TRUE) != JPEG_HEADER_OK) ERREXIT(decoder, JERR_NO_IMAGE);
  if (decoder->image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
      decoder->image_height > static_cast<JDIMENSION>(kMaxImageSide))
    ERREXIT1(decoder, JERR_IMAGE_TOO_BIG, kMaxImageSide);
  decoder->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(decoder);
  Image& image = read->image;
  image.width = static_cast<int32_t>(decoder->output_width);
  image.height = static_cast<int32_t>(decoder->output_height);
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  image.rgba.resize(rowBytes * static_cast<size_t>(image.height));
  while (decoder->output_scanline < decoder->output_height) {
    JSAMPROW row = image.rgba.data() + rowBytes * decoder->output_scanline;
    jpeg_read_scanlines(decoder, &row, 1);
  }
  jpeg_finish_decompress(decoder);
  jpeg_destroy_decompress(decoder);
  return std::move(read->image);
}

}  // namespace platform::image
