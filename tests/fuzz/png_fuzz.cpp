// Feeds arbitrary bytes to the PNG decoder and holds every answer to the rules of picture_checks.h.
#include "fuzz/picture_checks.h"

// Deflate packs at most 1032 bytes into one, a pixel takes at least one bit.
constexpr std::size_t kPixelsPerByte = 8256;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return sh::fuzz::checkDecoder(sh::decodePng, kPixelsPerByte, data, size);
}
