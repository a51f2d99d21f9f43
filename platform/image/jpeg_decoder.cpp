// JPEG pictures through libjpeg: grey and colour files become 8-bit RGBA;
// a fault ends the decoding by a jump from the error manager, and a file
// cut short, or whose data ends before its rows, is refused rather than
// shown half grey. The picture grows as its rows are decoded, so what a
// file declares is not allocated before its data fills it.
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/image/decoders.h"
#include "platform/image/grow.h"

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

// Ends the decoding with our own reason.
[[noreturn]] void Refuse(JpegRead* read, const char* why) {
  std::snprintf(read->message, sizeof read->message, "%s", why);
  std::longjmp(read->jump, 1);
}

// Warnings are silent, except those that say the data ended early: the
// file, or a scan's data before the scan's last block.
void OnMessage(j_common_ptr decoder, int level) {
  if (level < 0 && (decoder->err->msg_code == JWRN_JPEG_EOF || decoder->err->msg_code == JWRN_HIT_MARKER))
    OnError(decoder);
}

// The coefficients of a file of several scans (progressive, or one
// component at a time) are held whole from the start, 128 bytes for each
// block of 8 x 8 samples. Huffman coding spends at least a bit on each block,
// so such a file holds at most 8 blocks per byte; arithmetic-coded files,
// which may spend less, are held to the same bound.
constexpr uint64_t kMostCoefficientBytesPerByte = 8 * 128;

uint64_t CoefficientBytes(const jpeg_decompress_struct& decoder) {
  uint64_t bytes = 0;
  for (int i = 0; i < decoder.num_components; ++i) {
    const jpeg_component_info& component = decoder.comp_info[i];
    bytes += uint64_t{component.width_in_blocks} * component.height_in_blocks * 128;
  }
  return bytes;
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
  if (jpeg_has_multiple_scans(decoder) && CoefficientBytes(*decoder) > bytes.size() * kMostCoefficientBytesPerByte)
    Refuse(read.get(), "picture larger than its data can hold");
  decoder->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(decoder);
  Image& image = read->image;
  image.width = static_cast<int32_t>(decoder->output_width);
  image.height = static_cast<int32_t>(decoder->output_height);
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  const size_t pictureBytes = rowBytes * static_cast<size_t>(image.height);
  while (decoder->output_scanline < decoder->output_height) {
    const size_t filled = rowBytes * decoder->output_scanline;
    if (!GrowTo(image.rgba, filled + rowBytes, pictureBytes)) Refuse(read.get(), "out of memory");
    JSAMPROW row = image.rgba.data() + filled;
    jpeg_read_scanlines(decoder, &row, 1);
  }
  jpeg_finish_decompress(decoder);
  jpeg_destroy_decompress(decoder);
  return std::move(read->image);
}

}  // namespace platform::image
