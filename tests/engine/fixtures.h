#pragma once
// Small pictures and sound files made by the tests themselves.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/image.h"

namespace sh::test {

// A w x h picture whose pixel (x, y) is (10x, 10y, 100, alpha(x, y)).
inline Image gridImage(int w, int h, bool alpha = true) {
    Image image(w, h);
    image.hasAlpha = alpha;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(10 * x);
            p[1] = static_cast<std::uint8_t>(10 * y);
            p[2] = 100;
            p[3] = alpha ? static_cast<std::uint8_t>((x + y) % 2 ? 255 : 128) : 255;
        }
    return image;
}

inline Image solidImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Image image(w, h);
    image.hasAlpha = a != 255;
    for (int i = 0; i < w * h; ++i) {
        image.rgba[i * 4] = r;
        image.rgba[i * 4 + 1] = g;
        image.rgba[i * 4 + 2] = b;
        image.rgba[i * 4 + 3] = a;
    }
    return image;
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
// 16-bit mono WAV of a sine at 440 Hz.
void writeWav(const std::string& path, int rate, int frames);
// Ogg Vorbis mono sine of the given length.
void writeOgg(const std::string& path, int rate, double seconds);

}  // namespace sh::test
