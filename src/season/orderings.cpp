#include "season/orderings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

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

// The entries of least key M, in the order the exchange ordering leaves them, written to out.
// After step 0 the block of M entries at the end of the ordered prefix is [entry 0], and the M
// entries beyond the prefix are R, by position. Write the block as F + [b] and let T = [b] + R.
// At step i, the prefix's M entries move up by one, so b lands at i, and i trades places with
// each entry of R in turn: b goes to R's first position, each entry of R to the next one, and
// R's last entry comes to i, the prefix's new end. That turns T right by one place. When entry
// i is itself of key M (the first of R), it is first inserted before the block's M entries, so
// it leaves T for the front of F. The block ends as F + T, once R is used up.
// T lives in a ring that only shrinks: turning it right moves its last entry before its first,
// and taking out its second entry moves the first one place on.
void replayLeastBlock(const i16* list, const bool* isLeast, int n, i16* out) {
    i16 ring[kOrderListSize];
    int cap = 0;
    for (int p = 0; p < n; ++p)
        if (isLeast[p]) ring[cap++] = list[p];  // T = [entry 0] + R
    i16 front[kOrderListSize];                  // F, filled from its end
    int frontStart = kOrderListSize;
    int first = 0, size = cap;
    // Ring positions by subtraction: a division for each would cost more than the replay itself.
    auto at = [&](int k) -> i16& {
        const int slot = first + k;
        return ring[slot >= cap ? slot - cap : slot];
    };
    for (int i = 1; i < n; ++i) {
        if (isLeast[i]) {
            front[--frontStart] = at(1);
            at(1) = at(0);
            first = first + 1 == cap ? 0 : first + 1;
            --size;
        }
        if (size > 1) {
            const i16 last = at(size - 1);
            first = first == 0 ? cap - 1 : first - 1;
            at(0) = last;
        }
    }
    const int frontCount = kOrderListSize - frontStart;
    std::copy(front + frontStart, front + kOrderListSize, out);
    for (int k = 0; k < size; ++k) out[frontCount + k] = at(k);
}

// Orders entries of the form (biased key << 32 | position) as std::sort with std::greater would:
// descending key, equal keys in descending position. A stable radix sort on the inverted key,
// reading the entries from the last position back, gives exactly that; a digit every entry
// shares needs no pass, which skips most of them (prestige changes its high byte rarely).
void sortDescending(std::uint64_t* entries, int n) {
    if (n <= 1) return;
    const auto digit = [](std::uint64_t e, int d) { return ~static_cast<std::uint32_t>(e >> 32) >> (8 * d) & 255u; };
    int counts[4][256] = {};
    for (int k = 0; k < n; ++k)
        for (int d = 0; d < 4; ++d) ++counts[d][digit(entries[k], d)];
    std::uint64_t scratch[kOrderListSize];
    std::uint64_t* from = entries;
    std::uint64_t* to = scratch;
    bool backwards = true;  // until the first pass, the entries are in ascending position
    for (int d = 0; d < 4; ++d) {
        int* start = counts[d];
        if (start[digit(from[0], d)] == n) continue;
        for (int b = 0, sum = 0; b < 256; ++b) sum += std::exchange(start[b], sum);
        if (backwards) {
            for (int k = n - 1; k >= 0; --k) to[start[digit(from[k], d)]++] = from[k];
        } else {
            for (int k = 0; k < n; ++k) to[start[digit(from[k], d)]++] = from[k];
        }
        backwards = false;
        std::swap(from, to);
    }
    if (backwards) {
        std::reverse(entries, entries + n);  // one key for all: descending position
    } else if (from != entries) {
        std::copy(from, from + n, entries);
    }
}

// The exchange ordering with the test key(x) >= key(y), in O(n log n) steps but with exactly the
// same exchanges' outcome. Why it is the same, step i of the outer loop at a time:
//  - Step 0 runs as written: entry 0 ends holding the last entry of least key, so the least key
//    M is known from then on.
//  - Before step i >= 1, entries 0..i-1 are in descending key order and entry i-1 has key M.
//    With x = entry i, the inner loop over j < i exchanges first at the first j whose key is
//    <= key(x); from there on every j exchanges, because the prefix descends. That is x inserted
//    before its equals and the rest of the prefix moved up by one, the old entry i-1 (key M)
//    landing at i. The exchange at j = i is with itself.
//  - For j > i the test holds exactly where the key is M, so entry i trades places with each of
//    those in turn. Those positions hold key M for good: only such exchanges ever touch them.
// So an entry above M never moves before its step and is then inserted before its equals: those
// entries end sorted by descending key, equal keys in descending position. The entries of key M
// end behind them; their order is replayed without the others (see replayLeastBlock).
void exchangeOrderByKey(i16* list, std::int32_t* keys, int n) {
    if (n <= 0) return;
    for (int j = 1; j < n; ++j) {
        if (keys[0] >= keys[j]) {
            std::swap(keys[0], keys[j]);
            std::swap(list[0], list[j]);
        }
    }
    const std::int32_t least = keys[0];
    // Entries above M as one integer each, key over position, so that one descending integer
    // sort orders them by key and equal keys by descending position.
    std::uint64_t above[kOrderListSize];
    bool isLeast[kOrderListSize];
    int aboveCount = 0;
    for (int p = 0; p < n; ++p) {
        isLeast[p] = keys[p] == least;
        const std::uint64_t biased = static_cast<std::uint32_t>(keys[p]) ^ 0x80000000u;
        if (!isLeast[p]) above[aboveCount++] = biased << 32 | static_cast<std::uint32_t>(p);
    }
    sortDescending(above, aboveCount);
    const auto keyOf = [](std::uint64_t e) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(e >> 32) ^ 0x80000000u);
    };
    const auto positionOf = [](std::uint64_t e) { return static_cast<int>(e & 0xFFFFFFFFu); };
    i16 sorted[kOrderListSize];
    for (int k = 0; k < aboveCount; ++k) sorted[k] = list[positionOf(above[k])];
    replayLeastBlock(list, isLeast, n, sorted + aboveCount);
    for (int k = 0; k < aboveCount; ++k) keys[k] = keyOf(above[k]);
    for (int k = aboveCount; k < n; ++k) keys[k] = least;
    std::copy(sorted, sorted + n, list);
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
    if (world.keepers.fresh) {
        n = world.keepers.count;
        std::copy(world.keepers.players, world.keepers.players + n, world.orderList);
        for (int k = 0; k < n; ++k) keys[k] = rankingKey(world.players[world.orderList[k]]);
        world.keepers.fresh = false;
    } else {
        for (int p = 0; p < kPlayerCount; ++p) {
            const Player& pl = world.players[p];
            if (pl.role != Goalkeeper) continue;
            if (!appendPlayer(world, n, p, "keeper ranking")) break;
            keys[n - 1] = rankingKey(pl);
        }
    }
    world.orderCount = static_cast<i16>(n);
    exchangeOrderByKey(world.orderList, keys, n);
    for (int pos = 0; pos < n; ++pos) world.players[world.orderList[pos]].worldRank = static_cast<i16>(pos);
    world.career.worldRank = user.worldRank;
}

}  // namespace sh
