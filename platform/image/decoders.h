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

// Pictures wider or taller than this are refused.
inline constexpr int32_t kMaxImageSide = 16384;

std::optional<Image> DecodeBmp(std::span<const uint8_t> bytes, std::string* error);
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string* error);
std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error);

}  // namespace platform::image
