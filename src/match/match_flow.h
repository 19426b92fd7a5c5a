#pragma once
// The user's match from kick-off to the final whistle, without the drawing: the set-up when the
// match screen opens, the clock with its minute ticks and whistles, and leaving the match, which
// books the result and plays the rest of the league day.

#include <cstdint>
#include <string>
#include <vector>

#include "career/career_session.h"
#include "match/match_state.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// The help shown before kick-off.
extern const char* const kMatchHelpText;

// Every line the clock writes (kick-off, half time, full time) and the help, %s still in.
std::vector<std::string> flowTextTemplates();

// Fills the match of the user's team on today's league day: line-ups, goal limits, referee
// strictness, score and clock at zero, the help text. Draws four goal-limit and two card numbers.
void setUpMatch(World& world, Rng& rng, MatchState& match, MatchNews& news);

// What one run of the clock did.
enum class ClockStep { Nothing, MinutePassed, HalfTime, FullTime };

// One frame's run of the clock at `now` (milliseconds; tickStamp is the stamp of the last minute):
// a minute passes when more than 1000 - 190 x speed ms have gone by, with its event round (one
// minute in five) and the form drift of one row a side; then the kick-off text, half time and full
// time. Runs only while the speed is above Paused and no shot is in progress.
ClockStep runClock(World& world, Rng& rng, MatchState& match, MatchNews& news, std::uint32_t now,
                   std::uint32_t& tickStamp);

// The user's side's line-up and its row 0, his own goalkeeper.
bool userPlaysAtHome(const World& world, const MatchState& match);
LineupEntry* userLineup(const World& world, MatchState& match);

// The row of `player` in either line-up, or nullptr.
LineupEntry* lineupRowOf(MatchState& match, int player);

// After the final whistle: the score into today's round, the result booked, the rest of the day
// played (advanceMatchDay, reseeding from the clock as every line-up does) and the user's season
// statistics updated.
void leaveMatch(World& world, Rng& rng, const MatchState& match, CareerSession& session, int difficulty);

}  // namespace sh
