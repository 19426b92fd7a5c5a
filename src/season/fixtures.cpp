/*
 * Lays out each nation's league calendar and answers questions about it. buildFixtures counts the
 * top-division teams itself, while the queries rely on the nation's stored leagueSize, so the two
 * must agree for the last day and the slot search to fit the calendar. Nations are indexed from 0
 * here, but teams store theirs from 1.
 */
#include "season/fixtures.h"

#include <cstdio>
#include <vector>

namespace sh {

namespace {

// 2N-2 league days must fit in days 1..49.
constexpr int kMaxLeagueSize = (kRoundCount - 1 + 2) / 2;

bool validNation(int nation) { return nation >= 0 && nation < kNationCount; }

void setMatch(Round& day, int slot, i16 home, i16 away) {
    day.home[slot] = home;
    day.away[slot] = away;
    day.homeGoals[slot] = 0;
    day.awayGoals[slot] = 0;
}

}  // namespace

void buildFixtures(World& world, int nation) {
    if (!validNation(nation)) return;
    // L[1..N], 1-based as in the circle method; L[0] is unused.
    std::vector<i16> list(1, 0);
    for (int t = 0; t < world.teamCount; ++t) {
        const Team& team = world.teams[t];
        if (team.nation == nation + 1 && team.division == TopDivision) list.push_back(static_cast<i16>(t));
    }
    int n = static_cast<int>(list.size()) - 1;
    if (n > kMaxLeagueSize) {
        std::fprintf(stderr, "fixtures: nation %d has %d top-division teams; only the first %d get fixtures\n",
                     nation + 1, n, kMaxLeagueSize);
        n = kMaxLeagueSize;
        list.resize(static_cast<std::size_t>(n) + 1);
    }
    Nation& nat = world.nations[nation];
    // With N = 4 and the list 1 2 3 4, day 1 is 1-4 and 3-2, and day 4 returns them as 4-1 and
    // 2-3. Below two teams the loop does not run, so list[2] exists when it is read.
    for (int q = 1; q <= n - 1; ++q) {
        Round& first = nat.rounds[q];
        Round& second = nat.rounds[q + n - 1];
        for (int r = 0; r < n / 2; ++r) {
            const i16 a = list[r + 1];
            const i16 b = list[n - r];
            if (r % 2 == 0) {
                setMatch(first, r, a, b);
                setMatch(second, r, b, a);
            } else {
                setMatch(first, r, b, a);
                setMatch(second, r, a, b);
            }
        }
        // Rotate L[2..N] left by one; L[1] stays.
        const i16 second2 = list[2];
        for (int k = 2; k < n; ++k) list[k] = list[k + 1];
        list[n] = second2;
    }
}

int lastLeagueDay(const World& world, int nation) {
    if (!validNation(nation)) return 0;
    return 2 * world.nations[nation].leagueSize - 2;
}

// The last day still belongs to the season: with 20 teams it is day 38, and the season is over
// from 39.
bool seasonOver(const World& world) { return world.saved.leagueDay > lastLeagueDay(world, world.career.leagueNation); }

int fixtureSlotOf(const World& world, int nation, int day, int team) {
    if (!validNation(nation) || day < 0 || day >= kRoundCount) return -1;
    const Nation& nat = world.nations[nation];
    // buildFixtures leaves slots from N/2 on untouched, so the search must not read them, nor run
    // past the array.
    const int slots = nat.leagueSize / 2 < kMatchesPerRound ? nat.leagueSize / 2 : kMatchesPerRound;
    for (int s = 0; s < slots; ++s)
        if (nat.rounds[day].home[s] == team || nat.rounds[day].away[s] == team) return s;
    return -1;
}

}  // namespace sh
