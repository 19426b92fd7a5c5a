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
// while a whole match day's line-ups are picked.
struct PickFacts {
    i16 form;
    u8 role;       // 0..3, or kNoRole for any other value
    u8 suspended;  // 1 while the suspension is not 0
};
constexpr u8 kNoRole = 4;

inline PickFacts pickFacts(const Player& p) {
    const bool known = p.role >= Goalkeeper && p.role <= Forward;
    return {p.form, static_cast<u8>(known ? p.role : kNoRole), static_cast<u8>(p.suspension != 0)};
}

// The same with facts[p] = pickFacts(world.players[p]) for every player.
void chooseLineUp(World& world, Rng& rng, int team, const PickFacts* facts);

}  // namespace sh
