/*
 * Picks a decoder by a picture's leading bytes and builds file and texture loading on top of it.
 * LoadTextureFile calls LoadImageFile, which has DecodeGameFile read the file and hand its bytes
 * to DecodeImage. A failure at any of these stages comes back as an empty optional.
 */
#include "platform/image/image_file.h"

#include <cstring>
#include <new>

#include "platform/files/read_game_file.h"
#include "platform/image/decoders.h"
#include "platform/image/image_edits.h"

namespace platform::image {

namespace {

constexpr size_t kMaxPictureFileBytes = 64u << 20;

bool StartsWith(std::span<const uint8_t> bytes, const char* magic, size_t length) {
  // The length test comes first, so that memcmp never reads past a short or empty input.
  return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

}  // namespace

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, std::string* error) {
  // A picture there is no memory for is refused like any other.
  try {
    if (StartsWith(bytes, "BM", 2)) return DecodeBmp(bytes, error);
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(bytes, error);
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) return DecodeJpeg(bytes, error);
  } catch (const std::bad_alloc&) {
    // DecodeBmp lets a failed allocation of its pixels escape to here.
    if (error) *error = "out of memory";
    return std::nullopt;
  }
  if (error) *error = "not a BMP, PNG or JPEG picture";
  return std::nullopt;
}

std::optional<Image> LoadImageFile(std::string_view gamePath, std::string* error,
                                   const std::filesystem::path& folder) {
  return DecodeGameFile(gamePath, kMaxPictureFileBytes, folder, error, DecodeImage);
}

std::optional<Image> LoadTextureFile(std::string_view gamePath, int32_t width, int32_t height, uint32_t colourKey,
                                     std::string* error, const std::filesystem::path& folder) {
  std::optional<Image> image = LoadImageFile(gamePath, error, folder);
  if (!image) return image;
  // Each side falls back separately: a 200 × 100 picture asked for at 256 × 0 is placed on a 256 ×
  // 100 canvas.
  const int32_t textureWidth = width > 0 ? width : image->width;
  const int32_t textureHeight = height > 0 ? height : image->height;
  if (textureWidth != image->width || textureHeight != image->height)
    image = PlaceOnCanvas(*image, textureWidth, textureHeight);
  // The key is compared with alpha included, so opaque black is 0xFF000000 and stays distinct from
  // 0, which means no key.
  if (colourKey != 0) ApplyColourKey(*image, colourKey);
  return image;
}

}  // namespace platform::image
