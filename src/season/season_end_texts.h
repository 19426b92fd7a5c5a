#pragma once
// The season end's words: the verdict on the user's season, the word on his world rank and the
// manager's advice on staying.

#include <string>
#include <vector>

#include "world/world.h"

namespace sh {

// The verdict on the user's season (closeSeason's), by his rating, the relegation mark and his
// team's final place `position` (0-based).
std::string seasonVerdict(const World& world, int position);

// The summary page's word on the user's final world rank (0-based).
const char* rankingVerdict(int worldRank);

// The manager's advice on the offers page, naming the user's team: relegation, then the coach's
// liking and the club's past; an expired contract overrides them with whether it is renewed.
std::string managerAdvice(const World& world);
std::vector<std::string> managerAdviceTemplates();

}  // namespace sh
