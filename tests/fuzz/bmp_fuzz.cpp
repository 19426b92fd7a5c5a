// Feeds arbitrary bytes to the BMP decoder and holds every answer to the rules of picture_checks.h.
#include "fuzz/picture_checks.h"

// A 24-bit row holds at least three bytes a pixel.
constexpr std::size_t kPixelsPerByte = 1;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return sh::fuzz::checkDecoder(sh::decodeBmp, kPixelsPerByte, data, size);
}
