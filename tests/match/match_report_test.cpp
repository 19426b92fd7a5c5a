// The match report's texts: the result page by result and rating, the last day's position, and
// the news page where the last holding condition wins.

#include <gtest/gtest.h>

#include "match/match_report.h"
#include "season/fixtures.h"
#include "season/match_result.h"
#include "support/test_world.h"

namespace sh {
namespace {

// Every test starts from a fresh career world with a fixed generator and the user's match of day 5
// already looked up. The tests write a score or a rank straight into that world and compare the
// text the report functions build from it, so no match is played here.
class Report : public ::testing::Test {
protected:
    void SetUp() override {
        rng = test::fixedClockRng(5);
        world = test::makeCareerWorld(rng);
        setFieldText(world->career.name, sizeof world->career.name, "Sam Gloves");
        world->saved.leagueDay = 6;  // day 5 was just played
        // Rank 300 lies outside the 100 best, so no rank text can cover a text that comes from the
        // score.
        world->career.worldRank = 300;
        slot = fixtureSlotOf(*world, world->career.leagueNation, 5, world->career.team);
        // The slot is used as an index into the round's goals and teams, so a missing fixture has
        // to stop the test here.
        ASSERT_GE(slot, 0);
        // Points into the world, so it holds only as long as the world is not replaced.
        round = &world->nations[world->career.leagueNation].rounds[5];
    }
    // The goals go in by home and away side, not by user and opponent.
    void score(int home, int away) {
        round->homeGoals[slot] = static_cast<i16>(home);
        round->awayGoals[slot] = static_cast<i16>(away);
    }
    std::string name(int team) const { return fieldText(world->teams[team].name, sizeof world->teams[team].name); }
    std::string team() const { return name(world->career.team); }

    Rng rng;
    std::unique_ptr<World> world;
    Round* round = nullptr;
    int slot = 0;
};

TEST_F(Report, ResultPageByResultAndRating) {
    struct Case {
        int result, rating;
        std::string text;
    };
    const std::string t = team(), k = "Sam Gloves";
    // The three lost matches show the rating choosing the sentence: 3, 4 and 7 each give another
    // one.
    const Case cases[] = {
        {UserLost, 3, t + " lost today's match and their goalkeeper " + k + " played really badly."},
        {UserLost, 4, t + " lost the match. Their goalkeeper " + k + " wasn't able to stop the other teams offense."},
        {UserLost, 7, "Even though their goalkeeper " + k + " played an outstanding match, " + t + " lost this time."},
        {UserDrew, 6, t + " made a draw today. Their goalkeeper " + k + " wasn't at the top of his game."},
        {UserWon, 3, t + " managed to win today's match despite their goalkeeper " + k + " playing really badly."},
        {UserWon, 10, "Thanks to their goalkeeper " + k + ", who played really well, " + t + " won today's match!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportResultText(*world, c.result, c.rating), c.text) << c.result << "/" << c.rating;

    // With the user absent the text takes its score from the round, so it must be written first;
    // the rating passed does not show in the text.
    score(2, 1);
    EXPECT_EQ(reportResultText(*world, UserDidNotPlay, 5), "Without their goalkeeper " + k + " playing, " +
                                                               name(round->home[slot]) + " vs " +
                                                               name(round->away[slot]) + " ended 2 - 1");
}

TEST_F(Report, TheLastDayGivesThePositionTheRelegationOrTheTitle) {
    // The report looks at the day before leagueDay, so one past the last league day makes the last
    // match the one just played.
    world->saved.leagueDay = static_cast<i16>(lastLeagueDay(*world, world->career.leagueNation) + 1);
    const std::string head = "Today was the last match of the season! " + team();
    // The place counts from 0: 0 is the champion, 5 is shown as 6 and 17 as 18 out of 18.
    test::setFinalTable(*world, 0);
    EXPECT_EQ(reportResultText(*world, UserWon, 8), head + " won the championship!! That's a great result for them!");
    test::setFinalTable(*world, 5);
    EXPECT_EQ(reportResultText(*world, UserWon, 8), head + " final position in league is: 6 out of 18");
    test::setFinalTable(*world, 17);
    EXPECT_EQ(reportResultText(*world, UserLost, 2),
              head + " final position in league is: 18 out of 18\nThat's disappointing! they are relegated!");
}

TEST_F(Report, NewsPageLastHoldingConditionWins) {
    struct Case {
        int home, away, rank;
        const char* starts;  // empty: no news, the result page stays
    } cases[] = {
        {1, 1, 300, ""},
        {0, 0, 300, "The match which ended 0 - 0, shows clearly that "},
        {3, 0, 300, "With 3 goals taken, "},
        {2, 2, 300, ""},
        {0, 2, 300, "Incredible result by "},
        {1, 0, 300, "With a victory for 1 - 0, "},
        {1, 1, 0, "Due to outstanding play, "},
        {1, 1, 9, "Based on his recent performance, "},
        {1, 1, 49, "With his recent performance, "},
        {1, 1, 99, "Based on his recent performance, "},
        {1, 1, 100, ""},
    };
    for (const Case& c : cases) {
        score(c.home, c.away);
        // The rank counts from 0 as well: 9 is still among the 10 best and 99 among the 100 best,
        // while 100 gives no news.
        world->career.worldRank = static_cast<i16>(c.rank);
        const std::string news = reportNewsText(*world);
        // This tests for a prefix. An empty prefix matches any text, so the rows without news need
        // the separate check for emptiness below.
        EXPECT_EQ(news.rfind(c.starts, 0), 0u) << c.home << "-" << c.away << " rank " << c.rank << ": " << news;
        if (*c.starts == '\0') {
            EXPECT_TRUE(news.empty()) << news;
        }
    }
    score(0, 2);
    world->career.worldRank = 300;
    EXPECT_EQ(reportNewsText(*world), "Incredible result by " + name(round->away[slot]) +
                                          " who managed to score 2 goals while playing away! The coach at end of "
                                          "the match said that was enthusiast! ");
    // The 0 - 2 away win still stands, so a score condition and a rank condition hold together,
    // and the rank's text must come through.
    world->career.worldRank = 99;
    EXPECT_NE(reportNewsText(*world).find("one of the 100 best"), std::string::npos);
    world->career.worldRank = 9;
    EXPECT_NE(reportNewsText(*world).find("one of the 10 best"), std::string::npos);
}

}  // namespace
}  // namespace sh
