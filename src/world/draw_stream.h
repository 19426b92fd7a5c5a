#pragma once
// The Rng's coming draws made ahead in lanes, for long loops whose draws do not feed the
// generator back: one state update waits for the last, but the state k steps on is an affine
// function a_k * s + c_k of today's, so lanes k steps apart run side by side. A loop reads
// values ahead of its position, takes those it uses, and leaves the generator exactly where
// the same draws one by one would have left it.

#include <cstdint>

#include "world/rng.h"

namespace sh {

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
    static constexpr int kLanes = 8;
    static constexpr int kChunk = 256;

    std::uint32_t state() const { return used_ > 0 ? states_[used_ - 1] : start_; }

    void fill(std::uint32_t from) {
        start_ = from;
        used_ = 0;
        std::uint32_t s = from;
        for (int k = 0; k < kLanes; ++k) states_[k] = s = Rng::next(s);
        constexpr RngJump lanes = Rng::jump(kLanes);
        for (int k = kLanes; k < kChunk; ++k) states_[k] = lanes.from(states_[k - kLanes]);
        for (int k = 0; k < kChunk; ++k) {
            const auto v = static_cast<std::uint16_t>(Rng::value(states_[k]));
            mod10_[k] = static_cast<std::uint8_t>(v % 10);
            mod3_[k] = static_cast<std::uint8_t>(v % 3);
        }
    }

    Rng& rng_;
    std::uint32_t start_ = 0;
    int used_ = 0;
    std::uint32_t states_[kChunk];
    std::uint8_t mod10_[kChunk];
    std::uint8_t mod3_[kChunk];
};

}  // namespace sh
