// What every picture decoder promises, whatever bytes it is handed: a decoded picture has sides
// of 1..4096, one RGBA pixel per pixel and, unless it has alpha, every alpha byte 255; it never
// claims more pixels than the file's bytes can hold at the format's tightest packing; a refusal
// always says why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/picture_io.h"

namespace sh::fuzz {

using Decoder = std::optional<Image> (*)(std::span<const std::uint8_t>, std::string*);

inline void expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "picture fuzz: %s\n", what);
    std::abort();
}

// pixelsPerByte: the most pixels one byte of the format can stand for.
inline int checkDecoder(Decoder decode, std::size_t pixelsPerByte, const std::uint8_t* data, std::size_t size) {
    std::string reason;
    const std::optional<Image> image = decode(std::span<const std::uint8_t>(data, size), &reason);
    if (!image) {
        expect(!reason.empty(), "a refusal without a reason");
        return 0;
    }
    expect(reason.empty(), "a decoded picture with a refusal");
    expect(image->width >= 1 && image->width <= kMaxPictureSide, "width");
    expect(image->height >= 1 && image->height <= kMaxPictureSide, "height");
    const std::size_t pixels = static_cast<std::size_t>(image->width) * image->height;
    expect(image->rgba.size() == pixels * 4, "buffer size");
    expect(pixels <= pixelsPerByte * size, "more pixels than the bytes can hold");
    if (!image->hasAlpha)
        for (std::size_t i = 3; i < image->rgba.size(); i += 4)
            expect(image->rgba[i] == 255, "alpha of an opaque picture");
    return 0;
}

}  // namespace sh::fuzz
