// Feeds arbitrary bytes to the JPEG decoder and holds every answer to the rules of picture_checks.h.
#include "fuzz/picture_checks.h"

// Huffman coding spends at least one bit on every 8 x 8 block.
constexpr std::size_t kPixelsPerByte = 512;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return sh::fuzz::checkDecoder(sh::decodeJpeg, kPixelsPerByte, data, size);
}
