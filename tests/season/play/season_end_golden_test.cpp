// Golden images of the season-end screen's two pages and of the end of the career, drawn by the
// headless kit from the built pictures, fonts and world data (support/golden_images.h).

#include "season_end_fixture.h"
#include "season_goldens.h"
#include "support/golden_images.h"

namespace sh {
namespace {

class SeasonEndGolden : public test::SeasonEndPlay {
protected:
    void SetUp() override {
        if (const std::string skip = golden.checkInputs(); !skip.empty()) GTEST_SKIP() << skip;
        SeasonEndPlay::SetUp();
        rng.seed(77);
        rng.setClock([] { return 123456u; });
    }

    void parkPointer(int x = 2, int y = 470) {
        kit.atTime(kit.nowMs() + 1, input::move(x, y));
        runScript(3);
    }
    void expectGolden(const std::string& name) { golden.expect(kit.lastFrame(), name); }

    // A season worth showing: figures in every cell and a rank in the second hundred.
    void setSeason() {
        SeasonStats& s = career().seasonStats[world().saved.seasonIndex];
        s.played = 31;
        s.goalsConceded = 42;
        s.saves = 117;
        s.injuries = 1;
        s.rating = 7;
        career().prestigePoints = 98;
        career().coachOpinion = 6;
        setPoints(40, 30);
    }

    const test::GoldenImages golden{
        SH_GOLDEN_DIR,
        SH_ARTIFACT_DIR,
        test::kSeasonGoldenInputs};
};

TEST_F(SeasonEndGolden, SummaryPageThenOffersPage) {
    setSeason();
    sitOutTheLastDay();
    ASSERT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
    parkPointer();
    shell().text.caretVisible = false;  // the blink shows the proceed line in the next frame
    shell().text.caretBlinkTime = kit.nowMs() - 600;
    runFrames(1);
    expectGolden("season_summary");

    click(kRowsX, drawnRowMiddle(1));
    ASSERT_EQ(seasonEnd().page, 1);
    parkPointer(kRowsX, drawnRowMiddle(3));  // row 3 lit by the pointer, row 1 selected
    expectGolden("season_offers");
    const LayoutItem& accept = shell().layout.items[kAcceptButton];
    parkPointer(accept.x + 20, accept.y + 10);
    expectGolden("season_offers_accept_lit");
}

TEST_F(SeasonEndGolden, CareerEnd) {
    career().age = career().retirementAge;
    career().topTenSeasons = 6;
    sitOutTheLastDay();
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerEnd);
    parkPointer();
    expectGolden("career_end");
}

}  // namespace
}  // namespace sh
