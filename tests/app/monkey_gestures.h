#pragma once
// The monkey's input: a seeded stream of what a user's hands do, each gesture drawn from the
// seed and what the screen shows (its window size and its layout items), so one seed always
// plays the same game.

#include <cstdint>
#include <string>

#include "engine/headless_kit.h"
#include "shell/game.h"

namespace sh::monkey {

// splitmix64: small, fast, and the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int n);             // 0..n-1
    int between(int lo, int hi);  // lo..hi
    bool chance(int perMille);    // true perMille times in 1000

private:
    std::uint64_t state_;
};

struct Gesture {
    enum Kind { Move, Click, Hold, RightClick, Key, Type, CloseWindow, SkipDays };
    Kind kind = Move;
    int x = 0, y = 0;
    std::uint32_t gapMs = 0;   // from the last input to this gesture
    std::uint32_t heldMs = 0;  // Click, Hold, RightClick, Key
    int key = 0;
    std::string text;  // Type, UTF-8
};

// The next gesture for the screen the game shows. SkipDays comes only where `canSkipDays` holds.
Gesture drawGesture(Dice& dice, const Game& game, bool canSkipDays);

// Puts the gesture's inputs into the kit's script from the kit's time on.
void schedule(HeadlessKit& kit, const Gesture& g);

// "click at 512,77 held 40 ms", for the trace and the failure line.
std::string describe(const Gesture& g);

}  // namespace sh::monkey
