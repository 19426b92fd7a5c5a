#pragma once
// Eight players side by side in SSE2 registers: eight consecutive 16-bit fields of eight records
// loaded and turned so that each register holds one field of all eight, and the small tools the
// match day's passes use on such lanes.

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "world/lineup.h"
#include "world/records.h"

namespace sh::lanes {

using V = __m128i;
constexpr int kWidth = 8;

// Fields of a window, counted from the byte offset `first` of the record.
constexpr int fieldIn(std::size_t first, std::size_t offset) { return static_cast<int>((offset - first) / 2); }

inline void transpose(V (&r)[8]) {
    const V a0 = _mm_unpacklo_epi16(r[0], r[1]), a1 = _mm_unpackhi_epi16(r[0], r[1]);
    const V a2 = _mm_unpacklo_epi16(r[2], r[3]), a3 = _mm_unpackhi_epi16(r[2], r[3]);
    const V a4 = _mm_unpacklo_epi16(r[4], r[5]), a5 = _mm_unpackhi_epi16(r[4], r[5]);
    const V a6 = _mm_unpacklo_epi16(r[6], r[7]), a7 = _mm_unpackhi_epi16(r[6], r[7]);
    const V b0 = _mm_unpacklo_epi32(a0, a2), b1 = _mm_unpackhi_epi32(a0, a2);
    const V b2 = _mm_unpacklo_epi32(a1, a3), b3 = _mm_unpackhi_epi32(a1, a3);
    const V b4 = _mm_unpacklo_epi32(a4, a6), b5 = _mm_unpackhi_epi32(a4, a6);
    const V b6 = _mm_unpacklo_epi32(a5, a7), b7 = _mm_unpackhi_epi32(a5, a7);
    r[0] = _mm_unpacklo_epi64(b0, b4), r[1] = _mm_unpackhi_epi64(b0, b4);
    r[2] = _mm_unpacklo_epi64(b1, b5), r[3] = _mm_unpackhi_epi64(b1, b5);
    r[4] = _mm_unpacklo_epi64(b2, b6), r[5] = _mm_unpackhi_epi64(b2, b6);
    r[6] = _mm_unpacklo_epi64(b3, b7), r[7] = _mm_unpackhi_epi64(b3, b7);
}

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

inline V load(const std::int16_t* p) { return _mm_load_si128(reinterpret_cast<const V*>(p)); }
inline void store(std::int16_t* p, V v) { _mm_store_si128(reinterpret_cast<V*>(p), v); }
inline V splat(int v) { return _mm_set1_epi16(static_cast<std::int16_t>(v)); }
// 1 where a mask is set, 0 elsewhere.
inline V ones(V mask) { return _mm_srli_epi16(mask, 15); }

// Lane k: the sum of lanes 0..k.
inline V prefixSum(V x) {
    x = _mm_add_epi16(x, _mm_slli_si128(x, 2));
    x = _mm_add_epi16(x, _mm_slli_si128(x, 4));
    return _mm_add_epi16(x, _mm_slli_si128(x, 8));
}
// Every lane: the last lane of x.
inline V splatLast(V x) { return _mm_shuffle_epi32(_mm_shufflehi_epi16(x, 0xFF), 0xFF); }
inline int lastLane(V x) { return static_cast<std::int16_t>(_mm_extract_epi16(x, 7)); }

// The set masks of eight lanes as eight bits.
inline unsigned bitsOf(V mask) { return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(mask, _mm_setzero_si128()))); }

// Eight players' facts, written in place.
inline void storeFacts(PickFacts* out, V form, V role, V suspension, V status) {
    static_assert(sizeof(PickFacts) == 8 && offsetof(PickFacts, form) == 0 && offsetof(PickFacts, role) == 2 &&
                  offsetof(PickFacts, suspension) == 4 && offsetof(PickFacts, status) == 6);
    const V formRole[2] = {_mm_unpacklo_epi16(form, role), _mm_unpackhi_epi16(form, role)};
    const V suspensionStatus[2] = {_mm_unpacklo_epi16(suspension, status), _mm_unpackhi_epi16(suspension, status)};
    V* to = reinterpret_cast<V*>(out);
    for (int h = 0; h < 2; ++h) {
        _mm_storeu_si128(to + 2 * h, _mm_unpacklo_epi32(formRole[h], suspensionStatus[h]));
        _mm_storeu_si128(to + 2 * h + 1, _mm_unpackhi_epi32(formRole[h], suspensionStatus[h]));
    }
}

}  // namespace sh::lanes

#endif
