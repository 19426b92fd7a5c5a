#include <gtest/gtest.h>

#include <memory>

#include "season/fixtures.h"
#include "season/match_day.h"
#include "season/match_result.h"
#include "season/orderings.h"
#include "support/season_world.h"
#include "world/rng.h"

namespace sh {

namespace {

using test::addTeam;
using test::blankWorld;

constexpr int kUserTeam = 2;

Player& member(World& w, int team, int slot) { return w.players[w.teams[team].squad[slot]]; }

// Two leagues of four: GERMANY (teams 1-4, the user at team 2) and SPAIN (teams 5-8), with
// the user's goalkeeper in slot 0 of his team.
std::unique_ptr<World> smallWorld() {
    auto w = blankWorld();
    for (int t = 1; t <= 8; ++t) addTeam(*w, t, t <= 4 ? 1 : 2, 700 + 22 * t, 30 + 5 * t);
    for (int t = 1; t <= 8; ++t) member(*w, t, 3).shooting = static_cast<i16>(10 * t);
    w->players[w->teams[kUserTeam].squad[0]].team = -1;
    w->teams[kUserTeam].squad[0] = 0;
    Player& user = w->players[0];
    user.role = Goalkeeper;
    user.team = kUserTeam;
    user.form = 100;
    Career& c = w->career;
    c.team = kUserTeam;
    c.leagueNation = 0;
    c.age = 18;
    c.condition = 100;
    c.coachOpinion = 7;
    c.trainingPoints = 50;
    buildFixtures(*w, 0);
    buildFixtures(*w, 1);
    return w;
}

int matchesPlayed(const Team& t) { return t.won + t.drawn + t.lost; }

}  // namespace

TEST(AdvanceMatchDay, SittingOutPlaysTheUsersMatchWithTheReserveKeeper) {
    struct Case {
        const char* why;
        int coachOpinion, condition, injuries;
    };
    const Case cases[] = {{"coach does not pick him", 4, 80, 0}, {"condition below 50", 7, 45, 1}};
    for (const Case& c : cases) {
        auto w = smallWorld();
        w->career.coachOpinion = static_cast<i16>(c.coachOpinion);
        w->career.condition = static_cast<i16>(c.condition);
        w->players[0].prestige = 33;
        Rng rng(1, [] { return 4242u; });
        DayState day;
        day.userResult = UserWon;
        day.trainingReminderShown = day.notSelectedShown = true;
        advanceMatchDay(*w, rng, DayOptions{true, 1}, day);

        EXPECT_EQ(w->saved.leagueDay, 2) << c.why;
        for (int t = 1; t <= 8; ++t) EXPECT_EQ(matchesPlayed(w->teams[t]), 1) << c.why << " team " << t;
        EXPECT_EQ(day.userResult, UserDidNotPlay) << c.why;
        EXPECT_EQ(w->career.seasonStats[0].injuries, c.injuries) << c.why;
        const Player& reserve = member(*w, kUserTeam, 1);
        EXPECT_EQ(reserve.appearances, 1) << c.why;
        EXPECT_EQ(reserve.goals, w->teams[kUserTeam].goalsAgainst) << c.why;
        EXPECT_EQ(w->players[0].goals, 0) << c.why;
        EXPECT_EQ(w->players[0].prestige, 33) << c.why;
        // Day 1 in a league of four: 1-4 and 3-2.
        EXPECT_EQ(day.homeTeam, 3) << c.why;
        EXPECT_EQ(day.awayTeam, 2) << c.why;
        EXPECT_FALSE(day.trainingReminderShown || day.notSelectedShown) << c.why;
        // The screens show the user in goal again.
        EXPECT_EQ(w->players[0].squadStatus, Starting) << c.why;
        EXPECT_EQ(reserve.squadStatus, Substitute) << c.why;
        EXPECT_EQ(member(*w, kUserTeam, 2).squadStatus, NotSelected) << c.why;
    }
}

TEST(AdvanceMatchDay, AfterTheUsersOwnMatchItIsNotPlayedAgain) {
    auto w = smallWorld();
    w->career.coachOpinion = 2;  // the last day of a season is played whatever the coach thinks
    // The user's match of day 1 (slot 1: 3-2) has been played and booked by his match.
    Round& r = w->nations[0].rounds[1];
    r.homeGoals[1] = 0;
    r.awayGoals[1] = 2;
    w->players[0].squadStatus = Starting;
    Rng rng(8);
    DayState day;
    ResultBooking booking{false, UserDidNotPlay};
    applyResult(*w, rng, 0, 1, 1, booking);
    day.userResult = booking.userResult;
    ASSERT_EQ(day.userResult, UserWon);

    advanceMatchDay(*w, rng, DayOptions{false, 1}, day);
    EXPECT_EQ(matchesPlayed(w->teams[kUserTeam]), 1);
    EXPECT_EQ(w->teams[kUserTeam].won, 1);
    EXPECT_EQ(r.awayGoals[1], 2);
    EXPECT_EQ(day.userResult, UserWon);
    EXPECT_EQ(w->players[0].squadStatus, Starting);
    EXPECT_EQ(member(*w, kUserTeam, 1).appearances, 0);
    EXPECT_EQ(w->players[0].appearances, 0) << "the user's own count lives in his season record";
}

TEST(AdvanceMatchDay, ThreeCautionsSuspendForExactlyOneDay) {
    auto w = smallWorld();
    Player& three = member(*w, 5, 4);
    Player& four = member(*w, 5, 5);
    three.yellowCards = 3;
    four.yellowCards = 4;  // jumped past three in one match: no suspension
    Rng rng(2);
    DayState day;
    advanceMatchDay(*w, rng, DayOptions{true, 1}, day);
    EXPECT_EQ(three.suspension, 1);
    EXPECT_EQ(three.squadStatus, NotSelected);
    EXPECT_LE(three.yellowCards, 1) << "the count restarts (one new caution at most)";
    EXPECT_EQ(four.suspension, 0);
    EXPECT_GE(four.yellowCards, 4);

    advanceMatchDay(*w, rng, DayOptions{true, 1}, day);
    EXPECT_EQ(three.suspension, 0);
}

TEST(AdvanceMatchDay, WeeklyChangesOfTheUserFollowTheDifficulty) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        auto w = smallWorld();
        w->career.attitudeWait = 0;
        w->career.condition = 100;
        // A keeper without a club who never starts loses prestige every week.
        Player& idle = w->players[650];
        idle.role = Goalkeeper;
        idle.prestige = 3;
        Rng rng(11);
        DayState day;
        advanceMatchDay(*w, rng, DayOptions{true, difficulty}, day);
        const Career& c = w->career;
        EXPECT_EQ(c.trainingPoints, 50 + 2 + 3 * difficulty) << difficulty;
        EXPECT_EQ(c.attitudeWait, 0) << difficulty;
        EXPECT_GE(c.coachOpinion, 1);
        EXPECT_LE(c.coachOpinion, 10);
        EXPECT_GE(c.condition, 100 - 1 - 18 / 8 - 3) << difficulty;
        EXPECT_LE(c.condition, 100);
        EXPECT_EQ(idle.prestige, 3 - 5 - 3 * difficulty) << difficulty;
    }
}

TEST(AdvanceMatchDay, RatingsAndAppearancesOnTheFirstDay) {
    auto w = smallWorld();
    Player& scorer = member(*w, 6, 3);
    scorer.goals = 1;        // on day 1 a single goal reaches the top band
    scorer.appearances = 9;  // capped to the league day after the day
    Player& keeper = member(*w, 6, 0);
    keeper.goals = 3;  // conceded more than he played: the low band
    Rng rng(4);
    DayState day;
    advanceMatchDay(*w, rng, DayOptions{true, 1}, day);
    EXPECT_EQ(scorer.appearances, 1);
    if (scorer.squadStatus == Starting) {
        EXPECT_GE(scorer.rating, 7);
        EXPECT_LE(scorer.rating, 9);
    }
    EXPECT_EQ(keeper.appearances, 1);
    EXPECT_GE(keeper.rating, 4);
    EXPECT_LE(keeper.rating, 6);
    EXPECT_EQ(member(*w, 6, 2).rating, 0) << "never played, never rated";
}

TEST(AdvanceMatchDay, AWholeSeasonKeepsTheTablesConsistent) {
    auto w = smallWorld();
    Rng rng(5, [] { return 99u; });
    DayState day;
    int days = 0;
    while (!seasonOver(*w)) {
        advanceMatchDay(*w, rng, DayOptions{true, 2}, day);
        ASSERT_LT(++days, 10);
    }
    EXPECT_EQ(days, 6);
    int goalsFor = 0, goalsAgainst = 0;
    for (int t = 1; t <= 8; ++t) {
        const Team& team = w->teams[t];
        EXPECT_EQ(matchesPlayed(team), 6) << "team " << t;
        EXPECT_EQ(team.points, 3 * team.won + team.drawn) << "team " << t;
        goalsFor += team.goalsFor;
        goalsAgainst += team.goalsAgainst;
    }
    EXPECT_EQ(goalsFor, goalsAgainst);
    for (const Player& p : w->players) {
        EXPECT_LE(p.appearances, 6);
        EXPECT_GE(p.form, 15);  // at most one knock below the floor of 25
        EXPECT_LE(p.form, 100);
    }
}

// The goalkeepers the day's pass lists stand in for the ranking's own search: with keepers
// scattered over the table, many equal keys and players turned keepers outside any squad, the
// ranking from the list equals the one that searches; a second ranking searches again. With more
// keepers than the ranking takes the list is not offered, so the ranking reports the overflow.
TEST(AdvanceMatchDay, ListsTheGoalkeepersForTheNextRanking) {
    for (const int extraKeepers : {40, 800}) {
        auto w = smallWorld();
        Rng maker(99);
        for (int k = 0; k < extraKeepers; ++k) {
            Player& p = w->players[1 + maker.below(kPlayerCount - 1)];
            p.role = Goalkeeper;
            p.prestige = static_cast<i16>(maker.below(3));
            p.country = static_cast<i16>(maker.below(2));
        }
        Rng rng(3, [] { return 4242u; });
        DayState day;
        DayOptions options;
        options.userSitsOut = true;
        advanceMatchDay(*w, rng, options, day);
        EXPECT_EQ(w->keepers.fresh, extraKeepers < kOrderListSize) << extraKeepers;

        auto searched = std::make_unique<World>(*w);
        searched->keepers.fresh = false;
        rankGoalkeepers(*w);
        rankGoalkeepers(*searched);
        EXPECT_FALSE(w->keepers.fresh);
        ASSERT_EQ(w->orderCount, searched->orderCount);
        for (int k = 0; k < w->orderCount; ++k) ASSERT_EQ(w->orderList[k], searched->orderList[k]) << k;
        for (int p = 0; p < kPlayerCount; ++p) ASSERT_EQ(w->players[p].worldRank, searched->players[p].worldRank);
        EXPECT_EQ(w->career.worldRank, searched->career.worldRank);
    }
}

}  // namespace sh
