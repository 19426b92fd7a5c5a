// PNG through libpng's simplified interface, JPEG through libjpeg.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "engine/picture_io.h"
#include "world/file_read.h"

namespace sh {

namespace {

std::optional<Image> refuse(std::string* reason, std::string why) {
    if (reason) *reason = std::move(why);
    return std::nullopt;
}

// Deflate packs at most 1032 bytes into one; every row starts with a filter byte, and no pixel
// takes less than one bit.
std::size_t leastPngBytes(std::size_t width, std::size_t height) {
    return (height * (1 + (width + 7) / 8) + 1031) / 1032;
}

std::uint32_t bigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// Bytes of filtered pixel data the header promises: a filter byte and the packed pixels of every
// row, over the seven passes of an interlaced picture.
std::size_t promisedPngBytes(std::span<const std::uint8_t> b) {
    const std::size_t width = bigEndian32(b, 16), height = bigEndian32(b, 20);
    const int depth = b[24], colour = b[25];
    const bool interlaced = b[28] != 0;
    const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    const std::size_t bits = static_cast<std::size_t>(channels * depth);
    auto pass = [&](std::size_t x0, std::size_t y0, std::size_t dx, std::size_t dy) -> std::size_t {
        const std::size_t w = width > x0 ? (width - x0 + dx - 1) / dx : 0;
        const std::size_t h = height > y0 ? (height - y0 + dy - 1) / dy : 0;
        return w > 0 ? h * (1 + (w * bits + 7) / 8) : 0;
    };
    if (!interlaced) return pass(0, 0, 1, 1);
    return pass(0, 0, 8, 8) + pass(4, 0, 8, 8) + pass(0, 4, 4, 8) + pass(2, 0, 4, 4) + pass(0, 2, 2, 4) +
           pass(1, 0, 2, 2) + pass(0, 1, 1, 2);
}

// Inflates the IDAT chunks into a small scratch buffer, only counting, so that a file whose pixel
// data is cut short or damaged is refused before the picture is allocated. Empty when the data
// holds at least what the header promises.
std::string pngDataRefusal(std::span<const std::uint8_t> b) {
    const std::size_t promised = promisedPngBytes(b);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "no memory to check the PNG";
    unsigned char scratch[16384];
    std::size_t inflated = 0;
    int status = Z_OK;
    for (std::size_t at = 8; status == Z_OK && at + 12 <= b.size();) {
        const std::size_t length = bigEndian32(b, at);
        if (length > b.size() - at - 12) break;
        if (std::memcmp(&b[at + 4], "IDAT", 4) == 0) {
            z.next_in = const_cast<Bytef*>(&b[at + 8]);
            z.avail_in = static_cast<uInt>(length);
            while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0)) {
                z.next_out = scratch;
                z.avail_out = sizeof scratch;
                status = inflate(&z, Z_NO_FLUSH);
                inflated += sizeof scratch - z.avail_out;
                if (status == Z_BUF_ERROR) status = Z_OK;  // wants the next chunk
                if (inflated >= promised) break;
            }
        }
        if (inflated >= promised) break;
        at += 12 + length;
    }
    inflateEnd(&z);
    if (status != Z_OK && status != Z_STREAM_END)
        return "damaged PNG pixel data (" + std::string(z.msg ? z.msg : "") + ")";
    if (inflated < promised)
        return "its pixel data is cut short (" + byteCount(inflated) + " of " + byteCount(promised) + ")";
    return {};
}

}  // namespace

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* reason) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return refuse(reason, std::string("not a readable PNG (") + png.message + ")");
    std::string why = pictureSizeRefusal(png.width, png.height, leastPngBytes(png.width, png.height), bytes.size());
    if (why.empty()) why = pngDataRefusal(bytes);
    if (!why.empty()) {
        png_image_free(&png);
        return refuse(reason, why);
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        why = std::string("damaged PNG (") + png.message + ")";
        png_image_free(&png);
        return refuse(reason, why);
    }
    image.hasAlpha = alpha;
    return image;
}

namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

void jpegFail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

// A warning (a cut-off file, corrupt data that libjpeg papers over) stops decoding like an error;
// trace messages (levels above 0) are dropped.
void jpegWarningFails(j_common_ptr info, int level) {
    if (level < 0) jpegFail(info);
}

void jpegQuiet(j_common_ptr, int) {}

// Huffman coding spends at least one bit on every 8 x 8 block of the picture.
std::size_t leastJpegBytes(std::size_t width, std::size_t height) {
    return (((width + 7) / 8) * ((height + 7) / 8) + 7) / 8;
}

// Memory libjpeg may take for its own buffers. A progressive picture keeps every coefficient (two
// bytes each, up to four components), which a damaged file could claim for a picture its bytes do
// not hold, so the allowance grows with the file, up to what the largest picture needs.
constexpr long kJpegMostWorkMemory = 4L * kMaxPictureSide * kMaxPictureSide * 2;
constexpr long kJpegBaseWorkMemory = 4L << 20;
constexpr long kJpegWorkMemoryPerFileByte = 256;

long jpegWorkMemory(std::size_t fileBytes) {
    const auto grown = kJpegBaseWorkMemory + kJpegWorkMemoryPerFileByte * static_cast<long>(fileBytes);
    return std::min(kJpegMostWorkMemory, grown);
}

// How a decoding ended; the reason's text is made by the caller, outside the setjmp frame.
struct JpegAttempt {
    enum Outcome { Decoded, Damaged, SizeRefused, NotColour, ArithmeticCoded } outcome = Damaged;
    long width = 0, height = 0;  // the header's claim
};

// Fills `image` from the file, or says why not in `attempt` (libjpeg's message in `error`). Kept
// free of objects with destructors between setjmp and the possible longjmp.
void decodeJpegInto(std::span<const std::uint8_t> bytes, Image& image, JpegError& error, JpegAttempt& attempt) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegWarningFails;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        attempt.outcome = JpegAttempt::Damaged;
        return;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = jpegWorkMemory(bytes.size());
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // libjpeg decodes arithmetic-coded data that runs out as zeros, without a warning: damage
    // could not be told from a picture. The game's pictures are Huffman-coded.
    if (info.arith_code) {
        jpeg_destroy_decompress(&info);
        attempt.outcome = JpegAttempt::ArithmeticCoded;
        return;
    }
    attempt.width = info.image_width;
    attempt.height = info.image_height;
    if (!pictureSizeFits(attempt.width, attempt.height, leastJpegBytes(info.image_width, info.image_height),
                         bytes.size())) {
        jpeg_destroy_decompress(&info);
        attempt.outcome = JpegAttempt::SizeRefused;
        return;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        attempt.outcome = JpegAttempt::NotColour;
        return;
    }
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    // The buffer grows with the rows decoded, so a damaged file that claims a big picture costs
    // only what its data really holds before the damage stops it.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.clear();
    // Rows are decoded into the RGBA row's tail end, then spread out to four bytes a pixel.
    while (info.output_scanline < info.output_height) {
        image.rgba.resize(image.rgba.size() + rowBytes);
        std::uint8_t* row = image.pixel(0, static_cast<int>(info.output_scanline));
        std::uint8_t* rgb = row + image.width;  // 3w bytes fit in [w, 4w)
        JSAMPROW rows[1] = {rgb};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < image.width; ++x) {
            row[x * 4 + 0] = rgb[x * 3 + 0];
            row[x * 4 + 1] = rgb[x * 3 + 1];
            row[x * 4 + 2] = rgb[x * 3 + 2];
            row[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    image.rgba.shrink_to_fit();
    attempt.outcome = JpegAttempt::Decoded;
}

bool writeJpegFile(const Image& image, std::FILE* file) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegQuiet;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * 3);
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* row = image.pixel(0, static_cast<int>(info.next_scanline));
        for (int x = 0; x < image.width; ++x) std::memcpy(&rgb[x * 3], row + x * 4, 3);
        JSAMPROW rows[1] = {rgb.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* reason) {
    if (bytes.size() < 4) return refuse(reason, "too short for a JPEG");
    Image image;
    JpegError error;
    JpegAttempt attempt;
    decodeJpegInto(bytes, image, error, attempt);
    switch (attempt.outcome) {
        case JpegAttempt::Decoded: return image;
        case JpegAttempt::Damaged:
            if (error.manager.msg_code == JERR_NO_BACKING_STORE)  // the allowance above ran out
                return refuse(reason, "a progressive JPEG that needs more memory than its " + byteCount(bytes.size()) +
                                          " justify");
            return refuse(reason, std::string("damaged JPEG (") + error.message + ")");
        case JpegAttempt::NotColour: return refuse(reason, "not a colour or grey JPEG");
        case JpegAttempt::ArithmeticCoded:
            return refuse(reason, "an arithmetic-coded JPEG, which the game does not read");
        case JpegAttempt::SizeRefused: break;
    }
    return refuse(reason, pictureSizeRefusal(attempt.width, attempt.height,
                                             leastJpegBytes(static_cast<std::size_t>(attempt.width),
                                                            static_cast<std::size_t>(attempt.height)),
                                             bytes.size()));
}

bool writeJpeg(const Image& image, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = writeJpegFile(image, file);
    return (std::fclose(file) == 0) && ok;
}

bool writePng(const Image& image, const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgb;
    const void* pixels = image.rgba.data();
    if (!image.hasAlpha) {
        rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
        for (std::size_t i = 0, n = static_cast<std::size_t>(image.width) * image.height; i < n; ++i)
            std::memcpy(&rgb[i * 3], &image.rgba[i * 4], 3);
        png.format = PNG_FORMAT_RGB;
        pixels = rgb.data();
    }
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, pixels, 0, nullptr);
    png_image_free(&png);
    return ok != 0;
}

}  // namespace sh
