#pragma once
// Eight players side by side in SSE2 registers: eight consecutive 16-bit fields of eight records
// loaded and turned so that each register holds one field of all eight, and their facts written.

#if defined(__SSE2__)

#include <cstddef>

#include "world/lanes.h"
#include "world/lineup.h"
#include "world/records.h"

namespace sh::lanes {

// Fields of a window, counted from the byte offset `first` of the record.
constexpr int fieldIn(std::size_t first, std::size_t offset) { return static_cast<int>((offset - first) / 2); }

// field[k] holds field k of the window starting at byte `first` of players p[0..7]. The window
// must end inside the record.
struct Window {
    V field[8];
    Window(const Player* p, std::size_t first) {
        for (int k = 0; k < kWidth; ++k)
            field[k] = _mm_loadu_si128(reinterpret_cast<const V*>(reinterpret_cast<const char*>(p + k) + first));
        transpose(field);
    }
};

// Eight players' facts, written in place.
inline void storeFacts(PickFacts* out, V form, V role, V suspension, V status) {
    static_assert(sizeof(PickFacts) == 8 && offsetof(PickFacts, form) == 0 && offsetof(PickFacts, role) == 2 &&
                  offsetof(PickFacts, suspension) == 4 && offsetof(PickFacts, status) == 6);
    const EightRecords records = recordsOf(form, role, suspension, status);
    for (int k = 0; k < 4; ++k) _mm_storeu_si128(reinterpret_cast<V*>(out) + k, records.pair[k]);
}

}  // namespace sh::lanes

#endif
