/*
 * Decodes PNG, JPEG and TGA files into one in-memory form, straight RGBA with the top row first,
 * and encodes that form back to the same three formats. readImage and writeImage choose the codec
 * from the lowercased extension, while the per-format functions can also be called directly. The
 * picture readers load the whole file first, decode from memory and hand over the result only once
 * decoding has succeeded. Failures come back as false plus a message; libjpeg's fatal errors are
 * turned into that form by a longjmp out of its error handler.
 */
#include "image_io.h"

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

#include <jpeglib.h>
#include <png.h>

#include "engine/picture_io.h"

namespace art {

// The colour is packed as 0xRRGGBBAA, so 0xFF8000FF fills the picture with R 255, G 128, B 0, A
// 255. A colour of 0 gives fully transparent black.
Image makeImage(int width, int height, std::uint32_t rgba) {
    Image image;
    image.width = width;
    image.height = height;
    image.hasAlpha = true;
    // Widening the first factor makes the whole product std::size_t, so a large picture does not
    // overflow int.
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        image.rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        image.rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        image.rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return image;
}

// Returns the text after the last dot in lower case, without the dot: "Back.JPG" gives "jpg". A
// path with no dot gives an empty string, which readImage and writeImage reject as an unknown
// format.
std::string lowerExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return "";
    std::string ext = path.substr(dot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

namespace {

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    auto read = sh::readWholeFile(path);
    if (!read) {
        error = "cannot open " + path;
        return false;
    }
    bytes = std::move(*read);
    return true;
}

// What jpegFail needs to leave libjpeg: the return point and room for the message. base must stay
// the first member, because libjpeg holds only a pointer to it and jpegFail casts that pointer
// back to the whole trap.
struct JpegErrorTrap {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The message is formatted before the jump,
// while the error's parameters are still in info, and the setjmp branch of the caller then reports
// it.
void jpegFail(j_common_ptr info) {
    auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// Warnings (such as data ending early) are counted, not printed: the reader turns them into an error.
void jpegQuiet(j_common_ptr info, int level) {
    // Negative levels are libjpeg's warnings; zero and above are trace messages, which are
    // dropped.
    if (level < 0) ++info->err->num_warnings;
}

}  // namespace

// The game's own PNG decoder, so the check sees a picture exactly as the game will load it.
bool readPng(const std::string& path, Image& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error)) return false;
    std::optional<sh::Image> png = sh::decodePng(bytes);
    if (!png) {
        error = path + ": not a readable PNG (damaged, empty or over " + std::to_string(sh::kMaxPictureSide) +
                " pixels a side)";
        return false;
    }
    // out is first touched here, so a failed read leaves the caller's picture as it was.
    out.width = png->width;
    out.height = png->height;
    out.hasAlpha = png->hasAlpha;
    out.rgba = std::move(png->rgba);
    return true;
}

// Decodes to RGB and widens each row to RGBA. There are two ways to fail: a fatal error jumps back
// to the setjmp branch, and a warning lets decoding run to its end but still rejects the picture.
bool readJpeg(const std::string& path, Image& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error)) return false;
    if (bytes.size() < 4) {
        error = path + ": too short for a JPEG";
        return false;
    }
    jpeg_decompress_struct info;
    JpegErrorTrap trap;
    info.err = jpeg_std_error(&trap.base);
    trap.base.error_exit = jpegFail;
    trap.base.emit_message = jpegQuiet;
    Image image;
    std::vector<std::uint8_t> row;
    // setjmp returns 0 when first called and 1 when jpegFail jumps back, so this branch runs only
    // after a fatal error. It must be set up before the first library call that can fail.
    if (setjmp(trap.jump)) {
        error = path + ": damaged JPEG (" + trap.message + ")";
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // The source reads straight from bytes, so that vector must stay alive and unchanged until
    // decoding ends.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Must be set after the header is read, which fills in defaults, and before decompression
    // starts. Greyscale files are then expanded to three channels too, as the row copy expects.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.hasAlpha = false;
    // Filling with 255 makes the picture opaque, since the loop below writes only the three colour
    // bytes of each pixel.
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    row.resize(static_cast<std::size_t>(image.width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < image.width; ++x) std::memcpy(image.at(x, y), &row[x * 3], 3);
    }
    jpeg_finish_decompress(&info);
    const long warnings = info.err->num_warnings;
    jpeg_destroy_decompress(&info);
    // When the data ends early libjpeg only warns and pads out the picture, so without this test a
    // cut-off file would pass as complete.
    if (warnings > 0) {
        error = path + ": damaged JPEG (data is corrupt or ends early)";
        return false;
    }
    out = std::move(image);
    return true;
}

namespace {

// Reads the fixed 18-byte header, whose numbers are little-endian: width bytes 0x80, 0x02 give 128
// + 512 = 640. It judges neither format nor size, and its error lacks the path, which the callers
// put in front.
bool parseTgaHeader(const std::vector<std::uint8_t>& b, TgaInfo& info, int& w, int& h, std::size_t& dataStart,
                    std::string& error) {
    if (b.size() < 18) {
        error = "too short for a TGA header";
        return false;
    }
    info.imageType = b[2];
    w = b[12] | (b[13] << 8);
    h = b[14] | (b[15] << 8);
    info.bitsPerPixel = b[16];
    info.alphaBits = b[17] & 0x0F;
    info.topDown = (b[17] & 0x20) != 0;
    const int colourMapLength = b[5] | (b[6] << 8);
    // Pixels follow the header, the optional ID text and the optional colour map. Entry bits round
    // up to whole bytes: 256 entries of 24 bits take 768 bytes, so with no ID text the pixels
    // start at 18 + 768 = 786.
    dataStart = 18 + b[0] + static_cast<std::size_t>(b[1] ? colourMapLength * ((b[7] + 7) / 8) : 0);
    return true;
}

}  // namespace

// Succeeds for any file long enough to hold a header, so it also describes TGA kinds that readTga
// refuses.
bool readTgaInfo(const std::string& path, TgaInfo& info, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error)) return false;
    int w = 0, h = 0;
    std::size_t start = 0;
    if (!parseTgaHeader(bytes, info, w, h, start, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool readTga(const std::string& path, Image& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error)) return false;
    TgaInfo info;
    int w = 0, h = 0;
    std::size_t start = 0;
    if (!parseTgaHeader(bytes, info, w, h, start, error)) {
        error = path + ": " + error;
        return false;
    }
    if (info.imageType != 2 || (info.bitsPerPixel != 32 && info.bitsPerPixel != 24)) {
        error = path + ": only uncompressed true-colour TGA is read (type " + std::to_string(info.imageType) + ", " +
                std::to_string(info.bitsPerPixel) + " bits)";
        return false;
    }
    const std::size_t bpp = static_cast<std::size_t>(info.bitsPerPixel / 8);
    // Bytes beyond the pixels are accepted, as a TGA may end with a footer. A 640 x 480 picture at
    // 32 bits with no ID or colour map needs at least 18 + 1228800 bytes.
    if (w <= 0 || h <= 0 || bytes.size() < start + bpp * w * h) {
        error = path + ": TGA pixel data is truncated";
        return false;
    }
    Image image;
    image.width = w;
    image.height = h;
    image.hasAlpha = info.bitsPerPixel == 32 && info.alphaBits == 8;
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row) {
        // Bottom-up files store the lowest row first: with h = 480, file row 0 goes to y = 479.
        const int y = info.topDown ? row : h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* src = &bytes[start + (static_cast<std::size_t>(row) * w + x) * bpp];
            std::uint8_t* dst = image.at(x, y);
            // TGA stores blue first, so red and blue change places.
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
            dst[3] = bpp == 4 ? src[3] : 255;
        }
    }
    out = std::move(image);
    return true;
}

// Only the extension decides; a file whose content does not match it fails inside the chosen
// reader.
bool readImage(const std::string& path, Image& out, std::string& error) {
    const std::string ext = lowerExtension(path);
    if (ext == "png") return readPng(path, out, error);
    if (ext == "jpg" || ext == "jpeg") return readJpeg(path, out, error);
    if (ext == "tga") return readTga(path, out, error);
    error = path + ": unknown picture format";
    return false;
}

bool writePng(const std::string& path, const Image& image, std::string& error) {
    png_image png;
    // libpng's simplified API needs the structure zeroed and its version set before use.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first 0 keeps the samples as 8-bit data, and the second, the row stride, tells libpng
    // that rows are packed without padding, as they are in Image.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        error = path + ": cannot write PNG (" + png.message + ")";
        return false;
    }
    return true;
}

// Alpha is dropped, not blended: a transparent pixel is written with whatever colour it holds.
bool writeJpeg(const std::string& path, const Image& image, int quality, std::string& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    jpeg_compress_struct info;
    JpegErrorTrap trap;
    info.err = jpeg_std_error(&trap.base);
    trap.base.error_exit = jpegFail;
    if (setjmp(trap.jump)) {
        error = path + ": JPEG encoder failed (" + trap.message + ")";
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that comes first. They also choose the sampling
    // factors, so the loop that sets those to 1 must come after this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < image.width; ++x) std::memcpy(&row[x * 3], image.at(x, y), 3);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Builds the file in memory and writes it in one go. The header has 16 bits for each side, so
// neither may exceed 65535.
bool writeTga(const std::string& path, const Image& image, std::string& error) {
    std::vector<std::uint8_t> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = static_cast<std::uint8_t>(image.width & 0xFF);
    bytes[13] = static_cast<std::uint8_t>(image.width >> 8);
    bytes[14] = static_cast<std::uint8_t>(image.height & 0xFF);
    bytes[15] = static_cast<std::uint8_t>(image.height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;  // 8 alpha bits, rows stored top-down
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            bytes.insert(bytes.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool writeImage(const std::string& path, const Image& image, std::string& error) {
    const std::string ext = lowerExtension(path);
    if (ext == "png") return writePng(path, image, error);
    if (ext == "jpg" || ext == "jpeg") return writeJpeg(path, image, 96, error);
    if (ext == "tga") return writeTga(path, image, error);
    error = path + ": unknown picture format";
    return false;
}

}  // namespace art
