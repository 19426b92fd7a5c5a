#pragma once
// The match report that follows every league day, played or sat out: a result page about the
// user's team and keeper (or, after the last day, the final position) and a news page about the
// match or his world ranking, alternating on the screen.

#include <string>
#include <vector>

#include "world/world.h"

namespace sh {

// The report's entry: the relegation mark that the last season close left is cleared.
void enterMatchReport(World& world);

// The user's match of the day just played (leagueDay - 1): its teams and goals.
struct ReportMatch {
    int homeTeam = 0, awayTeam = 0;
    int homeGoals = 0, awayGoals = 0;
    bool found = false;
};
ReportMatch reportMatch(const World& world);

// The result page: by userResult (-1 when he sat out) and his match rating; after the last day of
// the season, the final position, the relegation or the championship instead. Sorts the user's
// league table into orderList.
std::string reportResultText(World& world, int userResult, int matchRating);

// The news page: the last of its conditions that holds wins; empty when none holds.
std::string reportNewsText(const World& world);

// Every text of the report, its %s and %d still in (for the text-fit table).
std::vector<std::string> reportTextTemplates();

}  // namespace sh
