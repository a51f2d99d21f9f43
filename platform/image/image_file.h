#pragma once
// Pictures from memory and from the game's files. The format is told by the
// file's first bytes, not by its name, so a PNG named ".bmp" loads as a PNG.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform::image {

// A BMP, PNG or JPEG file's picture; nothing, and why in *error, for anything else.
std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, std::string* error);

// The picture of the file that gamePath (as the game writes it: "data\Smoke.png")
// names under folder.
std::optional<Image> LoadImageFile(std::string_view gamePath, std::string* error,
                                   const std::filesystem::path& folder = ".");

// A texture as the original loader made it: the file's picture at width ×
// height (each 0 = the file's own), placed without scaling (PlaceOnCanvas),
// then with the colour key applied unless it is 0.
std::optional<Image> LoadTextureFile(std::string_view gamePath, int32_t width, int32_t height, uint32_t colourKey,
                                     std::string* error, const std::filesystem::path& folder = ".");

}  // namespace platform::image
