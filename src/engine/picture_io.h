#pragma once
// Reading and writing picture files. Decoders take the file's bytes and return nothing for a
// damaged or unsupported file; they never read past the data they are given.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/kit.h"

namespace sh {

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes);
std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes);
std::optional<Image> decodeTga(std::span<const std::uint8_t> bytes);
std::optional<Image> decodeBmp(std::span<const std::uint8_t> bytes);

// Chooses the decoder by the path's extension, in any letter case (.png, .jpg/.jpeg, .tga, .bmp).
// Prints one line on standard error when the file is missing, damaged or of another kind.
std::optional<Image> loadPictureFile(const std::string& path);

// Writes the picture in the given format; false when it cannot. PNG and TGA keep the alpha channel
// of a picture that has one; BMP and JPEG (and every screenshot) are written opaque.
bool writePictureFile(const Image& image, const std::string& path, ScreenshotFormat format);

// Nearest-neighbour scaling to width x height (both positive).
Image scaleNearest(const Image& image, int width, int height);

// Largest side a decoder accepts: protects against damaged headers asking for huge buffers.
constexpr int kMaxPictureSide = 16384;

}  // namespace sh
