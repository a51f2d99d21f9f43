// A reader of the Windows bitmap files the game's pictures come in:
// uncompressed 1-, 4- and 8-bit palettes, 16-, 24- and 32-bit colour (with
// bit-field masks for 16 and 32 bits), rows bottom-up or top-down, with the
// 40-byte information header or its longer versions.
#include <array>
#include <bit>

#include "platform/image/decoders.h"

namespace platform::image {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

uint32_t Read16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
// The fields are little-endian at any alignment. The top byte is widened first because shifting it
// as an int could reach the sign bit.
uint32_t Read32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// One channel of a bit-field pixel: its mask's bits, widened to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  // The largest value the channel can hold: 31 for the mask 0x7C00, whose shift is 10.
  uint32_t max = 0;

  static std::optional<Channel> FromMask(uint32_t mask) {
    Channel channel;
    channel.mask = mask;
    if (mask == 0) return channel;
    channel.shift = std::countr_zero(mask);
    channel.max = mask >> channel.shift;
    // A run of ones plus 1 shares no bit with itself (0x1F & 0x20 is 0), while a gap leaves some
    // (0x1B & 0x1C is 0x18). A full 32-bit mask wraps to 0 and passes.
    if ((channel.max & (channel.max + 1)) != 0) return std::nullopt;  // bits not contiguous
    return channel;
  }
  // Scales with rounding, so that max gives exactly 255: with max 31, the value 16 gives (4080 +
  // 15) / 31 = 132. A channel without a mask yields none, which also keeps max 0 out of the
  // division.
  uint8_t Of(uint32_t pixel, uint8_t none) const {
    if (mask == 0) return none;
    // In 64 bits: a channel may be up to 32 bits wide.
    return static_cast<uint8_t>((uint64_t{(pixel & mask) >> shift} * 255 + max / 2) / max);
  }
};

std::optional<Image> Refuse(std::string* error, const char* why) {
  if (error) *error = std::string("BMP: ") + why;
  return std::nullopt;
}

}  // namespace

std::optional<Image> DecodeBmp(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < kFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M') return Refuse(error, "not a bitmap file");
  const uint64_t pixelOffset = Read32(bytes, 10);
  const uint32_t headerSize = Read32(bytes, kFileHeaderSize);
  // Every accepted size is at least 40, so once the next check passes, all the fields read below
  // lie inside the data.
  if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    return Refuse(error, "unknown information header");
  if (bytes.size() < kFileHeaderSize + headerSize) return Refuse(error, "information header cut short");
  const size_t h = kFileHeaderSize;
  const int32_t width = static_cast<int32_t>(Read32(bytes, h + 4));
  const int32_t rawHeight = static_cast<int32_t>(Read32(bytes, h + 8));
  const uint32_t planes = Read16(bytes, h + 12);
  const uint32_t bits = Read16(bytes, h + 14);
  const uint32_t compression = Read32(bytes, h + 16);
  uint32_t coloursUsed = Read32(bytes, h + 32);

  if (planes != 1) return Refuse(error, "plane count is not 1");
  // INT32_MIN is refused because its negation, needed for a top-down picture, does not fit in 32
  // bits.
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return Refuse(error, "empty or invalid size");
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;
  if (width > kMaxImageSide || height > kMaxImageSide) return Refuse(error, "picture too large");

  const bool paletted = bits == 1 || bits == 4 || bits == 8;
  if (!paletted && bits != 16 && bits != 24 && bits != 32) return Refuse(error, "unsupported bit count");
  const bool bitFields = compression == kBitFields || compression == kAlphaBitFields;
  if (compression != kRgb && !(bitFields && (bits == 16 || bits == 32)))
    return Refuse(error, "unsupported compression");

  // Colour masks: inside the longer headers, or after the 40-byte one.
  size_t tableStart = h + headerSize;
  std::array<uint32_t, 4> masks{};
  if (bitFields) {
    const size_t maskCount = headerSize == 40 ? (compression == kAlphaBitFields ? 4 : 3) : (headerSize >= 56 ? 4 : 3);
    if (headerSize == 40) {
      if (bytes.size() < tableStart + 4 * maskCount) return Refuse(error, "colour masks cut short");
      tableStart += 4 * maskCount;
    }
    // One offset serves both layouts: the masks inside a longer header start 40 bytes in, just
    // where a 40-byte header ends. Only in the second case did tableStart have to move past them.
    for (size_t i = 0; i < maskCount; ++i) masks[i] = Read32(bytes, h + 40 + 4 * i);
  } else if (bits == 16) {
    // Five bits per channel and no alpha mask, so the pixels come out opaque.
    masks = {0x7C00, 0x03E0, 0x001F, 0};
  } else {
    // The fourth byte of a plain 32-bit pixel is ignored and its alpha becomes 255. Palette
    // pictures also pass here but never use the channels.
    masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  }
  if (bits == 16)
    for (uint32_t& mask : masks)
      if (mask > 0xFFFF) return Refuse(error, "colour mask wider than the pixel");
  std::array<Channel, 4> channels;
  for (size_t i = 0; i < 4; ++i) {
    std::optional<Channel> channel = Channel::FromMask(masks[i]);
    if (!channel) return Refuse(error, "colour mask with gaps");
    channels[i] = *channel;
  }

  // The palette: as many entries as the header says, else all that the bit count can name.
  std::array<uint32_t, 256> palette{};
  if (paletted) {
    const uint32_t most = 1u << bits;
    if (coloursUsed == 0) coloursUsed = most;
    // At most 256 entries get through, which keeps the loop below inside the palette array.
    if (coloursUsed > most) return Refuse(error, "palette larger than the bit count allows");
    if (bytes.size() < tableStart + 4ull * coloursUsed) return Refuse(error, "palette cut short");
    // An entry's bytes are blue, green, red and a spare one, so 10 20 30 00 (hex) reads as
    // 0x00302010. The spare byte is overwritten to make the colour opaque.
    for (uint32_t i = 0; i < coloursUsed; ++i) palette[i] = Read32(bytes, tableStart + 4 * i) | 0xFF000000u;
    tableStart += 4ull * coloursUsed;
  }

  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
  // 32 * 4 gives 16 bytes.
  const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  if (pixelOffset < tableStart) return Refuse(error, "pixels overlap the header");
  // The offset is compared first so that the subtraction cannot wrap. After this check each row
  // taken below lies wholly within bytes.
  if (pixelOffset > bytes.size() || stride * static_cast<uint64_t>(height) > bytes.size() - pixelOffset)
    return Refuse(error, "pixels cut short");

  Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int32_t y = 0; y < height; ++y) {
    // The output runs top to bottom, so a bottom-up file of 3 rows supplies row 2 for y = 0.
    const int32_t fileRow = topDown ? y : height - 1 - y;
    std::span<const uint8_t> row = bytes.subspan(static_cast<size_t>(pixelOffset + stride * fileRow), stride);
    uint8_t* out = &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(width) * 4];
    for (int32_t x = 0; x < width; ++x, out += 4) {
      uint32_t argb;
      if (paletted) {
        const size_t bit = static_cast<size_t>(x) * bits;
        // The leftmost pixel sits in a byte's highest bits. With 4 bits, x = 2 starts at bit 8 and
        // takes byte 1 shifted by 4; x = 3 takes the same byte unshifted.
        const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // A short palette leaves indexes that the bit count allows but the file never defined;
        // they refuse the whole picture.
        if (index >= coloursUsed) return Refuse(error, "pixel names a colour beyond the palette");
        argb = palette[index];
      } else {
        const size_t at = static_cast<size_t>(x) * (bits / 8);
        const uint32_t pixel = bits == 16 ? Read16(row, at)
                               : bits == 24 ? row[at] | (row[at + 1] << 8) | (row[at + 2] << 16)
                                            : Read32(row, at);
        argb = static_cast<uint32_t>(channels[3].Of(pixel, 0xFF)) << 24 | channels[0].Of(pixel, 0) << 16 |
               channels[1].Of(pixel, 0) << 8 | channels[2].Of(pixel, 0);
      }
      // Both branches leave 0xAARRGGBB in argb, stored here in the R, G, B, A order of Image.
      out[0] = static_cast<uint8_t>(argb >> 16);
      out[1] = static_cast<uint8_t>(argb >> 8);
      out[2] = static_cast<uint8_t>(argb);
      out[3] = static_cast<uint8_t>(argb >> 24);
    }
  }
  return image;
}

}  // namespace platform::image
