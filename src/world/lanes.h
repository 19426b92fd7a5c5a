#pragma once
// Small tools for eight 16-bit lanes in an SSE2 register, for the loops of the match day that
// work out eight players or squad places side by side.

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstdint>

namespace sh::lanes {

using V = __m128i;
constexpr int kWidth = 8;

inline V load(const std::int16_t* p) { return _mm_load_si128(reinterpret_cast<const V*>(p)); }
inline void store(std::int16_t* p, V v) { _mm_store_si128(reinterpret_cast<V*>(p), v); }
inline V splat(int v) { return _mm_set1_epi16(static_cast<std::int16_t>(v)); }
// 1 where a mask is set, 0 elsewhere.
inline V ones(V mask) { return _mm_srli_epi16(mask, 15); }
// a where the mask is set, b elsewhere.
inline V choose(V mask, V a, V b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }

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

// The lanes as numbers 0..65535, taken out of the register one by one: a loop that reads memory
// at them need not wait for a store of the whole register to be read back in pieces.
struct Places {
    unsigned at[kWidth];
};
inline Places placesOf(V v) {
    return {{static_cast<unsigned>(_mm_extract_epi16(v, 0)), static_cast<unsigned>(_mm_extract_epi16(v, 1)),
             static_cast<unsigned>(_mm_extract_epi16(v, 2)), static_cast<unsigned>(_mm_extract_epi16(v, 3)),
             static_cast<unsigned>(_mm_extract_epi16(v, 4)), static_cast<unsigned>(_mm_extract_epi16(v, 5)),
             static_cast<unsigned>(_mm_extract_epi16(v, 6)), static_cast<unsigned>(_mm_extract_epi16(v, 7))}};
}

// The lanes whose bit is set in each set of eight bits, in order, and how many there are: a loop
// lists the lanes a mask picks with one store of the row.
struct LaneLists {
    std::uint8_t lane[256][kWidth];
    std::uint8_t count[256];
};
constexpr LaneLists makeLaneLists() {
    LaneLists l{};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < kWidth; ++k)
            if (bits >> k & 1) l.lane[bits][l.count[bits]++] = static_cast<std::uint8_t>(k);
    return l;
}
inline constexpr LaneLists kLaneLists = makeLaneLists();

// Writes the numbers first + k of the lanes set in `bits` to out[0..count), where out has room
// for eight, and returns their count.
inline int listLanes(unsigned bits, int first, std::uint16_t* out) {
    const V lanes = _mm_loadl_epi64(reinterpret_cast<const V*>(kLaneLists.lane[bits]));
    _mm_storeu_si128(reinterpret_cast<V*>(out), _mm_add_epi16(_mm_unpacklo_epi8(lanes, _mm_setzero_si128()), splat(first)));
    return kLaneLists.count[bits];
}

// Eight records of four 16-bit fields, two records to a register (r01 holds records 0 and 1),
// turned into one register per field.
struct FourFields {
    V field[4];
};
inline FourFields fieldsOf(V r01, V r23, V r45, V r67) {
    const V a = _mm_unpacklo_epi16(r01, r23), b = _mm_unpackhi_epi16(r01, r23);
    const V c = _mm_unpacklo_epi16(r45, r67), d = _mm_unpackhi_epi16(r45, r67);
    const V low03 = _mm_unpacklo_epi16(a, b), low47 = _mm_unpacklo_epi16(c, d);    // fields 0 and 1
    const V high03 = _mm_unpackhi_epi16(a, b), high47 = _mm_unpackhi_epi16(c, d);  // fields 2 and 3
    return {{_mm_unpacklo_epi64(low03, low47), _mm_unpackhi_epi64(low03, low47), _mm_unpacklo_epi64(high03, high47),
             _mm_unpackhi_epi64(high03, high47)}};
}

// The other way: four fields of eight records made into the records, two to a register.
struct EightRecords {
    V pair[4];  // pair[k] holds records 2k and 2k + 1
};
inline EightRecords recordsOf(V f0, V f1, V f2, V f3) {
    const V low01 = _mm_unpacklo_epi16(f0, f1), high01 = _mm_unpackhi_epi16(f0, f1);
    const V low23 = _mm_unpacklo_epi16(f2, f3), high23 = _mm_unpackhi_epi16(f2, f3);
    return {{_mm_unpacklo_epi32(low01, low23), _mm_unpackhi_epi32(low01, low23), _mm_unpacklo_epi32(high01, high23),
             _mm_unpackhi_epi32(high01, high23)}};
}

// Eight rows of eight lanes turned into eight columns.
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

}  // namespace sh::lanes

#endif
