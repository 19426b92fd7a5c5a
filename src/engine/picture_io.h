#pragma once
// Reading and writing picture files. Decoders take the file's bytes and return nothing for a
// damaged or unsupported file, with the reason in `reason` when one is given; they never read
// past the data they are given, and they check a header's size against the 4096 pixel sides and
// against what the file's bytes can hold before they allocate the picture.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/kit.h"

namespace sh {

// Largest side a decoder accepts: the game ships nothing bigger.
constexpr int kMaxPictureSide = 4096;
// Largest picture file read: an uncompressed 32-bit picture of the largest size, and its header.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{kMaxPictureSide} * kMaxPictureSide * 4 + 4096;

// The whole file when it is a regular file of at most kMaxPictureFileBytes; nothing otherwise.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);
// libjpeg's warnings (a cut-off file, corrupt data) count as damage.
std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);
std::optional<Image> decodeTga(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);
std::optional<Image> decodeBmp(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);

// Chooses the decoder by the path's extension, in any letter case (.png, .jpg/.jpeg, .tga, .bmp).
// A file that is missing, too big, damaged or of another kind is refused (refusals.h).
std::optional<Image> loadPictureFile(const std::string& path);

// Writes the picture in the given format; false when it cannot. PNG and TGA keep the alpha channel
// of a picture that has one; BMP and JPEG (and every screenshot) are written opaque.
bool writePictureFile(const Image& image, const std::string& path, ScreenshotFormat format);

// Nearest-neighbour scaling to width x height (both positive).
Image scaleNearest(const Image& image, int width, int height);

// The size checks every decoder makes before it allocates: whether a picture of width x height
// may be decoded from `fileBytes` bytes, and if not, why. `leastBytes` is what the smallest file
// of that size needs.
bool pictureSizeFits(long width, long height, std::size_t leastBytes, std::size_t fileBytes);
std::string pictureSizeRefusal(long width, long height, std::size_t leastBytes, std::size_t fileBytes);

}  // namespace sh
