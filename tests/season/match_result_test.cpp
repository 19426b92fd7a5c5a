#include <gtest/gtest.h>

#include "season/match_result.h"
#include "support/season_world.h"
#include "world/rng.h"

namespace sh {

namespace {

using test::addTeam;
using test::blankWorld;

constexpr int kHome = 1, kAway = 2;
constexpr int kHomeFirst = 700, kAwayFirst = 800;

Player& member(World& w, int team, int slot) { return w.players[w.teams[team].squad[slot]]; }

void setAllStatus(World& w, int team, int status) {
    for (int s = 0; s < kSquadSize; ++s) member(w, team, s).squadStatus = static_cast<i16>(status);
}

// Two clubs of GERMANY meeting on day 1 in slot 0, everybody starting.
std::unique_ptr<World> twoClubs() {
    auto w = blankWorld();
    addTeam(*w, kHome, 1, kHomeFirst, 60);
    addTeam(*w, kAway, 1, kAwayFirst, 40);
    setAllStatus(*w, kHome, Starting);
    setAllStatus(*w, kAway, Starting);
    Round& r = w->nations[0].rounds[1];
    r.home[0] = kHome;
    r.away[0] = kAway;
    w->career.team = 30;  // the user plays elsewhere
    return w;
}

void score(World& w, int hg, int ag) {
    w.nations[0].rounds[1].homeGoals[0] = static_cast<i16>(hg);
    w.nations[0].rounds[1].awayGoals[0] = static_cast<i16>(ag);
}

}  // namespace

TEST(TeamStrength, SumsTheSkillsOfTheStartersOnly) {
    auto w = twoClubs();
    member(*w, kHome, 3).baseSkill1 = 10;
    member(*w, kHome, 3).keeperSkill = 5;
    member(*w, kHome, 4).shooting = 7;
    member(*w, kHome, 5).heading = 100;
    member(*w, kHome, 5).squadStatus = Substitute;
    EXPECT_EQ(teamStrength(*w, kHome), 22);
    setAllStatus(*w, kHome, Substitute);
    EXPECT_EQ(teamStrength(*w, kHome), 0);

    // Sums wrap in 16 bits.
    setAllStatus(*w, kAway, Starting);
    for (int s = 0; s < kSquadSize; ++s) member(*w, kAway, s).baseSkill2 = 2000;
    EXPECT_EQ(teamStrength(*w, kAway), static_cast<i16>(44000 - 65536));
    i16 all[kTeamTableSize];
    allTeamStrengths(*w, all);
    EXPECT_EQ(all[kHome], 0);
    EXPECT_EQ(all[kAway], teamStrength(*w, kAway));
}

TEST(CreditScorers, NoGoalsNoDraws) {
    auto w = twoClubs();
    Rng rng(9);
    EXPECT_EQ(creditScorers(*w, rng, 0, kHome), 0);
    EXPECT_EQ(rng.state(), 9u);
}

// Seed 42 gives 175, 400, 17869, 30056, 16083, 12879, 8016, 7644, 15809, 1769, 32409, 29950,
// 13471, 7099, 2336, 23225, 21188, 13712, 14351, 19676, 8907, 26730, 29686, 25607, 9190, 7040,
// 6336, 6091, 3445, 3715, 30182, 3597, 28888, 17445, 7906, 31147, 11649, 30172, 8167, 19555,
// 27469, 29923, then 27343. Home (fame 60) is the favourite and stronger; its players are all
// forwards with shooting 100, the away side has no shooting at all. Worked by hand:
//  175%9=4 usual line; home 1 + 400%2 + 17869%2 = 2 goals.
//  home scorers: slot 30056%22=4: 100 > 50+16083%45(18), starter, 3 > 1+12879%3(0): goal.
//   slot 8016%22=8: passes 7644%45, fails 3 > 1+15809%3(2), then 1769%40=9 not < 5.
//   slot 32409%22=3: passes 29950%45, 3 > 1+13471%3(1): goal.
//  away 7099%2 = 1 goal. away scorers (each draw: slot, %45, %40): slots 4, 6, 19 miss
//   (28, 36, 6), slot 21 scores with 7040%40 = 0.
//  bonus home: 6336%10=6 > 5: +10+6091%8 = +13; away: 3445%10=5: +5+3715%3 = +6.
//  conceded: home keeper (2+30182%3) x 1 = 4, away keeper (2+3597%3) x 2 = 4.
//  home events, target 28888%3=1: slot 17445%22=21, 7906%15=1: a knock.
//  away events, target 31147%4=3: slots 11, 5, 13 with 30172%15=7, 19555%15=10, 29923%15=13:
//   three cautions.
TEST(SimulateMatch, DrawsInTheirOrder) {
    auto w = twoClubs();
    for (int s = 0; s < kSquadSize; ++s) {
        member(*w, kHome, s).role = Forward;
        member(*w, kHome, s).shooting = 100;
        member(*w, kAway, s).shooting = 0;
    }
    const i16 homeKeeperPrestige = member(*w, kHome, 0).prestige = 30;
    const i16 awayKeeperPrestige = member(*w, kAway, 0).prestige = 20;
    ResultBooking booking{false, UserWon};
    Rng rng(42);
    simulateMatch(*w, rng, 0, 1, 0, booking);

    const Round& r = w->nations[0].rounds[1];
    EXPECT_EQ(r.homeGoals[0], 2);
    EXPECT_EQ(r.awayGoals[0], 1);
    EXPECT_EQ(member(*w, kHome, 4).goals, 1);
    EXPECT_EQ(member(*w, kHome, 3).goals, 1);
    EXPECT_EQ(member(*w, kAway, 21).goals, 1);
    EXPECT_EQ(member(*w, kHome, 0).prestige, homeKeeperPrestige + 13 - 4);
    EXPECT_EQ(member(*w, kAway, 0).prestige, awayKeeperPrestige + 6 - 4);
    EXPECT_EQ(member(*w, kHome, 0).goals, 1);  // a keeper's goals are goals conceded
    EXPECT_EQ(member(*w, kAway, 0).goals, 2);
    EXPECT_EQ(member(*w, kHome, 21).form, 90);
    for (int s : {5, 11, 13}) EXPECT_EQ(member(*w, kAway, s).yellowCards, 1) << "slot " << s;
    const Team& h = w->teams[kHome];
    const Team& a = w->teams[kAway];
    EXPECT_EQ(h.won * 100 + h.points * 10 + h.goalsFor, 132);
    EXPECT_EQ(h.goalsAgainst, 1);
    EXPECT_EQ(a.lost * 100 + a.points * 10 + a.goalsFor, 101);
    EXPECT_EQ(a.goalsAgainst, 2);
    EXPECT_EQ(booking.userResult, UserDidNotPlay) << "player 0 is not starting";
    EXPECT_EQ(rng.next(), 27343) << "exactly the number of draws the rules make";
}

TEST(ApplyResult, BooksTheUsersMatchFromHisSide) {
    struct Case {
        const char* what;
        bool userHome, userSitsOut, userStarts;
        int hg, ag;
        int userResult;
    };
    const Case cases[] = {
        {"won at home", true, false, true, 2, 1, UserWon},
        {"lost at home", true, false, true, 0, 3, UserLost},
        {"drew away", false, false, true, 1, 1, UserDrew},
        {"won away", false, false, true, 0, 2, UserWon},
        {"sat out, team won", true, true, false, 3, 0, UserDidNotPlay},
        {"sat out away, team lost", false, true, false, 4, 1, UserDidNotPlay},
    };
    for (const Case& c : cases) {
        auto w = twoClubs();
        const int user = c.userHome ? kHome : kAway;
        const int other = c.userHome ? kAway : kHome;
        w->career.team = static_cast<i16>(user);
        w->teams[user].squad[0] = 0;  // the user keeps goal in slot 0
        w->players[0].squadStatus = c.userStarts ? Starting : Substitute;
        w->players[0].prestige = 40;
        member(*w, user, 1).squadStatus = c.userSitsOut ? Starting : Substitute;
        score(*w, c.hg, c.ag);
        ResultBooking booking{c.userSitsOut, 99};
        Rng rng(3);
        applyResult(*w, rng, 0, 1, 0, booking);

        EXPECT_EQ(booking.userResult, c.userResult) << c.what;
        const int conceded = c.userHome ? c.ag : c.hg;
        const int otherConceded = c.userHome ? c.hg : c.ag;
        EXPECT_EQ(w->players[0].prestige, 40) << c.what;
        EXPECT_EQ(w->players[0].goals, 0) << c.what;
        EXPECT_EQ(member(*w, user, 1).goals, c.userSitsOut ? conceded : 0) << c.what;
        if (c.userSitsOut && conceded > 0) {
            EXPECT_LT(member(*w, user, 1).prestige, 0) << c.what;
        }
        if (!c.userSitsOut) {
            EXPECT_EQ(member(*w, user, 1).prestige, 0) << c.what;
        }
        EXPECT_EQ(member(*w, other, 0).goals, otherConceded) << c.what;
        const Team& t = w->teams[user];
        EXPECT_EQ(t.won + t.drawn + t.lost, 1) << c.what;
        EXPECT_EQ(t.points, t.won * 3 + t.drawn) << c.what;
    }
}

TEST(ApplyResult, DrawsOnlyForTheSidesItBooks) {
    // Other clubs: per side a bonus test plus its amount, then one price per conceded count.
    // The user's own side when he played: no bonus and no price, so two draws fewer.
    for (bool userPlays : {false, true}) {
        auto w = twoClubs();
        if (userPlays) {
            w->career.team = kHome;
            w->teams[kHome].squad[0] = 0;
            w->players[0].squadStatus = Starting;
        }
        score(*w, 1, 0);
        Rng rng(5), reference(5);
        ResultBooking booking;
        applyResult(*w, rng, 0, 1, 0, booking);
        const int draws = userPlays ? 3 : 6;
        for (int k = 0; k < draws; ++k) reference.next();
        EXPECT_EQ(rng.state(), reference.state()) << (userPlays ? "user played" : "two other clubs");
    }
}

}  // namespace sh
