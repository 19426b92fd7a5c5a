#pragma once
// A new career: the career record and the league tables are reset and a fresh world is
// generated; then a nationality and one of the five least famous clubs of its top division are
// chosen and the user's goalkeeper takes the first keeper's place in that club.

#include "career/career_session.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

constexpr int kStartSkillPoints = 30;  // points the user spreads over the four skills
constexpr int kStartListRows = 5;      // only the five least famous clubs can be chosen
constexpr int kChoosableNations = 6;   // GERMANY .. NETHERLAND

// Clears the career and every team's table counters, sets the start values (age 18, a retirement
// age of 34..42, ...) and generates the world. Divisions are left as earlier careers left them.
void startNewCareer(World& world, Rng& rng, CareerSession& session);

// The nationality choice: leagueNation = nation, no team chosen yet, and orderList holds the
// nation's clubs, least famous first. Returns how many of them can be chosen (at most five).
int chooseNationality(World& world, int nation);

// Places the user's goalkeeper (player 0) in squad slot 0 of `team` and sets the keepers'
// statuses; the keeper who held the slot keeps his team but leaves the squad.
void startCareerAtTeam(World& world, int team);

}  // namespace sh
