#pragma once
// Simulated league matches: score, scorers, the booking of a result into the league table and
// the keepers' prestige, bookings and knocks.

#include "world/int16.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// The outcome of the last result booked for the user's team, seen from his side.
enum UserResult : i16 { UserLost = 0, UserDrew = 1, UserWon = 2, UserDidNotPlay = -1 };

// How a result is booked, and what it leaves for the match report.
struct ResultBooking {
    bool userSitsOut = false;  // the day runs without the user: his slot-1 keeper kept goal
    i16 userResult = UserDidNotPlay;
};

// The sum of a player's nine skill fields, in 16-bit arithmetic. Here, so that the match day's
// passes need not call out for it.
inline i16 skillTotal(const Player& p) {
    return wrap16(p.baseSkill1 + p.baseSkill2 + p.baseSkill3 + p.baseSkill4 + p.heading + p.defenderSkill + p.shooting +
                  p.midfielderSkill + p.keeperSkill);
}

// The summed skills of every player of `team` in the starting eleven (squadStatus 2).
i16 teamStrength(const World& world, int team);

// Every team's strength in one pass over the players: strengths[t] = teamStrength(world, t).
void allTeamStrengths(const World& world, i16 (&strengths)[kTeamTableSize]);

// Credits `goals` goals to players of `team` drawn from its squad; returns `goals`.
int creditScorers(World& world, Rng& rng, int goals, int team);

// Books the score already stored in the slot: table counters of both teams, booking.userResult
// and both keepers' prestige and goals conceded.
void applyResult(World& world, Rng& rng, int nation, int day, int slot, ResultBooking& booking);

// Decides the match in the slot: score and scorers, then applyResult, then bookings and knocks.
void simulateMatch(World& world, Rng& rng, int nation, int day, int slot, ResultBooking& booking);

// The same with both teams' strengths already known.
void simulateMatch(World& world, Rng& rng, int nation, int day, int slot, i16 homeStrength, i16 awayStrength,
                   ResultBooking& booking);

}  // namespace sh
