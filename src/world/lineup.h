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

}  // namespace sh
