#include <gtest/gtest.h>

#include <vector>

#include "season/orderings.h"
#include "support/season_world.h"
#include "world/rng.h"

namespace sh {

namespace {

using test::blankWorld;

std::vector<int> orderList(const World& w, int n) { return std::vector<int>(w.orderList, w.orderList + n); }

void leagueTeam(World& w, int t, int nation, int points, int goalsFor, int goalsAgainst = 0) {
    Team& team = w.teams[t];
    team.nation = static_cast<i16>(nation);
    team.division = TopDivision;
    team.points = static_cast<i16>(points);
    team.goalsFor = static_cast<i16>(goalsFor);
    team.goalsAgainst = static_cast<i16>(goalsAgainst);
}

}  // namespace

TEST(ExchangeOrder, LeavesEqualEntriesInTheProceduresOwnOrder) {
    // Worked by hand with the test "x > y" on (key, tag) pairs compared by key only:
    //   [0a 3b 3c 6d]  i=1: 3b>0a swap -> [3b 0a 3c 6d]
    //                  i=2: 3c>3b no, 3c>0a swap -> [3b 3c 0a 6d]
    //                  i=3: 6d>3b swap -> [6d 3c 0a 3b]; 3b>3c no; 3b>0a swap -> [6d 3c 3b 0a]
    // so the tied pair ends reversed, unlike a stable sort.
    struct E {
        int key;
        char tag;
    };
    E list[] = {{0, 'a'}, {3, 'b'}, {3, 'c'}, {6, 'd'}};
    exchangeOrder(list, 4, [](const E& x, const E& y) { return x.key > y.key; });
    EXPECT_EQ(std::string({list[0].tag, list[1].tag, list[2].tag, list[3].tag}), "dcba");
}

TEST(SortLeagueTable, PointsThenGoalsScoredAndTiesAsTheProcedureLeavesThem) {
    auto w = blankWorld();
    // Nation 2: teams 2 and 3 level on points and goals scored (3 conceded far more); where such a
    // pair ends depends on the whole list, so the expected order is worked through by hand below.
    leagueTeam(*w, 1, 2, 0, 9);
    leagueTeam(*w, 2, 2, 3, 4, 0);
    leagueTeam(*w, 3, 2, 3, 4, 9);
    leagueTeam(*w, 4, 2, 6, 1);
    leagueTeam(*w, 5, 2, 3, 5, 20);  // more goals scored beats 2 and 3 whatever it conceded
    leagueTeam(*w, 6, 2, 9, 9);
    w->teams[6].division = SecondDivision;  // never in the table
    leagueTeam(*w, 7, 1, 9, 9);             // another nation
    leagueTeam(*w, 8, 2, 0, 0);
    w->teams[8].division = RelegatedMark;  // still counted while relegation runs

    sortLeagueTable(*w, 1);
    ASSERT_EQ(w->orderCount, 6);
    // Hand-worked on [1 2 3 4 5 8] with keys (0,9) (3,4) (3,4) (6,1) (3,5) (0,0):
    //  i=0: 1 beats 8 (9 goals) -> [8 2 3 4 5 1]
    //  i=1: 2 beats 8 -> [2 8 3 4 5 1]; 8 beats nobody after
    //  i=2: 3: not 2, beats 8 -> [2 3 8 4 5 1]
    //  i=3: 4 beats 2 -> [4 3 8 2 5 1]; 2: not 3, beats 8 -> [4 3 2 8 5 1]
    //  i=4: 5 beats 4? no (3 < 6); beats 3 -> [4 5 2 8 3 1]; 3: beats 2? no; beats 8 -> [4 5 2 3 8 1]
    //  i=5: 1 beats 8 (9 > 0 goals) -> [4 5 2 3 1 8]
    EXPECT_EQ(orderList(*w, 6), (std::vector<int>{4, 5, 2, 3, 1, 8}));
}

TEST(SortLeagueTable, BeforeTheFirstDayTheTableIsInTeamOrderAndAnEmptyNationIsEmpty) {
    auto w = blankWorld();
    for (int t : {11, 4, 9}) leagueTeam(*w, t, 5, 0, 0);
    sortLeagueTable(*w, 4);
    EXPECT_EQ(orderList(*w, w->orderCount), (std::vector<int>{4, 9, 11}));
    sortLeagueTable(*w, 6);
    EXPECT_EQ(w->orderCount, 0);
}

TEST(SortTopScorers, MostGoalsFirstEqualGoalsByPlayerNumber) {
    auto w = blankWorld();
    leagueTeam(*w, 1, 3, 0, 0);
    leagueTeam(*w, 2, 3, 0, 0);
    w->teams[2].division = SecondDivision;
    struct P {
        int index, team, role, goals;
    };
    const P players[] = {
        {900, 1, Forward, 2},    {800, 1, Defender, 2},
        {850, 1, Midfielder, 5}, {10, 1, Goalkeeper, 9},  // keepers' goals are goals conceded: not a scorer
        {950, 2, Forward, 7},                             // second division
        {960, -1, Forward, 8},                            // without a team
    };
    for (const P& p : players) {
        w->players[p.index].team = static_cast<i16>(p.team);
        w->players[p.index].role = static_cast<i16>(p.role);
        w->players[p.index].goals = static_cast<i16>(p.goals);
    }
    sortTopScorers(*w, 2);
    EXPECT_EQ(orderList(*w, w->orderCount), (std::vector<int>{850, 800, 900}));
}

TEST(SortTeamsByFame, LeastFamousFirstEqualFameByDescendingNumberLeavingTheCount) {
    auto w = blankWorld();
    const int fame[][2] = {{3, 40}, {5, 20}, {8, 40}, {9, 30}, {12, 20}};
    for (const auto& f : fame) {
        leagueTeam(*w, f[0], 4, 0, 0);
        w->teams[f[0]].fame = static_cast<i16>(f[1]);
    }
    leagueTeam(*w, 14, 4, 0, 0);
    w->teams[14].division = SecondDivision;
    w->teams[14].fame = 1;
    w->orderCount = 123;
    sortTeamsByFame(*w, 3);
    EXPECT_EQ(orderList(*w, 5), (std::vector<int>{12, 5, 9, 8, 3}));
    EXPECT_EQ(w->orderCount, 123);
}

TEST(RankGoalkeepers, ByPrestigeThenDescendingCountryWithTheUserFromHisCareer) {
    auto w = blankWorld();
    struct K {
        int index, prestige, country;
    };
    for (const K& k : {K{1, 50, 2}, K{2, 80, 1}, K{3, 50, 5}, K{4, -7, 9}}) {
        w->players[k.index].role = Goalkeeper;
        w->players[k.index].prestige = static_cast<i16>(k.prestige);
        w->players[k.index].country = static_cast<i16>(k.country);
    }
    w->players[0].role = Goalkeeper;
    w->players[0].prestige = 999;  // overwritten from the career
    w->career.prestigePoints = 50;
    w->career.leagueNation = 3;
    w->career.team = 17;

    rankGoalkeepers(*w);
    ASSERT_EQ(w->orderCount, 5);
    EXPECT_EQ(orderList(*w, 5), (std::vector<int>{2, 3, 0, 1, 4}));
    const int ranks[] = {2, 3, 0, 1, 4};  // worldRank of players 0..4
    for (int p = 0; p < 5; ++p) EXPECT_EQ(w->players[p].worldRank, ranks[p]) << "player " << p;
    EXPECT_EQ(w->career.worldRank, 2);
    EXPECT_EQ(w->players[0].country, 3);
    EXPECT_EQ(w->players[0].team, 17);
}

TEST(RankGoalkeepers, KeepersEqualOnBothEndTwoPlacesRotated) {
    // The test holds both ways for equal keepers, so every comparison exchanges: a group
    // collected as k0 < k1 < ... < km ends as k2 ... km, k0, k1.
    for (int count : {3, 4, 700}) {
        auto w = blankWorld();
        for (int p = 0; p < count; ++p) {
            w->players[p].role = Goalkeeper;
            w->players[p].prestige = 12;
            w->players[p].country = 0;
        }
        w->career.prestigePoints = 12;
        w->career.leagueNation = 0;
        rankGoalkeepers(*w);
        std::vector<int> expected;
        for (int p = 2; p < count; ++p) expected.push_back(p);
        expected.push_back(0);
        expected.push_back(1);
        EXPECT_EQ(orderList(*w, count), expected) << count << " keepers";
    }
}

TEST(RankGoalkeepers, MatchesThePlainExchangeOrderingOnListsFullOfTies) {
    // From a handful of distinct keys (large tied groups, also at the bottom) to nearly none.
    const int spreads[] = {1, 2, 4, 40, 3000, 32767};
    Rng rng(2024);
    for (int round = 0; round < 30; ++round) {
        auto w = blankWorld();
        const int spread = spreads[round % 6];
        const int keepers = round < 6 ? 700 : 1 + rng.below(700);
        for (int p = 0; p < keepers; ++p) {
            Player& k = w->players[p * 13 % kPlayerCount];  // keepers scattered over the table
            k.role = Goalkeeper;
            k.prestige = static_cast<i16>(rng.below(spread) - spread / 2);
            k.country = static_cast<i16>(rng.below(3));
        }
        w->career.prestigePoints = static_cast<i16>(rng.below(spread) - spread / 2);
        w->career.leagueNation = static_cast<i16>(rng.below(3));
        w->players[0].role = Goalkeeper;
        rankGoalkeepers(*w);

        std::vector<i16> plain;
        for (int p = 0; p < kPlayerCount; ++p)
            if (w->players[p].role == Goalkeeper) plain.push_back(static_cast<i16>(p));
        const Player* pl = w->players;
        exchangeOrder(plain.data(), static_cast<int>(plain.size()), [pl](i16 x, i16 y) {
            return pl[x].prestige > pl[y].prestige ||
                   (pl[x].prestige == pl[y].prestige && pl[x].country >= pl[y].country);
        });
        ASSERT_EQ(w->orderCount, static_cast<int>(plain.size()));
        for (std::size_t pos = 0; pos < plain.size(); ++pos) {
            ASSERT_EQ(w->orderList[pos], plain[pos]) << "round " << round << " position " << pos;
            ASSERT_EQ(w->players[plain[pos]].worldRank, static_cast<int>(pos));
        }
    }
}

}  // namespace sh
