#pragma once
// Counters of the world are 16-bit: sums and products wrap as they would in 16-bit arithmetic,
// and divisions truncate toward zero.

#include <cstdint>

namespace sh {

constexpr std::int16_t wrap16(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// Adds d to a 16-bit counter in place, wrapping.
constexpr void add16(std::int16_t& field, int d) { field = wrap16(field + d); }

constexpr std::int16_t clamp16(int v, int lo, int hi) {
    return static_cast<std::int16_t>(v < lo ? lo : (v > hi ? hi : v));
}

}  // namespace sh
