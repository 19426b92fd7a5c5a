#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "season/fixtures.h"
#include "support/season_world.h"

namespace sh {

namespace {

using test::addTeam;
using test::blankWorld;

// A day's matches as "home-away" pairs of team numbers, e.g. "1-4 3-2".
std::string dayText(const World& w, int nation, int day, int slots) {
    std::string s;
    const Round& r = w.nations[nation].rounds[day];
    for (int k = 0; k < slots; ++k) {
        if (k) s += ' ';
        s += std::to_string(r.home[k]) + '-' + std::to_string(r.away[k]);
    }
    return s;
}

}  // namespace

TEST(BuildFixtures, FourTeamsGiveTheCircleMethodCalendar) {
    auto w = blankWorld();
    // Teams 3, 5, 8, 9 of GERMANY (A, B, C, D); a second-division club and a club of another
    // nation in between must be left out.
    for (int t : {3, 5, 8, 9}) addTeam(*w, t, 1, 700 + 22 * t);
    addTeam(*w, 6, 1, 900);
    w->teams[6].division = SecondDivision;
    addTeam(*w, 7, 2, 950);
    w->nations[2 - 1].rounds[1].homeGoals[0] = 4;  // stale score of SPAIN must stay
    w->nations[0].rounds[1].homeGoals[0] = 7;      // stale score is cleared
    w->nations[0].rounds[1].home[2] = 99;          // slot beyond N/2 is not touched
    w->nations[0].rounds[7].home[0] = 98;          // day beyond 2N-2 is not touched

    buildFixtures(*w, 0);

    const char* expected[] = {"", "3-9 8-5", "3-5 9-8", "3-8 5-9", "9-3 5-8", "5-3 8-9", "8-3 9-5"};
    for (int day = 1; day <= 6; ++day) EXPECT_EQ(dayText(*w, 0, day, 2), expected[day]) << "day " << day;
    const Round& r1 = w->nations[0].rounds[1];
    EXPECT_EQ(r1.homeGoals[0], 0);
    EXPECT_EQ(r1.home[2], 99);
    EXPECT_EQ(w->nations[0].rounds[7].home[0], 98);
    EXPECT_EQ(w->nations[1].rounds[1].homeGoals[0], 4);
}

TEST(BuildFixtures, OddLeagueLeavesTheMiddleClubIdleAndEmptyNationGetsNothing) {
    auto w = blankWorld();
    for (int t = 1; t <= 5; ++t) addTeam(*w, t, 3, 700 + 22 * t);
    buildFixtures(*w, 2);
    // Day 1: pair 0 is L1-L5, pair 1 (odd) is L4 at home to L2; L3 rests.
    EXPECT_EQ(dayText(*w, 2, 1, 2), "1-5 4-2");
    // After one rotation L = 1,3,4,5,2: pair 0 is 1-2, pair 1 is 5-3; 4 rests.
    EXPECT_EQ(dayText(*w, 2, 2, 2), "1-2 5-3");
    EXPECT_EQ(dayText(*w, 2, 5, 2), "5-1 2-4");  // day 1 with venues exchanged
    EXPECT_EQ(lastLeagueDay(*w, 2), 8);

    const Nation before = w->nations[5];
    buildFixtures(*w, 5);
    EXPECT_EQ(std::memcmp(&before, &w->nations[5], sizeof(Nation)), 0);
}

TEST(BuildFixtures, EveryPairMeetsOnceEachWayInAFullLeague) {
    auto w = blankWorld();
    constexpr int n = 18;
    for (int t = 1; t <= n; ++t) addTeam(*w, t, 4, 700 + 22 * t);
    buildFixtures(*w, 3);
    int met[n + 1][n + 1] = {};
    for (int day = 1; day <= 2 * n - 2; ++day) {
        int plays[n + 1] = {};
        for (int s = 0; s < n / 2; ++s) {
            const Round& r = w->nations[3].rounds[day];
            ++met[r.home[s]][r.away[s]];
            ++plays[r.home[s]];
            ++plays[r.away[s]];
        }
        for (int t = 1; t <= n; ++t) EXPECT_EQ(plays[t], 1) << "team " << t << " day " << day;
    }
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) EXPECT_EQ(met[a][b], a == b ? 0 : 1) << a << " v " << b;
}

TEST(SeasonOver, FollowsTheUsersLeagueAndFixtureSlotFindsHisMatch) {
    auto w = blankWorld();
    for (int t = 1; t <= 4; ++t) addTeam(*w, t, 1, 700 + 22 * t);
    buildFixtures(*w, 0);
    w->career.leagueNation = 0;
    w->saved.leagueDay = 6;
    EXPECT_FALSE(seasonOver(*w));
    w->saved.leagueDay = 7;
    EXPECT_TRUE(seasonOver(*w));
    EXPECT_EQ(fixtureSlotOf(*w, 0, 1, 2), 1);  // day 1: 1-4, 3-2
    EXPECT_EQ(fixtureSlotOf(*w, 0, 1, 9), -1);
    EXPECT_EQ(fixtureSlotOf(*w, 0, 60, 2), -1);  // a damaged day number reads nothing
}

}  // namespace sh
