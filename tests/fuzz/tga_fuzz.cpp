// Feeds arbitrary bytes to the TGA decoder and holds every answer to the rules of picture_checks.h.
#include "fuzz/picture_checks.h"

// A run packet of two bytes (grey) paints at most 128 pixels.
constexpr std::size_t kPixelsPerByte = 64;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return sh::fuzz::checkDecoder(sh::decodeTga, kPixelsPerByte, data, size);
}
