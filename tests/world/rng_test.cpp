#include <gtest/gtest.h>

#include "world/draw_stream.h"
#include "world/int16.h"
#include "world/rng.h"

namespace sh {

TEST(Rng, FollowsTheLinearCongruentialSequence) {
    // x = x * 214013 + 2531011 (mod 2^32), output (x >> 16) & 32767, worked by hand from seed 0.
    Rng rng(0);
    EXPECT_EQ(rng.next(), 38);
    EXPECT_EQ(rng.state(), 2531011u);
    EXPECT_EQ(rng.next(), 7719);
    EXPECT_EQ(rng.next(), 21238);
    Rng one(1);
    EXPECT_EQ(one.next(), 41);
}

TEST(Rng, BelowIsTheNextValueModuloN) {
    Rng a(12345), b(12345);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.below(7), b.next() % 7);
}

TEST(Rng, ReseedFromClockReadsTheInjectedClock) {
    std::uint32_t now = 500;
    Rng rng(99, [&] { return now; });
    rng.reseedFromClock();
    EXPECT_EQ(rng.state(), 500u);
    now = 77;
    rng.reseedFromClock();
    EXPECT_EQ(rng.state(), 77u);
    Rng noClock(5);
    noClock.reseedFromClock();
    EXPECT_EQ(noClock.state(), 0u);
}

TEST(Int16, CountersWrapLike16BitArithmetic) {
    std::int16_t c = 32767;
    add16(c, 1);
    EXPECT_EQ(c, -32768);
    EXPECT_EQ(wrap16(65536 + 5), 5);
    EXPECT_EQ(clamp16(130, 0, 120), 120);
    EXPECT_EQ(clamp16(-3, 0, 120), 0);
}

// The draws made ahead in lanes: every value read (and its remainders) is the one the generator
// would give next, and the generator ends where taking the same draws one by one leaves it,
// across many refills (takes of 0 to 3 values a step, as the match day's passes take them), with
// nothing taken, and for a jump of any length.
TEST(DrawStream, GivesTheGeneratorsValuesAndLeavesItWhereTheDrawsWould) {
    Rng pattern(77);
    for (const int steps : {0, 1, 5, 63, 64, 65, 1000, 20000}) {
        Rng streamed(4242u + static_cast<std::uint32_t>(steps)), plain(4242u + static_cast<std::uint32_t>(steps));
        {
            DrawStream draws(streamed);
            for (int k = 0; k < steps; ++k) {
                draws.refill();
                const int n = pattern.below(4);
                Rng ahead = plain;
                for (int j = 0; j < DrawStream::kReach; ++j) {
                    const int value = ahead.next();
                    ASSERT_EQ(draws.peek(j), value) << steps << " " << k;
                    ASSERT_EQ(draws.peekMod10(j), value % 10) << steps << " " << k;
                    ASSERT_EQ(draws.peekMod3(j), value % 3) << steps << " " << k;
                }
                draws.take(n);
                for (int j = 0; j < n; ++j) plain.next();
            }
        }
        EXPECT_EQ(streamed.state(), plain.state()) << steps << " steps";
    }
    for (const int n : {0, 1, 2, 7, 129, 5000}) {
        Rng r(9);
        for (int k = 0; k < n; ++k) r.next();
        EXPECT_EQ(Rng::jump(n).from(9), r.state()) << n;
    }
}

}  // namespace sh
