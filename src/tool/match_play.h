#pragma once
// The user's match of the day played headless by a fixed script, through the same match rules as
// the screen, on a virtual clock: frame f runs at C + 14 f.

#include <cstdio>
#include <string>

#include "tool/session.h"

namespace sh::sim {

// instant: every shot at Instant; strategic: option O of each strategic save; arcade: the mouse
// game, the mouse kept still at the gloves' rest or following the ball.
enum class SavePolicy { Instant, Strategic, ArcadeStill, ArcadeFollow };

struct MatchScript {
    SavePolicy saves = SavePolicy::Instant;
    int option = 1;  // strategic: the option row clicked, 1 top .. 3 bottom
};

// "instant", "strategic:O", "arcade:still" or "arcade:follow".
MatchScript parseSaves(const std::string& option, const std::string& text);

constexpr std::uint32_t kFrameMs = 14;

// Whether the user plays today's match: the season is not over and the next-match button would
// not have him sit out.
bool userPlaysToday(const World& world);

// The match screen entered, played frame by frame to the finish click, the match report entered
// and left at once for the career main screen. The session's time ends at the finish frame. With
// `trace`, one line per frame after its input step (see traceLine) goes there.
void playUserMatch(Session& s, const MatchScript& script, std::FILE* trace = nullptr);

}  // namespace sh::sim
