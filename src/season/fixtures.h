#pragma once
// The fixture calendar of every national top division: a double round robin by the circle
// method, one round of matches per league day.

#include "world/world.h"

namespace sh {

// Writes league days 1..2N-2 of nation index `nation` (0..7), N being the number of its
// division-1 teams, with all scores 0. Slots from N/2 on and later days are left untouched.
void buildFixtures(World& world, int nation);

// The last league day of a nation's season: 2 x leagueSize - 2.
int lastLeagueDay(const World& world, int nation);

// Whether the user's season is over: leagueDay beyond the last day of the user's league.
bool seasonOver(const World& world);

// The slot 0..leagueSize/2-1 of `day` in nation `nation` where `team` plays, or -1.
int fixtureSlotOf(const World& world, int nation, int day, int team);

}  // namespace sh
