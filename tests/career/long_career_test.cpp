/*
 * Plays whole careers without the keeper ever taking the field and checks that the world still
 * adds up after each season. A season runs day by day until it is over, then its tables and the
 * general invariants are checked. Unless the career ends there, the season is closed, the offers
 * are opened and the keeper moves or stays. The same checks then run on the new season, together
 * with the keeper's place in his club.
 */
#include <gtest/gtest.h>

#include "career/career_main.h"
#include "season/career_end.h"
#include "season/fixtures.h"
#include "season/season_end.h"
#include "support/test_world.h"
#include "support/world_invariants.h"

namespace sh {
namespace {

// Every league keeps its size, and its table adds up: wins match losses, goals scored match goals
// conceded, points are 3 per win and 1 per draw, and no club played more than the days so far.
void expectConsistentTables(const World& w, const std::string& where) {
    // The league day is the one still to be played, counted from 1: on day 1 no match has been
    // played.
    const int daysPlayed = w.saved.leagueDay - 1;
    for (int n = 0; n < kNationCount; ++n) {
        int clubs = 0, won = 0, lost = 0, scored = 0, conceded = 0;
        for (int t = 0; t < w.teamCount; ++t) {
            const Team& team = w.teams[t];
            // Clubs store their nation counted from 1, the loop and the career count from 0.
            if (team.nation != n + 1 || team.division != TopDivision) continue;
            ++clubs;
            won += team.won;
            lost += team.lost;
            scored += team.goalsFor;
            conceded += team.goalsAgainst;
            EXPECT_EQ(team.points, 3 * team.won + team.drawn) << where << " team " << t;
            EXPECT_LE(team.won + team.drawn + team.lost, daysPlayed) << where << " team " << t;
            // The keeper's own league must have played on each day so far; the others may be
            // behind, but not ahead.
            if (n == w.career.leagueNation) {
                EXPECT_EQ(team.won + team.drawn + team.lost, daysPlayed) << where << " team " << t;
            }
        }
        EXPECT_EQ(clubs, w.nations[n].leagueSize) << where << " nation " << n;
        EXPECT_EQ(won, lost) << where << " nation " << n;
        EXPECT_EQ(scored, conceded) << where << " nation " << n;
    }
}

// The user is player 0 and holds squad slot 0. The first check stops this helper before a missing
// club is used as an index.
void expectUserInPlace(const World& w, const std::string& where) {
    const int team = w.career.team;
    ASSERT_GT(team, 0) << where;
    EXPECT_EQ(w.teams[team].division, TopDivision) << where;
    EXPECT_EQ(w.teams[team].nation - 1, w.career.leagueNation) << where;
    EXPECT_EQ(w.teams[team].squad[0], 0) << where;
    EXPECT_EQ(w.players[0].team, team) << where;
}

// Longest careers in each of the six nations a career can start in, sitting out every day and
// moving at every season end where staying is refused or offer 0 is a bigger club.
TEST(LongCareer, TwentyFiveSeasonsInEveryNationEndAtTheRetirementAge) {
    for (int nation = 0; nation < 6; ++nation) {
        Rng rng = test::fixedClockRng(100 + nation, 55);
        auto w = test::makeCareerWorld(rng, nation, nation % 5);
        w->career.retirementAge = 42;
        CareerSession session;
        int seasons = 0;
        for (;;) {
            const std::string where = "nation " + std::to_string(nation) + " season " + std::to_string(seasons);
            // A season that never ends fails here after 60 days instead of hanging the test.
            for (int guard = 0; !seasonOver(*w); ++guard) {
                ASSERT_LT(guard, 60) << where;
                sitOutMatchDay(*w, rng, session, nation % 3);
                w->saved.relegated = 0;
            }
            ++seasons;
            expectConsistentTables(*w, where);
            EXPECT_EQ(test::brokenInvariants(*w), std::vector<std::string>{}) << where;
            // The last season is left before it is closed, which is why 25 seasons are counted
            // while the season index stops at 24 and the age at 18 + 24 = 42.
            if (nextScreenAfterSeason(*w) == ScreenId::CareerEnd) break;
            ASSERT_LT(seasons, 25) << where;
            // The steps share this state and run in this order; the offer is read after the page
            // has been opened.
            SeasonEndState state;
            std::string verdict;
            closeSeason(*w, rng, state, verdict);
            openOffersPage(*w, state);
            offerTerms(*w, rng, state, 0);
            const int offer = w->career.offers[0];
            // The famous club wins: staying is tried only if it is allowed and offer 0 has no more
            // fame than the present club.
            const bool move = !stayAllowed(*w) || w->teams[offer].fame > w->teams[w->career.team].fame;
            ASSERT_TRUE(move ? acceptOffer(*w, rng, state, 0) : stayWithTeam(*w, rng)) << where;
            EXPECT_EQ(w->saved.seasonIndex, seasons) << where;
            EXPECT_EQ(w->career.age, 18 + seasons) << where;
            EXPECT_GE(w->career.contractYears(), 1) << where;
            expectUserInPlace(*w, where);
            expectConsistentTables(*w, where);
            EXPECT_EQ(test::brokenInvariants(*w), std::vector<std::string>{}) << where;
        }
        EXPECT_EQ(seasons, 25) << "nation " << nation;
        EXPECT_EQ(w->career.age, 42);
        EXPECT_EQ(w->saved.seasonIndex, 24);
    }
}

}  // namespace
}  // namespace sh
