#pragma once
// The match day's two passes over every player, before and after the line-ups.

#include <cstdint>

#include "world/lineup.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// Form recovers for those who rested and wears for those who started; suspensions run down and
// a third caution turns into a one-match suspension. Reads the records only: the new forms and
// suspensions are left in facts, with every status NotSelected, for the line-ups to read and
// ratingsPass to write, so that the records are written once a day instead of twice.
void playersWeek(const World& world, Rng& rng, PickFacts* facts);
// The same pass, a player at a time, and eight players side by side (on machines with SSE2,
// where playersWeek is this one).
void playersWeekOneByOne(const World& world, Rng& rng, PickFacts* facts);
void playersWeekInLanes(const World& world, Rng& rng, PickFacts* facts);

// One pass over the players: the week's forms and suspensions and the line-ups' statuses are
// written (a third caution is cleared with them), idle keepers lose prestige,
// starters gain an appearance, players who have played get a rating, appearances are capped at
// the day, and the starters' skills are summed into their team's strength. The goalkeepers met
// on the way are listed for the next keeper ranking (unless there are more than it takes, when
// it looks for itself).
void ratingsPass(World& world, Rng& rng, int difficulty, const PickFacts* facts, i16 (&strengths)[kTeamTableSize]);
// The rating pass's first step over players from..to-1 (to - from a multiple of 8 for the lanes):
// the week's forms and suspensions, a third caution cleared and the line-ups' statuses written
// from facts (as the week's pass and the line-ups left them), and the players who have more to do
// listed in busy (room for to - from + 8): all but outfield players who have not played this
// season and do not start. Returns how many. A player at a time, and eight side by side.
int settleWeekOneByOne(World& world, const PickFacts* facts, int from, int to, int day, std::uint16_t* busy);
int settleWeekInLanes(World& world, const PickFacts* facts, int from, int to, int day, std::uint16_t* busy);

}  // namespace sh
