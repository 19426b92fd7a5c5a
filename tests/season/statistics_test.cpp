// The statistics pages' rules on hand-made worlds: where each page opens, how far its arrows go,
// and what its rows show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "season/fixtures.h"
#include "season/orderings.h"
#include "season/statistics.h"
#include "support/test_world.h"

namespace sh {
namespace {

constexpr int kPrevious = -1, kNext = 1;

// Gives each test a fresh career world, so a test may overwrite clubs, players and the order list
// without affecting the next.
class Statistics : public ::testing::Test {
protected:
    // Has to stay above the world: members are initialised in the order of their declaration, and
    // building the world draws on this generator.
    Rng rng = test::fixedClockRng(7);
    std::unique_ptr<World> world = test::makeCareerWorld(rng);  // GERMANY, 18 clubs: days 1..34
    World& w() { return *world; }
    int userTeam() { return w().career.team; }
};

// Each page's start and both ends, reached by pressing an arrow more often than the page has steps.
TEST_F(Statistics, EveryPageOpensWhereItShouldAndStopsAtBothEnds) {
    // An opened value of -1 stands for the user's own club, whose number is known only once the
    // world is built.
    struct Case {
        int page, opened, first, last;
    };
    const Case cases[] = {
        {CareerRecordPage, 0, 0, 15}, {WorldRankingPage, 0, 0, 480}, {LeagueTablePage, 0, 0, 7},
        {TopScorersPage, 0, 0, 7},    {FixturesPage, 1, 1, 34},      {TeamInfoPage, -1, 1, 174},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        StatisticsView view = openStatisticsPage(w(), c.page);
        EXPECT_EQ(view.page, c.page);
        EXPECT_EQ(view.position, c.opened < 0 ? userTeam() : c.opened);
        // 200 presses exceed the longest way, the 173 steps from team 1 to team 174, so the
        // position must have stopped at the end by itself.
        for (int i = 0; i < 200; ++i) stepStatisticsPage(w(), view, kNext);
        EXPECT_EQ(view.position, c.last);
        for (int i = 0; i < 200; ++i) stepStatisticsPage(w(), view, kPrevious);
        EXPECT_EQ(view.position, c.first);
    }
}

TEST_F(Statistics, RankingPagesMoveByTwentyAndTheLastShowsPlaces481To500) {
    StatisticsView view = openStatisticsPage(w(), WorldRankingPage);
    stepStatisticsPage(w(), view, kNext);
    EXPECT_EQ(view.position, 20);
    // From 20 it takes 23 more presses to reach 480; the remaining ones must leave the page there.
    for (int i = 0; i < 30; ++i) stepStatisticsPage(w(), view, kNext);
    const std::vector<RankingLine> lines = rankingLines(w(), view.position);
    ASSERT_EQ(lines.size(), 20u);
    // Positions count from 0 and places from 1, so position 480 starts with place 481 and ends
    // with entry 499 of the order list.
    EXPECT_EQ(lines.front().place, 481);
    EXPECT_EQ(lines.back().place, 500);
    EXPECT_EQ(lines.back().name, playerDisplayName(w(), w().orderList[499]));
}

TEST_F(Statistics, RankingMarksTheUserAndHisClubAndShowsNoNegativePrestige) {
    const Team& club = w().teams[userTeam()];
    const int clubKeeper = club.squad[1], stranger = 650;
    w().career.prestigePoints = 900;
    w().players[clubKeeper].prestige = 800;
    w().players[stranger].prestige = 700;
    w().players[stranger].team = -1;
    setFieldText(w().career.name, sizeof w().career.name, "Sam Gloves");
    // Opening the page ranks the keepers into orderList, which rankingLines then reads, so the
    // prestige values have to be set before this call.
    openStatisticsPage(w(), WorldRankingPage);
    const std::vector<RankingLine> top = rankingLines(w(), 0);
    ASSERT_GE(top.size(), 3u);
    EXPECT_EQ(top[0].name, "Sam Gloves") << "the user goes by his career name";
    EXPECT_EQ(top[0].prestige, "900");
    EXPECT_TRUE(top[0].own);
    EXPECT_TRUE(top[1].own) << "his club's reserve keeper";
    EXPECT_EQ(top[1].team, fieldText(club.name, sizeof club.name));
    EXPECT_FALSE(top[2].own);
    EXPECT_EQ(top[2].team, "") << "a keeper without a club shows no team";

    w().players[stranger].prestige = -40;
    // Puts the stranger first by hand, without sorting again, so that his negative prestige falls
    // on the row being read.
    w().orderList[0] = static_cast<i16>(stranger);
    EXPECT_EQ(rankingLines(w(), 0)[0].prestige, "0");
    // A short order list must cut the page to 5 rows instead of filling it up to 20.
    w().orderCount = 5;
    EXPECT_EQ(rankingLines(w(), 0).size(), 5u) << "no rows beyond the keepers ranked";
}

// Paging the table and the scorers sorts the next nation; one without a top division has no rows.
TEST_F(Statistics, LeaguePagesSortTheNationShownAndANationWithoutALeagueIsEmpty) {
    for (int page : {LeagueTablePage, TopScorersPage}) {
        SCOPED_TRACE(page);
        StatisticsView view = openStatisticsPage(w(), page);
        EXPECT_EQ(view.position, 0) << "the user's league";
        stepStatisticsPage(w(), view, kNext);
        // Both pages share orderList, which holds team numbers after a table sort and player
        // numbers after a scorer sort, so the rows must be read with the function that fits the
        // page.
        const std::size_t rows = page == LeagueTablePage ? tableLines(w()).size() : scorerLines(w()).size();
        EXPECT_EQ(rows, page == LeagueTablePage ? 18u : 20u);
        const int first = w().orderList[0];
        // One step from nation 0 leads to index 1, whose teams carry nation 2. A scorer's nation
        // is found through his club.
        EXPECT_EQ(page == LeagueTablePage ? w().teams[first].nation : w().teams[w().players[first].team].nation, 2);
        EXPECT_EQ(statisticsTitle(w(), view),
                  page == LeagueTablePage ? "League Tables for SPAIN" : "Top Scorers for SPAIN League");
    }
    // Nation field 3 is index 2, two steps from the user's league. Moving its clubs down leaves
    // that league without a top division.
    for (int t = 1; t < w().teamCount; ++t)
        if (w().teams[t].nation == 3) w().teams[t].division = SecondDivision;
    for (int page : {LeagueTablePage, TopScorersPage}) {
        StatisticsView view = openStatisticsPage(w(), page);
        stepStatisticsPage(w(), view, kNext);
        stepStatisticsPage(w(), view, kNext);
        EXPECT_EQ(view.position, 2);
        EXPECT_TRUE(tableLines(w()).empty() && scorerLines(w()).empty()) << page;
    }
}

TEST_F(Statistics, TableRowsFollowTheOrderAndMarkTheUsersClub) {
    // tableLines shows whatever orderList holds, so the league has to be sorted first.
    sortLeagueTable(w(), 0);
    const std::vector<TableLine> lines = tableLines(w());
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0].position, "1)");
    EXPECT_EQ(lines[17].position, "18)");
    int own = 0;
    // Adding up the flags proves that exactly one row is marked, not merely that the user's is.
    for (const TableLine& l : lines) own += l.own;
    EXPECT_EQ(own, 1);
    EXPECT_EQ(rowBand(true), (FillColour{0.7f, 0.7f, 0.7f, 0.8f}));
    EXPECT_EQ(rowBand(false), (FillColour{0.5f, 0.5f, 0.5f, 0.8f}));
}

// After the last day the page opens on it with its scores; the day still to come has none.
TEST_F(Statistics, FixturesOpenOnTheLastDayAfterTheSeasonAndScoreOnlyPlayedDays) {
    const int last = lastLeagueDay(w(), 0);
    Round& lastRound = w().nations[0].rounds[last];
    // A home win, an away win and a draw, one for each pair of colours: the winner's cell is
    // green, the loser's red, and both are blue after a draw.
    lastRound.homeGoals[0] = 3, lastRound.awayGoals[0] = 1;
    lastRound.homeGoals[1] = 0, lastRound.awayGoals[1] = 2;
    lastRound.homeGoals[2] = 1, lastRound.awayGoals[2] = 1;
    // One day past the last means that the whole season has been played, yet the page must open on
    // a day that exists.
    w().saved.leagueDay = static_cast<i16>(last + 1);
    const StatisticsView view = openStatisticsPage(w(), FixturesPage);
    EXPECT_EQ(view.position, last);
    EXPECT_EQ(statisticsTitle(w(), view), "League Day " + std::to_string(last));
    const std::vector<FixtureLine> lines = fixtureLines(w(), last);
    // 18 clubs make 9 matches a day.
    ASSERT_EQ(lines.size(), 9u);
    const FillColour green{0, 0.8f, 0, 0.6f}, red{0.8f, 0, 0, 0.6f}, blue{0, 0, 0.8f, 0.6f};
    const struct { FillColour home, away; } cells[] = {{green, red}, {red, green}, {blue, blue}};
    for (int t = 0; t < 3; ++t) {
        EXPECT_TRUE(lines[t].played);
        EXPECT_EQ(lines[t].homeCell, cells[t].home) << t;
        EXPECT_EQ(lines[t].awayCell, cells[t].away) << t;
    }
    EXPECT_EQ(lines[0].homeGoals, 3);
    EXPECT_EQ(lines[0].home, fieldText(w().teams[lastRound.home[0]].name, 30));
    int own = 0;
    for (const FixtureLine& l : lines) own += l.own;
    EXPECT_EQ(own, 1) << "the user's club plays once a day";

    // With day 5 next, the page opens on 5 without scores, while day 4 already counts as played.
    w().saved.leagueDay = 5;
    EXPECT_EQ(openStatisticsPage(w(), FixturesPage).position, 5);
    EXPECT_FALSE(fixtureLines(w(), 5)[0].played) << "the next match day";
    EXPECT_TRUE(fixtureLines(w(), 4)[0].played);
}

// Ratings are listed by season from the first, and the last one belongs to the running season, at
// seasonIndex.
struct AverageCase {
    const char* name;
    int seasonIndex;
    std::vector<int> ratings;
    const char* shown;
};

TEST_F(Statistics, CareerAverageRatingIsWholeInTheFirstSeasonThenTwoDecimals) {
    // The running season counts like the finished ones: 6, 7, 8 and 5 add up to 26, and over four
    // seasons that is 6.50. The thirds case, 20 over 3, shows the rounding to 6.67.
    const AverageCase cases[] = {
        {"first season", 0, {7}, "7"},
        {"three seasons done, current 5", 3, {6, 7, 8, 5}, "6.50"},
        {"one season done", 1, {7, 6}, "6.50"},
        {"thirds", 2, {7, 7, 6}, "6.67"},
    };
    for (const AverageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so ratings left by a longer case must be cleared before a
        // shorter one.
        for (SeasonStats& s : w().career.seasonStats) clearSeasonStats(s);
        for (std::size_t s = 0; s < c.ratings.size(); ++s)
            w().career.seasonStats[s].rating = static_cast<i16>(c.ratings[s]);
        w().saved.seasonIndex = static_cast<i16>(c.seasonIndex);
        EXPECT_EQ(careerTotals(w()).rating, c.shown);
    }
}

TEST_F(Statistics, CareerRecordShowsTenSeasonsAndSumsAllTwentyFive) {
    for (int s = 0; s < kSeasonCount; ++s) {
        SeasonStats& st = w().career.seasonStats[s];
        // Matches played equal the season's number, so a row taken from the wrong season shows up
        // at once.
        st.played = static_cast<i16>(s + 1), st.goalsConceded = 2, st.saves = 3, st.injuries = 1;
    }
    const std::vector<SeasonLine> lines = seasonLines(w(), 15);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front().season, 16);
    EXPECT_EQ(lines.back().season, 25);
    EXPECT_EQ(lines.back().played, 25);
    EXPECT_EQ(seasonsCaption(15), "League Stats for Seasons from 16 to 25");
    const CareerTotals t = careerTotals(w());
    // The sum of 1 to 25 is 325. The totals cover the whole career, although the page lists ten
    // seasons at a time.
    EXPECT_EQ(t.played, 25 * 26 / 2);
    EXPECT_EQ(t.goalsConceded, 50);
    EXPECT_EQ(t.saves, 75);
    EXPECT_EQ(t.injuries, 25);
}

TEST_F(Statistics, SquadShowsTheUsersSeasonAndConditionAndRoleBandsForTheSelected) {
    Career& c = w().career;
    w().saved.seasonIndex = 2;
    // The third season is the running one, so entry 2 must supply the user's figures.
    c.seasonStats[2] = {11, 9, 40, 6, 0, 0};
    c.condition = 77;
    Player& own = w().players[0];
    // Decoy values: the user's row must come from the career's season and condition, and a row
    // read from his player record would show these numbers instead.
    own.appearances = 99, own.goals = 98, own.rating = 97, own.form = 96;
    const Team& club = w().teams[userTeam()];
    // Slots 3, 10 and 17 hold a defender, a midfielder and a forward, which gives one player for
    // each status.
    w().players[club.squad[3]].squadStatus = Starting;
    w().players[club.squad[10]].squadStatus = Substitute;
    w().players[club.squad[17]].squadStatus = NotSelected;

    const std::vector<SquadLine> lines = squadLines(w(), userTeam());
    ASSERT_EQ(lines.size(), 22u);
    const SquadLine& user = lines[0];
    EXPECT_EQ(user.name, fieldText(c.name, sizeof c.name));
    EXPECT_EQ(user.played, 11);
    EXPECT_EQ(user.goals, 9);
    EXPECT_EQ(user.rating, 6);
    EXPECT_EQ(user.form, 77);
    EXPECT_TRUE(user.selected);
    EXPECT_EQ(user.roleBand, (FillColour{0, 0.6f, 0, 0.8f})) << "a starting keeper";
    EXPECT_EQ(lines[3].roleBand, (FillColour{0, 0, 0.6f, 0.8f})) << "a starting defender";
    EXPECT_EQ(lines[10].roleBand, (FillColour{1, 0.4f, 0, 0.4f})) << "a midfielder on the bench";
    EXPECT_FALSE(lines[17].selected) << "a forward left out has no band";
    // Other players have no season record in the career, so their rows do come from the player
    // record.
    EXPECT_EQ(lines[5].played, w().players[club.squad[5]].appearances);
}

// Team 174 has a name but no squad: its slots hold 0, which is the user's own record.
TEST_F(Statistics, AClubWithoutPlayersShowsNoRows) {
    EXPECT_TRUE(squadLines(w(), kHighestTeamNumber).empty());
    EXPECT_EQ(statisticsTitle(w(), {TeamInfoPage, kHighestTeamNumber}), "Team Info for: Club 174");
    // Picks a club from 1 to 100 that cannot be the user's, to show that an ordinary squad still
    // fills its 22 rows.
    EXPECT_EQ(squadLines(w(), 1 + (userTeam() % 100)).size(), 22u);
}

}  // namespace
}  // namespace sh
