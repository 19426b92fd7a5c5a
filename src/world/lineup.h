#pragma once
// Line-up selection: before every match day each team picks its starting eleven (the slot-0
// keeper and ten outfield players) and its bench (one keeper, five outfield players); the rest of
// the squad is not selected. The result is every squad member's squadStatus.

#include "world/rng.h"
#include "world/worker_pool.h"
#include "world/world.h"

namespace sh {

// Rewrites squadStatus of the 22 squad members of team `team` (the squad is copied into
// world.orderList[0..21]). Reseeds rng with the team number first, so the same squad state always
// gives the same choice, and reseeds it from the clock at the end.
// A squad short of eligible players ends with a shorter line-up instead of searching forever.
void chooseLineUp(World& world, Rng& rng, int team);

// What the search reads of a player, packed small so that every squad's facts stay in cache
// while a whole match day's line-ups are picked (on a match day, the form and suspension the
// week's pass worked out, before they reach the records). No field is of a character type, so
// that writing facts in a loop never makes the compiler reload what the loop keeps in registers.
struct PickFacts {
    i16 form;
    i16 role;  // 0..3, or kNoRole for any other value
    i16 suspension;
    i16 status;  // the squadStatus the line-ups gave him
};
constexpr i16 kNoRole = 4;

inline PickFacts pickFacts(const Player& p) {
    const bool known = p.role >= Goalkeeper && p.role <= Forward;
    return {p.form, known ? p.role : kNoRole, p.suspension, p.squadStatus};
}

// Every line-up of a match day: chooseLineUp for each team of status 2 in team order, with
// facts[p] = pickFacts(world.players[p]) for every player, leaving the statuses in
// facts[p].status instead of the records, for the caller to write on its next pass over the
// players. The searches may share out over the pool's threads: each reads only the facts and
// keeps its picks to itself, and the picks are written and the generator reseeded team by team
// in order afterwards, so the outcome is the serial one on any number of threads.
void chooseAllLineUps(World& world, Rng& rng, PickFacts* facts, WorkerPool* pool);

}  // namespace sh
