// Reading and writing the picture formats the game loads: PNG, JPEG and 32-bit TGA.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;           // the file carries an alpha channel
    std::vector<std::uint8_t> rgba;  // width * height * 4, straight (not premultiplied) alpha

    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

Image makeImage(int width, int height, std::uint32_t rgba = 0);

// Each reader returns false and fills `error` for a missing, truncated or damaged file; none throws.
bool readPng(const std::string& path, Image& out, std::string& error);
bool readJpeg(const std::string& path, Image& out, std::string& error);
bool readTga(const std::string& path, Image& out, std::string& error);
// Picks the reader by the file's extension (.png, .jpg, .tga; any letter case).
bool readImage(const std::string& path, Image& out, std::string& error);

// TGA header facts the checks need: bits per pixel, alpha bits and whether rows run top-down.
struct TgaInfo {
    int imageType = 0;
    int bitsPerPixel = 0;
    int alphaBits = 0;
    bool topDown = false;
};
bool readTgaInfo(const std::string& path, TgaInfo& info, std::string& error);

bool writePng(const std::string& path, const Image& image, std::string& error);
// Baseline JPEG, no chroma subsampling, so sprite edges packed edge to edge stay clean.
bool writeJpeg(const std::string& path, const Image& image, int quality, std::string& error);
// Uncompressed 32-bit TGA, 8 alpha bits, top-left origin.
bool writeTga(const std::string& path, const Image& image, std::string& error);
bool writeImage(const std::string& path, const Image& image, std::string& error);

std::string lowerExtension(const std::string& path);

}  // namespace art
