/*
 * Decodes UTF-8 one sequence at a time and keeps the characters that fit a single byte.
 */
#include "engine/text_input.h"

namespace sh {

std::string utf8ToLatin1(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07u;
        } else {  // a continuation byte without its lead, or an invalid byte
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool whole = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            // For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
            code = (code << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3Fu);
        }
        // In a broken sequence j stands on the byte that broke it, so that byte is read next as a
        // lead of its own.
        i = j;
        if (!whole) continue;
        // Indexed by extra: C1 81 decodes to 0x41, which is below 0x80, and is dropped.
        static constexpr unsigned kShortest[4] = {0, 0x80, 0x800, 0x10000};
        if (code < kShortest[extra]) continue;  // overlong form
        if (code >= 1 && code <= 0xFF) out += static_cast<char>(code);
    }
    return out;
}

}  // namespace sh
