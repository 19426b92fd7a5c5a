#pragma once
// Line-up selection: before every match day each team picks its starting eleven (the slot-0
// keeper and ten outfield players) and its bench (one keeper, five outfield players); the rest of
// the squad is not selected. The result is every squad member's squadStatus.

#include "world/rng.h"
#include "world/world.h"

namespace sh {

// Rewrites squadStatus of the 22 squad members of team `team` (the squad is copied into
// world.orderList[0..21]). Reseeds rng with the team number first, so the same squad state always
// gives the same choice, and reseeds it from the clock at the end.
// A squad short of eligible players ends with a shorter line-up instead of searching forever.
void chooseLineUp(World& world, Rng& rng, int team);

// What the search reads of a player, packed small so that every squad's facts stay in cache
// while a whole match day's line-ups are picked. No field is of a character type, so that
// writing facts in a loop never makes the compiler reload what the loop keeps in registers.
struct PickFacts {
    i16 form;
    i16 role;       // 0..3, or kNoRole for any other value
    i16 suspended;  // 1 while the suspension is not 0
    i16 squad;      // the last team whose line-up read him today, 0 before
    i16 status;     // the squadStatus a line-up gave him
};
constexpr i16 kNoRole = 4;

inline PickFacts pickFacts(const Player& p) {
    const bool known = p.role >= Goalkeeper && p.role <= Forward;
    return {p.form, known ? p.role : kNoRole, static_cast<i16>(p.suspension != 0), 0, p.squadStatus};
}

// The same with facts[p] = pickFacts(world.players[p]) for every player, each team at most once
// between two fillings of facts (a player whose squad field already names the team is taken for
// one listed twice in that squad). The statuses go into facts[p].status instead of the records,
// for the caller to copy on its next pass over the players.
void chooseLineUp(World& world, Rng& rng, int team, PickFacts* facts);

}  // namespace sh
