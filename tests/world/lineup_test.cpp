#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "lineup_plain.h"
#include "support/season_world.h"
#include "world/lineup.h"
#include "world/rng.h"
#include "world/worker_pool.h"

namespace sh {

namespace {

using test::addTeam;
using test::blankWorld;

constexpr int kTeam = 5;
constexpr int kFirst = 700;

Player& slot(World& w, int s) { return w.players[w.teams[kTeam].squad[s]]; }

std::vector<int> statuses(World& w) {
    std::vector<int> s;
    for (int k = 0; k < kSquadSize; ++k) s.push_back(slot(w, k).squadStatus);
    return s;
}

int countStatus(const std::vector<int>& s, int status) {
    int n = 0;
    for (int v : s) n += v == status;
    return n;
}

}  // namespace

TEST(ChooseLineUp, FullFormSquadGivesElevenStartersSixOnTheBenchFiveOut) {
    auto w = blankWorld();
    addTeam(*w, kTeam, 1, kFirst);
    Rng rng(0, [] { return 1234u; });
    chooseLineUp(*w, rng, kTeam);
    const std::vector<int> s = statuses(*w);
    EXPECT_EQ(countStatus(s, Starting), 11);
    EXPECT_EQ(countStatus(s, Substitute), 6);
    EXPECT_EQ(countStatus(s, NotSelected), 5);
    EXPECT_EQ(s[0], Starting);
    int startersByRole[4] = {}, benchByRole[4] = {};
    for (int k = 0; k < kSquadSize; ++k) {
        if (s[k] == Starting) ++startersByRole[slot(*w, k).role];
        if (s[k] == Substitute) ++benchByRole[slot(*w, k).role];
    }
    EXPECT_EQ(startersByRole[Goalkeeper], 1);
    EXPECT_GE(startersByRole[Defender], 3);
    EXPECT_GE(startersByRole[Midfielder], 3);
    EXPECT_GE(startersByRole[Forward], 2);
    EXPECT_EQ(benchByRole[Goalkeeper], 1);
    EXPECT_EQ(rng.state(), 1234u) << "the generator is reseeded from the clock at the end";

    // Same squad state, same choice, whatever the generator held before.
    rng.seed(999);
    chooseLineUp(*w, rng, kTeam);
    EXPECT_EQ(statuses(*w), s);
}

// Team 5 reseeds the generator with 5; its values are 54, 28693, 12255, 24449, 27660, 31430,
// 23927, 17649, 27472, 32640, 5114, 28321, 13533, 17476, 426, 4307, 11963, 20107, 12150, 1231,
// 12517, 10992, 31193, 28211, 25936, 23849, 4352, 19083, 26922, 3131, 17451, 7969, 4959, 16110,
// 7253, 14615. Outfield roles alternate D, M, F from slot 3 (D 3,6,..,21; M 4,7,..,19;
// F 5,8,..,20); slot 9 is suspended, slot 13 has form 95, reserve keeper slot 1 form 97.
// Worked by hand (r = 1 + v%3, start = 1 + v%20, first eligible of role r from start on):
//  starters, m = 99 down:  D: start 14 -> 15; D: start 10 -> 12; D: start 11 -> 18;
//   F: start 10 -> 11; M: start 1 -> 4; F: start 2 -> 5; D (full, no draw); M: start 7 -> 7;
//   F, F (no draw); M at m=89: start 11 -> 13 (95 > 89), then all minima met, same pass
//   M: start 12 -> 16; M: start 13 -> 19: ten outfield starters.
//  substitute keeper: positions 19, 7, 20 miss, then 1 with form 97 > 96.
//  bench: F start 4 -> 8; D start 12 -> 21; D start 10 -> wraps to 3; D start 11 -> 6;
//   F start 16 -> 17.
TEST(ChooseLineUp, DrawsInTheirOrder) {
    auto w = blankWorld();
    addTeam(*w, kTeam, 1, kFirst);
    for (int s = kFirstDefenderSlot; s < kSquadSize; ++s) slot(*w, s).role = static_cast<i16>(Defender + (s % 3));
    slot(*w, 9).suspension = 1;
    slot(*w, 13).form = 95;
    slot(*w, 1).form = 97;
    Rng rng(77);
    chooseLineUp(*w, rng, kTeam);
    //                            0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21
    const std::vector<int> want = {2, 1, 0, 1, 2, 2, 1, 2, 1, 0, 0, 2, 2, 2, 0, 2, 2, 1, 2, 2, 0, 1};
    EXPECT_EQ(statuses(*w), want);
}

TEST(ChooseLineUp, SuspensionsAndTheFirstKeeper) {
    auto w = blankWorld();
    addTeam(*w, kTeam, 1, kFirst);
    slot(*w, 0).form = 1;        // the slot-0 keeper starts whatever his form ...
    slot(*w, 0).suspension = 2;  // ... and suspension
    slot(*w, 1).suspension = 1;  // a suspended keeper may still sit on the bench
    slot(*w, 2).form = 0;        // never fit enough to be picked
    slot(*w, 3).suspension = 1;  // a suspended defender neither starts nor sits on the bench
    Rng rng;
    chooseLineUp(*w, rng, kTeam);
    EXPECT_EQ(slot(*w, 0).squadStatus, Starting);
    EXPECT_EQ(slot(*w, 1).squadStatus, Substitute);
    EXPECT_EQ(slot(*w, 2).squadStatus, NotSelected);
    EXPECT_EQ(slot(*w, 3).squadStatus, NotSelected);
}

TEST(ChooseLineUp, ShortSquadsEndWithAShorterLineUp) {
    struct Case {
        const char* what;
        std::vector<int> suspendedSlots;
        int starters, bench;
    };
    const Case cases[] = {
        // Two fit defenders: the three-defender minimum is never met, so the eleven stops at
        // 2 D + 3 M + 2 F and the keeper; the bench takes five of the nine left.
        {"two defenders", {3, 4, 5, 6, 7}, 8, 6},
        // Nobody outfield can play: the keeper starts alone, the reserve keeper is the bench.
        {"no outfield", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 1, 1},
        // Ten outfield players fit: all start and the bench has only its keeper.
        {"ten outfield", {6, 7, 8, 9, 13, 14, 15, 16, 21}, 11, 1},
    };
    for (const Case& c : cases) {
        auto w = blankWorld();
        addTeam(*w, kTeam, 1, kFirst);
        for (int s : c.suspendedSlots) slot(*w, s).suspension = 1;
        Rng rng;
        chooseLineUp(*w, rng, kTeam);
        const std::vector<int> s = statuses(*w);
        EXPECT_EQ(countStatus(s, Starting), c.starters) << c.what;
        EXPECT_EQ(countStatus(s, Substitute), c.bench) << c.what;
        for (int k : c.suspendedSlots) EXPECT_EQ(s[k], NotSelected) << c.what << " slot " << k;
    }
}

TEST(ChooseLineUp, NoSecondKeeperLeavesTheBenchWithoutOne) {
    auto w = blankWorld();
    addTeam(*w, kTeam, 1, kFirst);
    slot(*w, 1).form = 0;
    slot(*w, 2).form = 0;
    Rng rng;
    chooseLineUp(*w, rng, kTeam);
    const std::vector<int> s = statuses(*w);
    EXPECT_EQ(countStatus(s, Starting), 11);
    EXPECT_EQ(countStatus(s, Substitute), 5);
    EXPECT_EQ(s[1], NotSelected);
    EXPECT_EQ(s[2], NotSelected);
}

// Draws a line-up of team `kTeam` made from its seed up to the generator's state `end`.
int drawsUpTo(std::uint32_t end) {
    Rng r(kTeam);
    int n = 0;
    while (r.state() != end && n < 100000) r.next(), ++n;
    return n;
}

// The picks by position sets against the plain walk, on squads full of ties: few distinct forms
// (also 0 and below), odd roles, suspensions, players listed twice, numbers outside the table,
// squads too short for a full eleven, and squads so unfit that a line-up takes hundreds of draws.
// Statuses, the orderList copy and the generator's state at the final reseed (so every draw)
// must agree.
TEST(ChooseLineUp, MatchesThePlainWalkOnSquadsFullOfTies) {
    const int forms[] = {-3, 0, 1, 25, 50, 98, 99, 100, 100, 100};
    const int roles[] = {Goalkeeper, Defender, Midfielder, Forward, Forward, 7, -1};
    Rng maker(31337);
    int longest = 0;
    for (int round = 0; round < 500; ++round) {
        auto fast = blankWorld();
        addTeam(*fast, kTeam, 1, kFirst);
        Team& team = fast->teams[kTeam];
        const int kind = round % 5;  // 0 as built, 1 odd fields, 2 shared players, 3 bad numbers, 4 unfit
        for (int s = 0; s < kSquadSize; ++s) {
            if ((kind == 2 || kind == 3) && maker.below(4) == 0) team.squad[s] = team.squad[maker.below(kSquadSize)];
            if (kind == 3 && maker.below(6) == 0) team.squad[s] = static_cast<i16>(maker.below(2) ? -1 : kPlayerCount);
            Player& p = fast->players[kFirst + s];
            p.form = static_cast<i16>(kind == 4 ? maker.below(60) : forms[maker.below(10)]);
            p.suspension = static_cast<i16>(maker.below(5) == 0);
            if (kind == 1 || kind == 2) p.role = static_cast<i16>(roles[maker.below(7)]);
            p.squadStatus = static_cast<i16>(maker.below(3));
        }
        auto plain = std::make_unique<World>(*fast);

        std::uint32_t fastEnd = 0, plainEnd = 0;
        Rng fastRng(round);
        fastRng.setClock([&] { return fastEnd = fastRng.state(); });
        Rng plainRng(round);
        plainRng.setClock([&] { return plainEnd = plainRng.state(); });
        chooseLineUp(*fast, fastRng, kTeam);
        test::chooseLineUpPlain(*plain, plainRng, kTeam);

        ASSERT_EQ(fastEnd, plainEnd) << "round " << round;
        for (int p = 0; p < kPlayerCount; ++p)
            ASSERT_EQ(fast->players[p].squadStatus, plain->players[p].squadStatus)
                << "round " << round << " player " << p;
        for (int k = 0; k < kSquadSize; ++k) ASSERT_EQ(fast->orderList[k], plain->orderList[k]);
        longest = std::max(longest, drawsUpTo(plainEnd));
    }
    EXPECT_GT(longest, 200) << "some line-up must draw past the table of each team's first draws";
}

// A whole match day's line-ups, with and without helper threads, against chooseLineUp team by
// team: forms full of ties, players listed twice in a squad or in two squads (the later team's
// pick stands), teams not of status 2 left alone. Statuses, orderList and the generator's state at
// every reseed from the clock must agree.
TEST(ChooseAllLineUps, SharedOutOverThreadsGivesTheSerialOutcome) {
    constexpr int kTeams = 60;
    Rng maker(4711);
    auto serial = blankWorld();
    for (int t = 1; t <= kTeams; ++t) addTeam(*serial, t, 1 + t % 8, kFirst + kSquadSize * t);
    serial->teams[7].status = 0;
    for (int t = 1; t <= kTeams; ++t) {
        Team& team = serial->teams[t];
        for (int s = 0; s < kSquadSize; ++s) {
            Player& p = serial->players[team.squad[s]];
            p.form = static_cast<i16>(90 + maker.below(12));
            p.suspension = static_cast<i16>(maker.below(8) == 0);
        }
        if (t % 5 == 0) team.squad[4 + maker.below(18)] = serial->teams[t - 3].squad[4 + maker.below(18)];
        if (t % 7 == 0) team.squad[5] = team.squad[8];
    }
    for (const int helpers : {0, 1, 3}) {
        auto shared = std::make_unique<World>(*serial);
        auto one = std::make_unique<World>(*serial);
        std::vector<std::uint32_t> oneReseeds, sharedReseeds;
        Rng oneRng(9);
        oneRng.setClock([&] {
            oneReseeds.push_back(oneRng.state());
            return 100u + static_cast<std::uint32_t>(oneReseeds.size());
        });
        Rng sharedRng(9);
        sharedRng.setClock([&] {
            sharedReseeds.push_back(sharedRng.state());
            return 100u + static_cast<std::uint32_t>(sharedReseeds.size());
        });
        for (int t = 0; t < one->teamCount; ++t)
            if (one->teams[t].status == 2) chooseLineUp(*one, oneRng, t);
        std::vector<PickFacts> facts(kPlayerCount);
        for (int p = 0; p < kPlayerCount; ++p) facts[p] = pickFacts(shared->players[p]);
        WorkerPool pool(helpers);
        chooseAllLineUps(*shared, sharedRng, facts.data(), &pool);

        EXPECT_EQ(sharedReseeds, oneReseeds) << helpers << " helpers";
        EXPECT_EQ(sharedRng.state(), oneRng.state());
        for (int p = 0; p < kPlayerCount; ++p)
            ASSERT_EQ(facts[p].status, one->players[p].squadStatus) << helpers << " helpers, player " << p;
        for (int k = 0; k < kSquadSize; ++k) EXPECT_EQ(shared->orderList[k], one->orderList[k]);
    }
}

}  // namespace sh
