#pragma once
// World generation for a new career: 9 999 computer players with names, countries, roles and
// skills, a 22-man squad with shirt numbers for every team, the first line-ups and the calendars.

#include "world/rng.h"
#include "world/world.h"

namespace sh {

// base / 2 + U(3) + U(base); above 100 becomes 99 (exactly 100 stays). A base below 1 counts as 1.
int skillRoll(Rng& rng, int base);

// Gives the player a first name and a surname from the pool of his country (country code 26
// draws a first name only). A pool without any name of that nationality leaves the index 0.
void pickPlayerName(World& world, Rng& rng, int player);

// Players, squads, high shirt numbers, line-ups of every team and the calendars of every nation.
void generateWorld(World& world, Rng& rng);

}  // namespace sh
