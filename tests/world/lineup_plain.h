#pragma once
// The line-up search in its plain form: every pick walks the squad position by position. The
// game's chooseLineUp must give the same statuses and the same draws on every squad.

#include "world/rng.h"
#include "world/world.h"

namespace sh::test {

void chooseLineUpPlain(World& world, Rng& rng, int team);

}  // namespace sh::test
