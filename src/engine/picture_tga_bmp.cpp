// Our own TGA and BMP readers and writers, and the by-extension loader.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/picture_io.h"
#include "engine/refusals.h"
#include "world/file_read.h"

namespace sh {

bool writeJpeg(const Image& image, const std::string& path);  // picture_png_jpeg.cpp
bool writePng(const Image& image, const std::string& path);

namespace {

// Neither this nor le32 checks its bounds, so the decoders test the length of the data before
// reading a header. The result is 0 to 65535, never negative.
int le16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
// Each byte is widened to unsigned before its shift, since a high byte shifted by 24 in a plain
// int could overflow. The sign appears only in the last cast: FE FF FF FF reads as -2, which is
// how a BMP's negative height arrives.
std::int32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
                                     (static_cast<std::uint32_t>(b[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

// Lets a decoder set its reason and return empty in one statement; a null reason is allowed and
// just drops the text.
std::optional<Image> refuse(std::string* reason, std::string why) {
    if (reason) *reason = std::move(why);
    return std::nullopt;
}

// Pixels a TGA's data holds at most: all of them raw, or in run packets of 128 pixels a packet.
std::size_t leastTgaBytes(std::size_t count, int bytes, bool rle) {
    // The packet count is rounded up. For 300 pixels of 3 bytes, (300 + 127) / 128 is 3 packets of
    // 1 + 3 bytes, so 12 bytes at least, against 900 raw.
    return rle ? (count + 127) / 128 * (1 + static_cast<std::size_t>(bytes)) : count * static_cast<std::size_t>(bytes);
}

// One TGA pixel of `bytes` bytes (BGR(A) or grey) to RGBA.
void tgaPixel(const std::uint8_t* p, int bytes, bool keepAlpha, std::uint8_t* out) {
    if (bytes == 1) {
        out[0] = out[1] = out[2] = p[0];
        out[3] = 255;
    } else if (bytes == 2) {  // 5-5-5 with one attribute bit
        // Each five-bit value is stretched so that 31 gives 255 and 16 gives 131. The attribute
        // bit is dropped and the pixel is opaque.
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

std::optional<Image> decodeTga(std::span<const std::uint8_t> b, std::string* reason) {
    // The fixed header is 18 bytes, so every header read below, up to b[17], lies inside the data.
    if (b.size() < 18) return refuse(reason, "too short for a TGA");
    const int idLength = b[0], colourMapType = b[1], type = b[2];
    const int width = le16(b, 12), height = le16(b, 14), bits = b[16], descriptor = b[17];
    const bool rle = type == 10 || type == 11;
    const bool grey = type == 3 || type == 11;
    if (colourMapType != 0 || !(type == 2 || type == 3 || type == 10 || type == 11))
        return refuse(reason, "a TGA of a kind the game does not read (type " + std::to_string(type) + ")");
    if (grey ? bits != 8 : (bits != 16 && bits != 24 && bits != 32))
        return refuse(reason, "a TGA of " + std::to_string(bits) + " bits a pixel");
    const int bytes = bits / 8;
    const bool keepAlpha = bytes == 4;
    // The id field follows the header, and with colour maps refused above the pixels start right
    // after it.
    std::size_t at = 18 + static_cast<std::size_t>(idLength);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // An id field running past the end would make the subtraction wrap to a huge number, so it
    // counts as no data and the size test refuses the file.
    const std::size_t data = b.size() > at ? b.size() - at : 0;
    // The data is measured against the header before anything is allocated.
    if (std::string size = pictureSizeRefusal(width, height, leastTgaBytes(count, bytes, rle), data); !size.empty())
        return refuse(reason, size);

    // Pixels in file order, placed by the origin bits afterwards. Run packets grow the buffer as
    // they are read, so data cut short costs only what it held; the picture is made once all of
    // it is there.
    std::vector<std::uint8_t> ordered(rle ? 0 : count * 4);
    std::size_t done = 0;
    while (done < count) {
        // Raw pixels need no test of their own here: the size test has already shown that count *
        // bytes bytes follow the header.
        if (!rle) {
            for (; done < count; ++done, at += bytes) tgaPixel(&b[at], bytes, keepAlpha, &ordered[done * 4]);
            break;
        }
        if (at >= b.size()) return refuse(reason, "the TGA's pixel data is cut short");
        const int header = b[at++];
        // The low seven bits hold the pixel count less one, so 0x83 is a run of 4. A packet that
        // claims more than the picture has left is cut to the remainder, which keeps done from
        // passing count.
        const std::size_t run = std::min<std::size_t>(static_cast<std::size_t>((header & 127) + 1), count - done);
        ordered.resize((done + run) * 4);
        // With the high bit set, one stored pixel is repeated for the whole run, so the position
        // moves on by a single pixel afterwards. Otherwise the packet holds run separate pixels.
        if (header & 128) {
            if (at + bytes > b.size()) return refuse(reason, "the TGA's pixel data is cut short");
            for (std::size_t i = 0; i < run; ++i) tgaPixel(&b[at], bytes, keepAlpha, &ordered[(done + i) * 4]);
            at += bytes;
        } else {
            if (at + run * bytes > b.size()) return refuse(reason, "the TGA's pixel data is cut short");
            for (std::size_t i = 0; i < run; ++i, at += bytes)
                tgaPixel(&b[at], bytes, keepAlpha, &ordered[(done + i) * 4]);
        }
        done += run;
    }
    Image image(width, height);
    image.hasAlpha = keepAlpha;
    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    for (int row = 0; row < height; ++row) {
        // Without the 0x20 bit the first row in the file is the bottom one: in a picture 4 high,
        // row 0 lands at y = 3. Columns are mirrored in the same way by the 0x10 bit.
        const int y = topDown ? row : height - 1 - row;
        for (int col = 0; col < width; ++col) {
            const int x = rightToLeft ? width - 1 - col : col;
            std::copy_n(&ordered[(static_cast<std::size_t>(row) * width + col) * 4], 4, image.pixel(x, y));
        }
    }
    return image;
}

std::optional<Image> decodeBmp(std::span<const std::uint8_t> b, std::string* reason) {
    // 54 bytes are the 14-byte file header and the 40-byte info header, which covers all the
    // fields read below.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return refuse(reason, "not a BMP picture");
    const std::int32_t dataAt = le32(b, 10), headerSize = le32(b, 14);
    const std::int32_t width = le32(b, 18), rawHeight = le32(b, 22);
    const int bits = le16(b, 28);
    const std::int32_t compression = le32(b, 30);
    if (headerSize < 40 || compression != 0 || (bits != 24 && bits != 32))
        return refuse(reason, "a BMP of a kind the game does not read (" + std::to_string(bits) + " bits a pixel, " +
                                  (compression != 0 ? "compressed)" : "uncompressed)"));
    // INT32_MIN has no positive counterpart, so negating it on the next line would overflow. A
    // negative data offset would turn into a huge one when converted to size_t.
    if (rawHeight == INT32_MIN || dataAt < 0) return refuse(reason, "a damaged BMP header");
    const std::int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and a stride
    // of 16. A negative width counts as 0 here and is refused by the size test, which gets the
    // real width.
    const std::size_t stride = (static_cast<std::size_t>(std::max(width, 0)) * (bits / 8) + 3) & ~std::size_t{3};
    const std::size_t data = b.size() > static_cast<std::size_t>(dataAt) ? b.size() - dataAt : 0;
    if (std::string size =
            pictureSizeRefusal(width, height, stride * static_cast<std::size_t>(std::max(height, 0)), data);
        !size.empty())
        return refuse(reason, size);
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* src = &b[static_cast<std::size_t>(dataAt) + stride * row];
        // A negative height marks rows stored from the top down; a positive one means the bottom
        // row comes first.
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

// Both sides must be within 1 to kMaxPictureSide. Data longer than leastBytes passes, so trailing
// bytes do not cause a refusal.
bool pictureSizeFits(long width, long height, std::size_t leastBytes, std::size_t fileBytes) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide && leastBytes <= fileBytes;
}

// An empty string means the size is accepted. The sides are judged before the byte count, so the
// message about missing data appears only for a picture whose sides are in range.
std::string pictureSizeRefusal(long width, long height, std::size_t leastBytes, std::size_t fileBytes) {
    if (pictureSizeFits(width, height, leastBytes, fileBytes)) return {};
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0) return "a picture of " + size + " pixels";
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return "a picture of " + size + " pixels; sides are limited to " + std::to_string(kMaxPictureSide);
    return "claims " + size + " pixels, which need at least " + byteCount(leastBytes) + "; it holds " +
           byteCount(fileBytes);
}

// The reason for a failed read is lost here; loadPictureFile does its own read so that it can
// report it.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    FileRead read = readFileBounded(path, kMaxPictureFileBytes);
    if (!read.ok()) return std::nullopt;
    // bytes is a member of read, so without the explicit move the whole buffer would be copied
    // into the optional.
    return std::move(read.bytes);
}

namespace {

using Decoder = std::optional<Image> (*)(std::span<const std::uint8_t>, std::string*);

// Goes by the name alone, in any letter case. A dot followed later by a slash belongs to a
// directory, so "shots.v2/pic" has no extension and gets nullptr.
Decoder decoderFor(const std::string& path) {
    std::string ext;
    if (const auto dot = path.find_last_of('.'); dot != std::string::npos && path.find('/', dot) == std::string::npos)
        ext = path.substr(dot + 1);
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII names.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png") return decodePng;
    if (ext == "jpg" || ext == "jpeg") return decodeJpeg;
    if (ext == "tga") return decodeTga;
    if (ext == "bmp") return decodeBmp;
    return nullptr;
}

}  // namespace

// Each way to fail is reported through refuseFile with its own reason before the empty return. The
// kind is settled first, so a file with an unknown extension is never read.
std::optional<Image> loadPictureFile(const std::string& path) {
    const Decoder decode = decoderFor(path);
    if (!decode) {
        refuseFile(path, "not a picture kind the game reads");
        return std::nullopt;
    }
    const FileRead read = readFileBounded(path, kMaxPictureFileBytes);
    if (!read.ok()) {
        refuseFile(path, read.refusal);
        return std::nullopt;
    }
    if (read.bytes.empty()) {
        refuseFile(path, "is empty");
        return std::nullopt;
    }
    // Filled in by the decoder when it refuses, and looked at only then.
    std::string why;
    auto image = decode(read.bytes, &why);
    if (!image) refuseFile(path, why);
    return image;
}

namespace {

// Low byte first, matching le16; bits above the sixteenth are dropped.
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
    // For 5 pixels and an align of 4, row is 15 and pad is (4 - 3) % 4 = 1. The outer remainder
    // turns a full 4 into 0 when the row already fits, and an align of 1 gives no padding.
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
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts too, since buffered bytes may fail to reach the disk only at that point.
    return (std::fclose(file) == 0) && written;
}

bool writeTga(const Image& image, const std::string& path) {
    // Twelve bytes of header: no id, no colour map, type 2 for uncompressed colour, and a zero
    // origin. The two sizes, the depth and the descriptor that follow complete the 18.
    std::vector<std::uint8_t> out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(out, image.width);
    put16(out, image.height);
    // Pictures without alpha go out as 24-bit rows from the bottom up, those with alpha as 32-bit
    // rows from the top down. The descriptor must agree with the row order, and decodeTga reads
    // both forms.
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
    // Must equal the padded row that appendBottomUpBgr makes with an align of 4, because the sizes
    // are written before the pixels. A 5 x 2 picture has a stride of 16, 32 bytes of data and a
    // file size of 86.
    const std::size_t stride = (static_cast<std::size_t>(image.width) * 3 + 3) & ~std::size_t{3};
    const auto dataSize = static_cast<std::uint32_t>(stride * image.height);
    std::vector<std::uint8_t> out = {'B', 'M'};
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(image.width));
    // The positive height declares bottom-up rows, the order in which the pixels are appended.
    // Alpha is not stored.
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
    // An empty picture is turned down before a file is opened, so an existing file at that path
    // stays as it was.
    if (image.empty()) return false;
    switch (format) {
        case ScreenshotFormat::Bmp: return writeBmp(image, path);
        case ScreenshotFormat::Jpeg: return writeJpeg(image, path);
        case ScreenshotFormat::Tga: return writeTga(image, path);
        case ScreenshotFormat::Png: return writePng(image, path);
    }
    // Reached only by a format value outside the four cases.
    return false;
}

// Each target pixel takes the source pixel at its scaled position, rounded down: from 3 wide to 2,
// columns 0 and 1 read source columns 0 and 1. As y stays below height, sy stays below
// image.height. A zero side runs no loop, so nothing is divided by zero.
Image scaleNearest(const Image& image, int width, int height) {
    Image out(width, height);
    out.hasAlpha = image.hasAlpha;
    for (int y = 0; y < height; ++y) {
        // The product is formed in long long, as two large sides could overflow an int.
        const int sy = static_cast<int>(static_cast<long long>(y) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * image.width / width);
            std::copy_n(image.pixel(sx, sy), 4, out.pixel(x, y));
        }
    }
    return out;
}

}  // namespace sh
