/*
 * Takes a career through its opening steps on a world held in memory: the reset, the choice of a
 * nation, which fills orderList with the clubs on offer, and the user's entry into a squad. Each
 * step builds on the one before, so the tests call startNewCareer first, then chooseNationality
 * and startCareerAtTeam as needed. The user is player 0, and the generators are seeded with fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include "career/new_career.h"
#include "season/orderings.h"
#include "support/test_world.h"

namespace sh {
namespace {

// A second career in the same run starts clean, whatever the first one left behind; only the
// divisions carry over.
TEST(NewCareer, ResetsTheCareerAndTheTablesButNotTheDivisions) {
    Rng rng = test::fixedClockRng(31);
    auto w = test::makeCareerWorld(rng);
    Career& c = w->career;
    // These leftovers differ from the values expected after the reset, so a field it skipped would
    // fail its check; only the division is expected to stay.
    c.age = 40;
    c.seasonStats[3].played = 30;
    c.seasonStats[0].rating = 8;
    c.topTenSeasons = 6;
    c.offers[2] = 55;
    w->saved.seasonIndex = 22;
    w->saved.leagueDay = 17;
    w->saved.relegated = 1;
    w->teams[9].points = 61;
    w->teams[9].goalsAgainst = 12;
    w->teams[9].division = SecondDivision;
    CareerSession session{true};
    startNewCareer(*w, rng, session);

    EXPECT_EQ(fieldText(c.name, sizeof c.name), "Goalkeeper Name");
    EXPECT_EQ(c.age, 18);
    EXPECT_EQ(c.seasonStats[3].played, 0);
    EXPECT_EQ(c.seasonStats[0].rating, 0);
    EXPECT_EQ(c.topTenSeasons, 0);
    EXPECT_EQ(c.offers[2], 0);
    // Nation 0 is a real choice, so no nation is -1, while team 0 stands for no club.
    EXPECT_EQ(c.leagueNation, -1);
    EXPECT_EQ(c.team, 0);
    EXPECT_EQ(c.condition, 100);
    EXPECT_EQ(c.trainingPoints, 50);
    EXPECT_EQ(c.contractYears(), 3);
    EXPECT_EQ(c.coachOpinion, 7);
    EXPECT_GE(c.retirementAge, 34);
    EXPECT_LE(c.retirementAge, 42);
    EXPECT_EQ(w->saved.seasonIndex, 0);
    EXPECT_EQ(w->saved.leagueDay, 1);
    EXPECT_EQ(w->saved.relegated, 0);
    EXPECT_EQ(w->saved.spareWord3, 1);
    EXPECT_FALSE(session.retirementNoticeShown);
    EXPECT_EQ(w->teams[9].points, 0);
    EXPECT_EQ(w->teams[9].goalsAgainst, 0);
    EXPECT_EQ(w->teams[9].division, SecondDivision);
}

TEST(NewCareer, RetirementAgeIsTheFirstDraw) {
    for (std::uint32_t seed : {1u, 2u, 3u, 500u}) {
        // The bare generator repeats the seed's sequence, so a draw added ahead of the retirement
        // age would show up here. A first value of 20 gives 34 + 2 = 36.
        Rng rng = test::fixedClockRng(seed), raw(seed);
        auto w = test::makeLoadedWorld();
        CareerSession session;
        startNewCareer(*w, rng, session);
        EXPECT_EQ(w->career.retirementAge, 34 + raw.next() % 9);
    }
}

TEST(NewCareer, OnlyTheFiveLeastFamousClubsOfTheChosenNationCanBeChosen) {
    Rng rng = test::fixedClockRng(32);
    auto w = test::makeLoadedWorld();
    CareerSession session;
    startNewCareer(*w, rng, session);
    EXPECT_EQ(chooseNationality(*w, 0), 5);
    const int german = w->orderList[2];
    w->career.team = static_cast<i16>(german);
    EXPECT_EQ(chooseNationality(*w, 1), 5);  // SPAIN: the German choice is gone
    EXPECT_EQ(w->career.team, 0);
    EXPECT_EQ(w->career.leagueNation, 1);
    for (int row = 0; row < 5; ++row) {
        const Team& t = w->teams[w->orderList[row]];
        // Team::nation is one higher than the argument of chooseNationality: choice 1 lists the
        // clubs of nation 2.
        EXPECT_EQ(t.nation, 2);
        EXPECT_EQ(t.division, TopDivision);
        if (row > 0) {
            EXPECT_GE(t.fame, w->teams[w->orderList[row - 1]].fame);
        }
    }
    // The sixth club is more famous than all five choices.
    for (int row = 0; row < 5; ++row) EXPECT_LE(w->teams[w->orderList[row]].fame, w->teams[w->orderList[5]].fame);
}

TEST(NewCareer, TheUserTakesTheFirstKeepersPlace) {
    Rng rng = test::fixedClockRng(33);
    auto w = test::makeLoadedWorld();
    CareerSession session;
    startNewCareer(*w, rng, session);
    chooseNationality(*w, 4);
    const int team = w->orderList[1];
    // Read before startCareerAtTeam, which puts player 0 in this slot.
    const int displaced = w->teams[team].squad[0];
    startCareerAtTeam(*w, team);
    EXPECT_EQ(w->career.team, team);
    EXPECT_EQ(w->teams[team].squad[0], 0);
    EXPECT_EQ(w->players[displaced].team, team);  // keeps his club but has left the squad
    EXPECT_EQ(w->players[0].shirtNumber, 1);
    EXPECT_EQ(w->players[0].squadStatus, Starting);
    EXPECT_EQ(w->players[w->teams[team].squad[1]].squadStatus, Substitute);
    EXPECT_EQ(w->players[w->teams[team].squad[2]].squadStatus, NotSelected);
    // The user's club is checked on player 0 only after the ranking, which copies it from the
    // career.
    rankGoalkeepers(*w);
    EXPECT_EQ(w->players[0].team, team);
    EXPECT_EQ(w->players[0].country, 4);
}

}  // namespace
}  // namespace sh
