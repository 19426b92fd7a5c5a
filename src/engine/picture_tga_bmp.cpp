// Our own TGA and BMP readers and writers, and the by-extension loader.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/picture_io.h"

namespace sh {

bool writeJpeg(const Image& image, const std::string& path);  // picture_png_jpeg.cpp
bool writePng(const Image& image, const std::string& path);

namespace {

int le16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::int32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
                                     (static_cast<std::uint32_t>(b[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

bool sensibleSize(long w, long h) { return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide; }

// One TGA pixel of `bytes` bytes (BGR(A) or grey) to RGBA.
void tgaPixel(const std::uint8_t* p, int bytes, bool keepAlpha, std::uint8_t* out) {
    if (bytes == 1) {
        out[0] = out[1] = out[2] = p[0];
        out[3] = 255;
    } else if (bytes == 2) {  // 5-5-5 with one attribute bit
        const int v = p[0] | (p[1] << 8);
        out[0] = static_cast<std::uint8_t>(((v >> 10) & 31) * 255 / 31);
        out[1] = static_cast<std::uint8_t>(((v >> 5) & 31) * 255 / 31);
        out[2] = static_cast<std::uint8_t>((v & 31) * 255 / 31);
        out[3] = 255;
    } else {
        out[0] = p[2];
        out[1] = p[1];
        out[2] = p[0];
        out[3] = (bytes == 4 && keepAlpha) ? p[3] : 255;
    }
}

}  // namespace

std::optional<Image> decodeTga(std::span<const std::uint8_t> b) {
    if (b.size() < 18) return std::nullopt;
    const int idLength = b[0], colourMapType = b[1], type = b[2];
    const int width = le16(b, 12), height = le16(b, 14), bits = b[16], descriptor = b[17];
    const bool rle = type == 10 || type == 11;
    const bool grey = type == 3 || type == 11;
    if (colourMapType != 0 || !(type == 2 || type == 3 || type == 10 || type == 11)) return std::nullopt;
    if (!sensibleSize(width, height)) return std::nullopt;
    if (grey ? bits != 8 : (bits != 16 && bits != 24 && bits != 32)) return std::nullopt;
    const int bytes = bits / 8;
    const bool keepAlpha = bytes == 4;
    std::size_t at = 18 + static_cast<std::size_t>(idLength);

    Image image(width, height);
    image.hasAlpha = keepAlpha;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Pixels in file order; placed by the origin bits afterwards.
    std::vector<std::uint8_t> ordered(count * 4);
    std::size_t done = 0;
    while (done < count) {
        if (!rle) {
            if (at + count * bytes > b.size()) return std::nullopt;
            for (; done < count; ++done, at += bytes) tgaPixel(&b[at], bytes, keepAlpha, &ordered[done * 4]);
            break;
        }
        if (at >= b.size()) return std::nullopt;
        const int header = b[at++];
        const std::size_t run = std::min<std::size_t>(static_cast<std::size_t>((header & 127) + 1), count - done);
        if (header & 128) {
            if (at + bytes > b.size()) return std::nullopt;
            for (std::size_t i = 0; i < run; ++i) tgaPixel(&b[at], bytes, keepAlpha, &ordered[(done + i) * 4]);
            at += bytes;
        } else {
            if (at + run * bytes > b.size()) return std::nullopt;
            for (std::size_t i = 0; i < run; ++i, at += bytes)
                tgaPixel(&b[at], bytes, keepAlpha, &ordered[(done + i) * 4]);
        }
        done += run;
    }
    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        for (int col = 0; col < width; ++col) {
            const int x = rightToLeft ? width - 1 - col : col;
            std::copy_n(&ordered[(static_cast<std::size_t>(row) * width + col) * 4], 4, image.pixel(x, y));
        }
    }
    return image;
}

std::optional<Image> decodeBmp(std::span<const std::uint8_t> b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const std::int32_t dataAt = le32(b, 10), headerSize = le32(b, 14);
    const std::int32_t width = le32(b, 18), rawHeight = le32(b, 22);
    const int bits = le16(b, 28);
    const std::int32_t compression = le32(b, 30);
    if (headerSize < 40 || compression != 0 || (bits != 24 && bits != 32)) return std::nullopt;
    if (rawHeight == INT32_MIN) return std::nullopt;
    const std::int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (!sensibleSize(width, height) || dataAt < 0) return std::nullopt;
    const std::size_t stride = (static_cast<std::size_t>(width) * (bits / 8) + 3) & ~std::size_t{3};
    if (static_cast<std::size_t>(dataAt) + stride * height > b.size()) return std::nullopt;
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* src = &b[static_cast<std::size_t>(dataAt) + stride * row];
        const int y = rawHeight < 0 ? row : height - 1 - row;
        for (int x = 0; x < width; ++x, src += bits / 8) {
            std::uint8_t* out = image.pixel(x, y);
            out[0] = src[2];
            out[1] = src[1];
            out[2] = src[0];
            out[3] = 255;  // the fourth byte of 32-bit BMPs is padding more often than alpha
        }
    }
    return image;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<Image> loadPictureFile(const std::string& path) {
    std::string ext;
    if (const auto dot = path.find_last_of('.'); dot != std::string::npos && path.find('/', dot) == std::string::npos)
        ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    std::optional<Image> (*decode)(std::span<const std::uint8_t>) = nullptr;
    if (ext == "png")
        decode = decodePng;
    else if (ext == "jpg" || ext == "jpeg")
        decode = decodeJpeg;
    else if (ext == "tga")
        decode = decodeTga;
    else if (ext == "bmp")
        decode = decodeBmp;
    if (!decode) {
        std::fprintf(stderr, "engine: %s: not a picture kind the kit reads\n", path.c_str());
        return std::nullopt;
    }
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        std::fprintf(stderr, "engine: %s: cannot be read\n", path.c_str());
        return std::nullopt;
    }
    auto image = decode(*bytes);
    if (!image) std::fprintf(stderr, "engine: %s: damaged or unsupported picture\n", path.c_str());
    return image;
}

namespace {

void put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 255));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 255));
}

// Bottom-up rows of BGR, each padded to `align` bytes.
void appendBottomUpBgr(std::vector<std::uint8_t>& out, const Image& image, std::size_t align) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 3;
    const std::size_t pad = (align - row % align) % align;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            out.insert(out.end(), {p[2], p[1], p[0]});
        }
        out.insert(out.end(), pad, 0);
    }
}

bool writeBytes(const std::vector<std::uint8_t>& bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return (std::fclose(file) == 0) && written;
}

bool writeTga(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(out, image.width);
    put16(out, image.height);
    if (!image.hasAlpha) {
        out.push_back(24);
        out.push_back(0);  // origin bottom-left
        appendBottomUpBgr(out, image, 1);
        return writeBytes(out, path);
    }
    out.push_back(32);
    out.push_back(0x28);  // origin top-left, eight alpha bits
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    return writeBytes(out, path);
}

bool writeBmp(const Image& image, const std::string& path) {
    const std::size_t stride = (static_cast<std::size_t>(image.width) * 3 + 3) & ~std::size_t{3};
    const auto dataSize = static_cast<std::uint32_t>(stride * image.height);
    std::vector<std::uint8_t> out = {'B', 'M'};
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(image.width));
    put32(out, static_cast<std::uint32_t>(image.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, dataSize);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    appendBottomUpBgr(out, image, 4);
    return writeBytes(out, path);
}

}  // namespace

bool writePictureFile(const Image& image, const std::string& path, ScreenshotFormat format) {
    if (image.empty()) return false;
    switch (format) {
        case ScreenshotFormat::Bmp: return writeBmp(image, path);
        case ScreenshotFormat::Jpeg: return writeJpeg(image, path);
        case ScreenshotFormat::Tga: return writeTga(image, path);
        case ScreenshotFormat::Png: return writePng(image, path);
    }
    return false;
}

Image scaleNearest(const Image& image, int width, int height) {
    Image out(width, height);
    out.hasAlpha = image.hasAlpha;
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * image.width / width);
            std::copy_n(image.pixel(sx, sy), 4, out.pixel(x, y));
        }
    }
    return out;
}

}  // namespace sh
