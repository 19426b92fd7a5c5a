// PNG through libpng's simplified interface, JPEG through libjpeg.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "engine/picture_io.h"

namespace sh {

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (png.width == 0 || png.height == 0 || png.width > kMaxPictureSide || png.height > kMaxPictureSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    image.hasAlpha = alpha;
    return image;
}

namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegFail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// Returns false on a damaged file. Kept free of objects with destructors between setjmp and the
// possible longjmp.
bool decodeJpegInto(std::span<const std::uint8_t> bytes, Image& image) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxPictureSide ||
        info.output_height > kMaxPictureSide || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    // Rows are decoded into the RGBA buffer's tail end, then spread out to four bytes a pixel.
    while (info.output_scanline < info.output_height) {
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
    return true;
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

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    Image image;
    if (!decodeJpegInto(bytes, image)) return std::nullopt;
    return image;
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
