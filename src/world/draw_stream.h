#pragma once
// The Rng's coming draws made ahead in lanes, for long loops whose draws do not feed the
// generator back: one state update waits for the last, but the state k steps on is an affine
// function a_k * s + c_k of today's, so lanes k steps apart run side by side. A loop reads
// values ahead of its position, takes those it uses, and leaves the generator exactly where
// the same draws one by one would have left it.

#include <algorithm>
#include <cstdint>

#include "world/rng.h"

namespace sh {

constexpr int kDrawLanes = 8;

// The n states after `from` (n a multiple of kDrawLanes), in lanes kDrawLanes steps apart.
inline void drawStates(std::uint32_t from, int n, std::uint32_t* states) {
    std::uint32_t s = from;
    for (int k = 0; k < kDrawLanes; ++k) states[k] = s = Rng::next(s);
    constexpr RngJump lanes = Rng::jump(kDrawLanes);
    for (int k = kDrawLanes; k < n; ++k) states[k] = lanes.from(states[k - kDrawLanes]);
}

// The values of n states modulo 10 and modulo 3 (the compiler does them eight at a time).
inline void drawRemainders(const std::uint32_t* states, int n, std::uint8_t* mod10, std::uint8_t* mod3) {
    for (int k = 0; k < n; ++k) {
        const auto v = static_cast<std::uint16_t>(Rng::value(states[k]));
        mod10[k] = static_cast<std::uint8_t>(v % 10);
        mod3[k] = static_cast<std::uint8_t>(v % 3);
    }
}

// The remainders of the next n values (n rounded up to kDrawLanes, for arrays that long), for a
// pass that first works out where each of its draws falls and then reads them in any order.
inline void drawRemainders(std::uint32_t from, int n, std::uint8_t* mod10, std::uint8_t* mod3) {
    constexpr int kPiece = 256;  // states of a piece stay in the L1 cache
    std::uint32_t states[kPiece];
    for (int k = 0; k < n; k += kPiece) {
        const int count = std::min(kPiece, (n - k + kDrawLanes - 1) / kDrawLanes * kDrawLanes);
        drawStates(from, count, states);
        drawRemainders(states, count, mod10 + k, mod3 + k);
        from = states[count - 1];
    }
}

class DrawStream {
public:
    static constexpr int kReach = 4;  // values readable ahead of the position

    explicit DrawStream(Rng& rng) : rng_(rng) { fill(rng.state()); }
    DrawStream(const DrawStream&) = delete;
    DrawStream& operator=(const DrawStream&) = delete;
    ~DrawStream() { rng_.seed(state()); }

    // Value k places on (0 = the next draw), 0..32767, for k < kReach.
    int peek(int k) const { return Rng::value(states_[used_ + k]); }
    // The same value modulo 10 and modulo 3, worked out for a whole chunk at once, so that a loop
    // whose next position depends on a value waits for one load instead of a division.
    int peekMod10(int k) const { return mod10_[used_ + k]; }
    int peekMod3(int k) const { return mod3_[used_ + k]; }
    // Uses the next n values (n may be 0). The total taken between two refills stays below
    // kChunk - kReach as long as refill() comes at least once per kReach values.
    void take(int n) { used_ += n; }
    // Makes sure kReach values can be read ahead; call it once per loop step.
    void refill() {
        if (used_ > kChunk - kReach) fill(state());
    }

private:
    static constexpr int kChunk = 256;

    std::uint32_t state() const { return used_ > 0 ? states_[used_ - 1] : start_; }

    void fill(std::uint32_t from) {
        start_ = from;
        used_ = 0;
        drawStates(from, kChunk, states_);
        drawRemainders(states_, kChunk, mod10_, mod3_);
    }

    Rng& rng_;
    std::uint32_t start_ = 0;
    int used_ = 0;
    std::uint32_t states_[kChunk];
    std::uint8_t mod10_[kChunk];
    std::uint8_t mod3_[kChunk];
};

}  // namespace sh
