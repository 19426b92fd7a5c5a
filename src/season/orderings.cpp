#include "season/orderings.h"

#include <cstdint>
#include <cstdio>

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

// The exchange ordering on keys kept beside the entries: the same exchanges as exchangeOrder
// with the test key(x) >= key(y), without reloading the player records for every test.
void exchangeOrderByKey(i16* list, std::int32_t* keys, int n) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (keys[i] >= keys[j]) {
                const std::int32_t k = keys[i];
                keys[i] = keys[j];
                keys[j] = k;
                const i16 e = list[i];
                list[i] = list[j];
                list[j] = e;
            }
        }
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

