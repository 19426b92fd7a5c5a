#pragma once
// The arcade save: the shot introduced, 1.5 s to place the gloves, the flight in which the ball
// shrinks and fades in while the gloves follow the pointer at a speed set by the skills, the
// after-flight animation, and the result. One call runs one frame's steps of the current phase.

#include <cstdint>

#include "match/match_state.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// The gloves' reference point and the ball's: a save needs them within this city-block distance.
constexpr int kSaveReach = 27;
constexpr int kBallDrawX = 125, kBallDrawY = 130;  // the ball is drawn at ball + these
constexpr int kBallReachX = 115, kBallReachY = 120;
constexpr int kGlovesRestX = 320, kGlovesRestY = 280;

// What the frame drew for the screen: the phase whose steps ran.
struct ArcadeFrame {
    int phase = ArcadeIntro;
    bool resolvedNow = false;  // phase 3 booked the outcome; nothing else of it is drawn
    bool missed = false;       // after the flight: the ball went past the gloves
};

// One frame of the arcade save at `now`, with the pointer where the last input step read it.
ArcadeFrame arcadeFrame(World& world, Rng& rng, MatchState& match, MatchNews& news, int pointerX, int pointerY,
                        std::uint32_t now, std::uint32_t& tickStamp, int difficulty);

// The gloves' angle in degrees from the pointer copy (single precision, as the gloves are drawn).
float glovesAngleFor(int pointerX, int pointerY);

// The accuracy shown: 100 - missDistance (below 0 for a wide miss).
inline int arcadeAccuracy(const MatchState& match) { return 100 - match.missDistance; }

}  // namespace sh
