// The statistics screen played through its real buttons from the career main screen: every page
// button, the arrows at the ends of the ranking and the fixtures, a league without clubs, the help
// and the way back.

#include "statistics_play.h"
#include "season/fixtures.h"
#include "shell/quick_help.h"

namespace sh {
namespace {

// Drives the statistics screen by button presses and checks the page and position it then holds,
// the lines built from the world, and in places the pixels drawn. The fixture's set-up leaves a
// quick career on the main screen with the tutorial window closed, which openStatistics needs
// since it asserts that screen first. Tests that need seasons, results or divisions write them
// into the world before opening the statistics. The helpers here repeat presses, sample the last
// frame and find the last day of the user's league.
class StatisticsScreen : public test::StatisticsPlay {
protected:
    void clickTimes(int item, int times) {
        for (int i = 0; i < times; ++i) clickItem(item);
    }
    // How bright the frame is at x, y (red channel): the grey row bands are bright, the page plain dark.
    int brightness(int x, int y) { return kit.lastFrame().pixel(x, y)[0]; }
    int lastDay() { return lastLeagueDay(world(), userLeagueNation(world())); }
};

TEST_F(StatisticsScreen, EveryPageButtonOpensItsPageAndBackReturnsToTheMainScreen) {
    openStatistics();
    EXPECT_EQ(view().page, CareerRecordPage);
    // Counts on the page values being consecutive. The first pass presses the button of the page
    // already open, which must still click once.
    for (int page = CareerRecordPage; page <= TeamInfoPage; ++page) {
        const int clicks = soundsPlayed("snd/click.ogg");
        openPage(page);
        EXPECT_EQ(soundsPlayed("snd/click.ogg"), clicks + 1) << page;
    }
    EXPECT_EQ(view().position, career().team) << "the squad page opens on the user's club";
    clickItem(kBack);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
    openStatistics();
    EXPECT_EQ(view().page, CareerRecordPage) << "every visit starts on the keeper's record";
}

TEST_F(StatisticsScreen, RankingPagedToItsEndShowsPlaces481To500) {
    openStatistics();
    openPage(WorldRankingPage);
    // From the top, 24 steps of 20 reach position 480, so the presses beyond that must leave it
    // there. Positions count from 0 and places from 1, hence 481.
    clickTimes(kNext, 26);
    EXPECT_EQ(view().position, 480);
    const std::vector<RankingLine> lines = rankingLines(world(), view().position);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front().place, 481);
    EXPECT_EQ(lines.back().place, 500);
    clickItem(kPrevious);
    EXPECT_EQ(view().position, 460);
}

TEST_F(StatisticsScreen, FixturesAfterTheLastDayShowTheLastDayWithItsScores) {
    // The days are played directly on the world, not through the screen, so the main screen is
    // entered again before its button is used.
    playDays(lastDay());
    ASSERT_TRUE(seasonOver(world()));
    goToScreen(game(), ScreenId::CareerMain);
    openStatistics();
    openPage(FixturesPage);
    EXPECT_EQ(view().position, lastDay());
    clickItem(kNext);
    EXPECT_EQ(view().position, lastDay()) << "no day after the last";
    int goals = 0;
    for (const FixtureLine& f : fixtureLines(world(), view().position)) {
        EXPECT_TRUE(f.played);
        goals += f.homeGoals + f.awayGoals;
    }
    EXPECT_GT(goals, 0) << "the scores of the day as played";
    // From the last day, one press fewer already reaches day 1; the extra one must not go below
    // it.
    clickTimes(kPrevious, lastDay());
    EXPECT_EQ(view().position, 1);
}

TEST_F(StatisticsScreen, CareerRecordAveragesThePastSeasonsWithTheCurrentOne) {
    const int ratings[] = {6, 7, 8, 5};
    for (int s = 0; s < 4; ++s) career().seasonStats[s].rating = static_cast<i16>(ratings[s]);
    world().saved.seasonIndex = 3;
    openStatistics();
    // Season index 3 makes four seasons count: (6 + 7 + 8 + 5) / 4 = 6.50.
    EXPECT_EQ(careerTotals(world()).rating, "6.50");
    // Ten of 25 rows show at once, so the position stops at 25 - 10 = 15 and the sixteenth press
    // changes nothing.
    clickTimes(kNext, 16);
    EXPECT_EQ(view().position, 15) << "the last ten of the 25 seasons";
    clickTimes(kPrevious, 16);
    EXPECT_EQ(view().position, 0);
}

// FRANCE with every club moved down: the title and captions, no rows on either league page.
TEST_F(StatisticsScreen, ANationWithoutATopDivisionShowsNoRows) {
    // Clubs store their nation one higher than the page position, so nation 3 is position 2, one
    // press before the user's league at 3.
    for (int t = 1; t < world().teamCount; ++t)
        if (world().teams[t].nation == 3) world().teams[t].division = SecondDivision;
    openStatistics();
    for (int page : {LeagueTablePage, TopScorersPage}) {
        SCOPED_TRACE(page);
        openPage(page);
        // Holds on the second pass too, although the first left the league page at 2: opening a
        // page goes back to the user's league.
        ASSERT_EQ(view().position, 3) << "ENGLAND, the user's league";
        const int rowX = 120, rowY = page == LeagueTablePage ? 190 : 195;
        // Proves that the sampled point lies on a row band, so the dark reading after the press
        // means a missing row and not a badly chosen spot.
        EXPECT_GT(brightness(rowX, rowY), 90) << "a league's first row band";
        clickItem(kPrevious);
        EXPECT_EQ(view().position, 2);
        EXPECT_EQ(world().orderCount, 0);
        EXPECT_EQ(statisticsTitle(world(), view()),
                  page == LeagueTablePage ? "League Tables for FRANCE" : "Top Scorers for FRANCE League");
        EXPECT_LT(brightness(rowX, rowY), 90) << "no band where the first row would be";
    }
}

TEST_F(StatisticsScreen, HelpAndHintsFollowThePage) {
    openStatistics();
    pressKey(key::F1);
    EXPECT_EQ(shell().popupId, PopupId::StatisticsHelp);
    click(300, 300);
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_EQ(view().page, CareerRecordPage) << "the click that closed the window did nothing else";
    openPage(WorldRankingPage);
    const LayoutItem& next = shell().layout.items[kNext];
    // The pointer only rests on the button, without a press, because the hint follows what is
    // hovered.
    kit.atTime(kit.nowMs() + 1, input::move(next.x + 5, next.y + 5));
    runScript();
    EXPECT_EQ(quickHelpText(game()), "Click to look at next 20 goalkeepers");
}

}  // namespace
}  // namespace sh
