// Golden images of the six statistics pages, drawn by the headless kit from the built pictures,
// fonts and world data after five league days and three past seasons of the keeper's own.

#include "statistics_play.h"
#include "season_goldens.h"
#include "support/golden_images.h"

namespace sh {
namespace {

class StatisticsGolden : public test::StatisticsPlay {
protected:
    void SetUp() override {
        if (const std::string skip = golden.checkInputs(); !skip.empty()) GTEST_SKIP() << skip;
        StatisticsPlay::SetUp();
    }

    // The pointer is parked where it lights nothing and changes no hint.
    void expectGolden(const std::string& name) {
        kit.atTime(kit.nowMs() + 1, input::move(630, 150));
        runScript(3);
        golden.expect(kit.lastFrame(), name);
    }

    const test::GoldenImages golden{
        SH_GOLDEN_DIR,
        SH_ARTIFACT_DIR,
        test::kSeasonGoldenInputs};
};

TEST_F(StatisticsGolden, EveryPage) {
    const int ratings[] = {6, 7, 8, 5};
    for (int s = 0; s < 4; ++s) {
        SeasonStats& st = career().seasonStats[s];
        st.played = static_cast<i16>(30 + s), st.goalsConceded = static_cast<i16>(41 - 3 * s);
        st.saves = static_cast<i16>(95 + 10 * s), st.injuries = static_cast<i16>(s % 2),
        st.rating = static_cast<i16>(ratings[s]);
    }
    world().saved.seasonIndex = 3;
    playDays(5);
    goToScreen(game(), ScreenId::CareerMain);
    openStatistics();
    expectGolden("statistics_career");
    openPage(WorldRankingPage);
    expectGolden("statistics_ranking");
    openPage(LeagueTablePage);
    expectGolden("statistics_table");
    openPage(TopScorersPage);
    expectGolden("statistics_scorers");
    openPage(FixturesPage);
    clickItem(kPrevious);  // the last day played, with its scores
    expectGolden("statistics_fixtures");
    openPage(TeamInfoPage);
    expectGolden("statistics_team");
}

}  // namespace
}  // namespace sh
