#include "season/orderings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace sh {

namespace {

bool validNation(int nation) { return nation >= 0 && nation < kNationCount; }

bool inLeague(const Team& t, int nation) { return t.nation == nation + 1 && t.division != SecondDivision; }

// Collects the teams of a league (division 1, or 3 during relegation) in ascending team number.
int collectLeagueTeams(World& world, int nation) {
    int count = 0;
    for (int t = 0; t < world.teamCount && count < kOrderListSize; ++t)
        if (inLeague(world.teams[t], nation)) world.orderList[count++] = static_cast<i16>(t);
    return count;
}

// Appends a player to orderList, or reports once that the list is full (a damaged world).
bool appendPlayer(World& world, int& count, int player, const char* what) {
    if (count < kOrderListSize) {
        world.orderList[count++] = static_cast<i16>(player);
        return true;
    }
    std::fprintf(stderr, "%s: more than %d players qualify; the rest are left out\n", what, kOrderListSize);
    return false;
}

// Prestige first, then country, packed so that one integer comparison gives both.
std::int32_t rankingKey(const Player& p) { return std::int32_t{p.prestige} * 65536 + (p.country + 32768); }

// The exchange ordering with the test key(x) >= key(y), in fewer steps but with exactly the same
// exchanges' outcome. Why it is the same, step i of the outer loop at a time:
//  - Step 0 runs as written: entry 0 ends holding the last entry of least key, so the least key
//    M is known from then on.
//  - Before step i >= 1, entries 0..i-1 are in descending key order and entry i-1 has key M.
//    With x = entry i, the inner loop over j < i exchanges first at the first j whose key is
//    <= key(x); from there on every j exchanges, because the prefix descends. That is x inserted
//    before its equals and the rest of the prefix moved up by one, the old entry i-1 (key M)
//    landing at i. The exchange at j = i is with itself.
//  - For j > i the test holds exactly where the key is M, so entry i trades places with each of
//    those in turn. Those positions hold key M for good: only such exchanges ever touch them.
//  Both facts keep the invariant, so the insertion plus these exchanges replay step i.
void exchangeOrderByKey(i16* list, std::int32_t* keys, int n) {
    if (n <= 0) return;
    for (int j = 1; j < n; ++j) {
        if (keys[0] >= keys[j]) {
            std::swap(keys[0], keys[j]);
            std::swap(list[0], list[j]);
        }
    }
    const std::int32_t least = keys[0];
    int leastAt[kOrderListSize];
    int leastCount = 0;
    for (int p = 1; p < n; ++p)
        if (keys[p] == least) leastAt[leastCount++] = p;

    int nextLeast = 0;  // first entry of leastAt beyond the current step
    for (int i = 1; i < n; ++i) {
        const std::int32_t key = keys[i];
        const i16 entry = list[i];
        const int at =
            static_cast<int>(std::partition_point(keys, keys + i, [key](std::int32_t k) { return k > key; }) - keys);
        std::memmove(keys + at + 1, keys + at, static_cast<std::size_t>(i - at) * sizeof(keys[0]));
        std::memmove(list + at + 1, list + at, static_cast<std::size_t>(i - at) * sizeof(list[0]));
        keys[at] = key;
        list[at] = entry;
        while (nextLeast < leastCount && leastAt[nextLeast] <= i) ++nextLeast;
        for (int k = nextLeast; k < leastCount; ++k) std::swap(list[i], list[leastAt[k]]);
    }
}

}  // namespace

void sortLeagueTable(World& world, int nation) {
    world.orderCount = 0;
    if (!validNation(nation)) return;
    const int n = collectLeagueTeams(world, nation);
    world.orderCount = static_cast<i16>(n);
    const Team* teams = world.teams;
    exchangeOrder(world.orderList, n, [teams](i16 x, i16 y) {
        const Team& a = teams[x];
        const Team& b = teams[y];
        return a.points > b.points || (a.points == b.points && a.goalsFor > b.goalsFor);
    });
}

void sortTopScorers(World& world, int nation) {
    world.orderCount = 0;
    if (!validNation(nation)) return;
    int n = 0;
    for (int p = 0; p < kPlayerCount; ++p) {
        const Player& pl = world.players[p];
        if (pl.role == Goalkeeper || pl.team < 0 || pl.team >= world.teamCount) continue;
        if (!inLeague(world.teams[pl.team], nation)) continue;
        if (!appendPlayer(world, n, p, "top scorers")) break;
    }
    world.orderCount = static_cast<i16>(n);
    const Player* players = world.players;
    exchangeOrder(world.orderList, n, [players](i16 x, i16 y) {
        return players[x].goals > players[y].goals || (players[x].goals == players[y].goals && x < y);
    });
}

void sortTeamsByFame(World& world, int nation) {
    if (!validNation(nation)) return;
    const int n = collectLeagueTeams(world, nation);
    const Team* teams = world.teams;
    exchangeOrder(world.orderList, n, [teams](i16 x, i16 y) {
        return teams[x].fame < teams[y].fame || (teams[x].fame == teams[y].fame && x > y);
    });
}

void rankGoalkeepers(World& world) {
    Player& user = world.players[0];
    user.country = world.career.leagueNation;
    user.prestige = world.career.prestigePoints;
    user.team = world.career.team;

    std::int32_t keys[kOrderListSize];
    int n = 0;
    for (int p = 0; p < kPlayerCount; ++p) {
        Player& pl = world.players[p];
        if (pl.role != Goalkeeper) continue;
        if (!appendPlayer(world, n, p, "keeper ranking")) break;
        pl.worldRank = static_cast<i16>(n - 1);
        keys[n - 1] = rankingKey(pl);
    }
    world.orderCount = static_cast<i16>(n);
    exchangeOrderByKey(world.orderList, keys, n);
    for (int pos = 0; pos < n; ++pos) world.players[world.orderList[pos]].worldRank = static_cast<i16>(pos);
    world.career.worldRank = user.worldRank;
}

}  // namespace sh
