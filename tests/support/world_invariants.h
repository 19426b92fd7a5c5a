#pragma once
// What must hold in every world a career can be in, whatever the user clicked: the squads, the
// league tables, the calendar and the save image. Each check names what it found broken, so a
// long run can say where it went wrong.

#include <string>
#include <vector>

#include "world/world.h"

namespace sh::test {

// Every team of a division has 22 squad slots of distinct players whose team it is.
void checkSquads(const World& world, std::vector<std::string>& broken);

// Every top division has its league size in clubs, and its table adds up: wins match losses,
// goals scored match goals conceded, points are 3 a win and 1 a draw, no club has played more
// days than have gone, and the user's league has played every one of them.
void checkLeagueTables(const World& world, std::vector<std::string>& broken);

// The season counter and the league day inside the calendar, the user at a club of his league.
void checkCalendarAndCareer(const World& world, std::vector<std::string>& broken);

// The world's save image loads back without a refusal or a repair and encodes to the same bytes.
void checkSaveRoundTrip(const World& world, std::vector<std::string>& broken);

// All of the above; empty when the world holds together.
std::vector<std::string> brokenInvariants(const World& world);

}  // namespace sh::test
