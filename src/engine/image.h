#pragma once
// A picture in memory: 8-bit RGBA rows from the top, no padding.

#include <cstdint>
#include <vector>

namespace sh {

struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // false: every alpha byte is 255
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

}  // namespace sh
