#pragma once
// The decoders of the picture formats the game loads. Each takes the whole
// file, returns the picture or, refusing it, nothing and the reason in *error.
// They never read outside the bytes given, whatever the bytes say.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/image/image.h"

namespace platform::image {

// Pictures wider or taller than this are refused: four times the widest of
// the game's own pictures, a texture side that OpenGL 3.3 devices take in
// practice (the standard's least is 1024), and at most 64 MiB of RGBA.
inline constexpr int32_t kMaxImageSide = 4096;

std::optional<Image> DecodeBmp(std::span<const uint8_t> bytes, std::string* error);
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string* error);
std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error);

}  // namespace platform::image
