#pragma once
// The game's one pseudo-random generator. Every draw of the simulation goes through an Rng, so
// a fixed seed and a fixed clock replay a career exactly.

#include <cstdint>
#include <functional>

namespace sh {

// The generator's update applied n times, s -> a * s + c: the state n draws on from any state.
struct RngJump {
    std::uint32_t a = 1, c = 0;
    constexpr std::uint32_t from(std::uint32_t s) const { return a * s + c; }
};

class Rng {
public:
    using Clock = std::function<std::uint32_t()>;
    static constexpr std::uint32_t kMultiplier = 214013u;
    static constexpr std::uint32_t kIncrement = 2531011u;

    explicit Rng(std::uint32_t seed = 0, Clock clock = {}) : state_(seed), clock_(std::move(clock)) {}

    void seed(std::uint32_t x) { state_ = x; }
    std::uint32_t state() const { return state_; }

    // Next value 0..32767.
    int next() {
        state_ = next(state_);
        return value(state_);
    }
    // The state after s, and the value a state gives.
    static constexpr std::uint32_t next(std::uint32_t s) { return s * kMultiplier + kIncrement; }
    static constexpr int value(std::uint32_t s) { return static_cast<int>((s >> 16) & 32767u); }

    // By squaring, so that a jump of thousands of draws costs a few steps.
    static constexpr RngJump jump(int n) {
        RngJump total, step{kMultiplier, kIncrement};
        for (; n > 0; n >>= 1, step = then(step, step))
            if (n & 1) total = then(total, step);
        return total;
    }

    // A draw 0..n-1 (the next value modulo n). n must be positive.
    int below(int n) { return next() % n; }

    // The clock that "reseed from the clock" reads: the kit's millisecond clock in the game, a
    // fixed value in the headless tool and the tests. Without a clock it reads 0.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    std::uint32_t clockMs() const { return clock_ ? clock_() : 0u; }
    void reseedFromClock() { seed(clockMs()); }

private:
    // x followed by y. Powers of one update commute, so the order only matters for the name.
    static constexpr RngJump then(RngJump x, RngJump y) { return {y.a * x.a, y.a * x.c + y.c}; }

    std::uint32_t state_;
    Clock clock_;
};

}  // namespace sh
