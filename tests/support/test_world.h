#pragma once
// A small hand-made world for the season and career tests, shaped like the shipped data: 174
// teams in eight nations (GERMANY .. NETHERLAND with 18 top-division and 5 second-division clubs,
// ITALY with 6; BRAZIL 18 and USA 16 clubs without a second division; team 174 a spare
// second-division club), and name pools of every nationality.

#include <memory>

#include "world/rng.h"
#include "world/world.h"

namespace sh::test {

constexpr int kTopClubs = 18;

// The teams and name pools as the data loading leaves them; players all zero.
std::unique_ptr<World> makeLoadedWorld();

// A loaded world with a new career started at `row` of the nation's five least famous clubs.
std::unique_ptr<World> makeCareerWorld(Rng& rng, int nation = 0, int row = 0);

// Gives every team of the user's league distinct points, the user's club ending at `place`
// (0-based) of the table; other nations get points by team number.
void setFinalTable(World& world, int place);

// A rng whose clock always reads `ms`.
Rng fixedClockRng(std::uint32_t seed, std::uint32_t ms = 777);

}  // namespace sh::test
