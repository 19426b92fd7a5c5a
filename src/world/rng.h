#pragma once
// The game's one pseudo-random generator. Every draw of the simulation goes through an Rng, so
// a fixed seed and a fixed clock replay a career exactly.

#include <cstdint>
#include <functional>

namespace sh {

class Rng {
public:
    using Clock = std::function<std::uint32_t()>;

    explicit Rng(std::uint32_t seed = 0, Clock clock = {}) : state_(seed), clock_(std::move(clock)) {}

    void seed(std::uint32_t x) { state_ = x; }
    std::uint32_t state() const { return state_; }

    // Next value 0..32767.
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 32767u);
    }

    // A draw 0..n-1 (the next value modulo n). n must be positive.
    int below(int n) { return next() % n; }

    // The clock that "reseed from the clock" reads: the kit's millisecond clock in the game, a
    // fixed value in the headless tool and the tests. Without a clock it reads 0.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    std::uint32_t clockMs() const { return clock_ ? clock_() : 0u; }
    void reseedFromClock() { seed(clockMs()); }

private:
    std::uint32_t state_;
    Clock clock_;
};

}  // namespace sh
