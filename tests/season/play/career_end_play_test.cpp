// The final season ends on the career-end screen, after a last day sat out and after a last match
// played; the screen shows the verdict the rules give, and the press that leaves it waits for the
// button's release, so it does not go on to click the title's menu.

#include "career/title_screen.h"
#include "match/match_input.h"
#include "match/match_state.h"
#include "season/career_end.h"
#include "season/career_end_screen.h"
#include "season_end_fixture.h"
#include "shell/picture_regions.h"

namespace sh {
namespace {

class CareerEndPlay : public test::SeasonEndPlay {
protected:
    void SetUp() override {
        SeasonEndPlay::SetUp();
        career().age = career().retirementAge;
    }

    // The verdict band as the rules' text would draw it.
    Image expectedVerdictBand() {
        kit.beginFrame(0, 0, 0, 1, true);
        blitRegion(kit, game().pictures[kCareerEndPicture].picture, regions::E_BG, 0, 0);
        drawInPlace(kit, game().fonts, kCareerVerdictPlace, careerEndVerdict(world()));
        return kit.screen();
    }

    // Checks the verdict for each band of top-ten seasons; the pointer is parked off the band.
    void expectEachVerdict() {
        kit.atTime(kit.nowMs() + 1, input::move(600, 100));
        runScript();
        std::vector<Image> shown;
        for (int topTen : {0, 3, 6, 10}) {
            career().topTenSeasons = static_cast<i16>(topTen);
            runFrames(1);
            shown.push_back(kit.lastFrame());
            EXPECT_TRUE(sameBand(shown.back(), expectedVerdictBand())) << topTen << " top-ten seasons";
        }
        for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_FALSE(sameBand(shown[i - 1], shown[i])) << i;
    }

    static bool sameBand(const Image& a, const Image& b) {
        const Region r = regions::E_VERDICT;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    if (a.pixel(x, y)[ch] != b.pixel(x, y)[ch]) return false;
        return true;
    }

    // A press held over the title menu's first item (NEW CAREER): the career end leaves on its
    // release, and the title shows its menu.
    void leaveOverTheTitleMenu() {
        Layout title;
        title.itemCount = 4;
        ASSERT_GT(loadLayout(kit.programPath("data/GUI2a"), title), 1);
        const LayoutItem& item = title.items[1];
        click(item.x + item.width / 2, item.y + item.height / 2, 300);
        ASSERT_EQ(shell().currentScreen, ScreenId::Title);
        runFrames(5);
        EXPECT_EQ(game().state<TitleState>().page, TitlePage::Menu) << "the press went on to the menu";
        EXPECT_EQ(soundsPlayed("snd/click.ogg"), 1);
    }
};

TEST_F(CareerEndPlay, TheLastDaySatOutEndsTheCareer) {
    const i16 years = career().contractYears();
    sitOutTheLastDay();
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerEnd);
    EXPECT_EQ(career().contractYears(), years) << "no season end ran";
    EXPECT_EQ(world().saved.leagueDay, lastDay() + 1);
    expectEachVerdict();
    kit.clearSoundLog();
    leaveOverTheTitleMenu();
}

TEST_F(CareerEndPlay, TheLastMatchPlayedThenNextMatchEndsTheCareer) {
    game().session.retirementNoticeShown = true;  // the first notice came earlier in the season
    world().saved.leagueDay = static_cast<i16>(lastDay());
    career().condition = 100;
    career().coachOpinion = 10;
    career().trainingPoints = 0;
    shell().prefs.arcadeMode = 0;
    goToScreen(game(), ScreenId::CareerMain);
    clickItem(kNextMatch);
    ASSERT_EQ(shell().currentScreen, ScreenId::Match);
    MatchState& m = game().session.match;
    clickItem(kInstantButton);
    ASSERT_TRUE(runUntil([&] { return m.half == SecondHalf; }, 5000));
    clickItem(kInstantButton);
    ASSERT_TRUE(runUntil([&] { return m.half == MatchFinished; }, 5000));
    clickItem(kPauseButton);  // the finish button after the whistle
    ASSERT_EQ(shell().currentScreen, ScreenId::MatchReport);
    click(300, 300);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_EQ(shell().popupId, PopupId::LastSeasonOver);
    closeWindow();
    EXPECT_EQ(career().seasonStats[world().saved.seasonIndex].played, 1);

    clickItem(kNextMatch);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerEnd);
    expectEachVerdict();
    kit.clearSoundLog();
    leaveOverTheTitleMenu();
}

}  // namespace
}  // namespace sh
