// The career main screen played through its buttons: the next-match rules with their once-a-day
// warnings, the days sat out, the other career screens, the injury draw on entry and what the
// summary shows.

#include "career/career_main_screen.h"
#include "season/fixtures.h"
#include "shell/font.h"
#include "shell/screen_entry.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

constexpr int kNextMatch = 1;

class CareerMain : public test::PlayTest {
protected:
    void SetUp() override {
        quickCareer();
        closePopup();
    }
    void closePopup() {
        click(300, 120);
        ASSERT_EQ(shell().popupId, PopupId::None);
    }
    int lastDay() { return lastLeagueDay(world(), career().leagueNation); }
};

TEST_F(CareerMain, WarningsComeOncePerDayInOrderThenTheDayIsSatOut) {
    career().trainingPoints = 120;
    career().coachOpinion = 4;
    clickItem(kNextMatch);
    EXPECT_EQ(shell().popupId, PopupId::UnusedTraining);
    closePopup();
    clickItem(kNextMatch);
    EXPECT_EQ(shell().popupId, PopupId::NotSelected);
    EXPECT_EQ(world().saved.leagueDay, 1) << "warnings only";
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
    closePopup();

    const int team = career().team;
    clickItem(kNextMatch);
    EXPECT_EQ(shell().currentScreen, ScreenId::MatchReport);
    EXPECT_EQ(world().saved.leagueDay, 2);
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_TRUE(game().session.day.homeTeam == team || game().session.day.awayTeam == team)
        << "the user's fixture was played";
    EXPECT_EQ(world().players[0].squadStatus, Starting) << "back in goal for the next day";
    EXPECT_EQ(world().players[world().teams[team].squad[1]].squadStatus, Substitute);

    click(300, 300);  // the report returns to the main screen
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_EQ(shell().popupId, PopupId::None) << "no injury after a day sat out";
    career().trainingPoints = 0;
    clickItem(kNextMatch);
    EXPECT_EQ(shell().popupId, PopupId::NotSelected) << "a new day warns again";
}

TEST_F(CareerMain, SecondClickAfterTheTrainingWarningPlaysTheMatch) {
    career().trainingPoints = 120;
    clickItem(kNextMatch);
    EXPECT_EQ(shell().popupId, PopupId::UnusedTraining);
    closePopup();
    clickItem(kNextMatch);
    EXPECT_EQ(shell().currentScreen, ScreenId::Match);
    EXPECT_EQ(world().saved.leagueDay, 1) << "the match itself plays the day";

    // A new career begins on a day of its own, whatever the last one was warned about.
    goToScreen(game(), ScreenId::CareerMain);
    clickItem(kNextMatch);
    ASSERT_EQ(shell().currentScreen, ScreenId::Match) << "warned once today already";
    goToScreen(game(), ScreenId::Title);
    makeQuickKeeper();
    closePopup();
    career().trainingPoints = 120;
    clickItem(kNextMatch);
    EXPECT_EQ(shell().popupId, PopupId::UnusedTraining);
}

struct NextMatchCase {
    const char* name;
    int condition;
    int dayAfterLast;  // leagueDay - last league day
    bool finalSeason;
    ScreenId screen;
    int daysAdvanced;
};

// Every day, condition and season the button can meet is in the rule test; through the real
// button, the two ends: the last day sat out before the season end, and the end of the career.
TEST_F(CareerMain, NextMatchOpensTheSeasonEndAndTheCareerEnd) {
    const NextMatchCase cases[] = {
        {"unfit on the last day", 40, 0, false, ScreenId::SeasonEnd, 1},
        {"final season over", 100, 1, true, ScreenId::CareerEnd, 0},
    };
    for (const NextMatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        goToScreen(game(), ScreenId::CareerMain);
        shell().popupId = PopupId::None;
        career().condition = static_cast<i16>(c.condition);
        career().age = static_cast<i16>(c.finalSeason ? career().retirementAge : 18);
        world().saved.leagueDay = static_cast<i16>(lastDay() + c.dayAfterLast);
        const int day = world().saved.leagueDay;
        clickItem(kNextMatch);
        EXPECT_EQ(shell().currentScreen, c.screen);
        EXPECT_EQ(world().saved.leagueDay - day, c.daysAdvanced);
    }
}

TEST_F(CareerMain, OtherButtonsOpenTheirScreens) {
    const struct {
        int item;
        ScreenId screen;
    } cases[] = {{2, ScreenId::Training}, {3, ScreenId::Statistics}, {4, ScreenId::Contract}, {5, ScreenId::Options}};
    for (const auto& c : cases) {
        goToScreen(game(), ScreenId::CareerMain);
        shell().returnScreen = ScreenId::None;
        clickItem(c.item);
        EXPECT_EQ(shell().currentScreen, c.screen) << "item " << c.item;
    }
    EXPECT_EQ(shell().returnScreen, ScreenId::CareerMain) << "the options screen comes back here";
}

// A seed whose first draw 0..699 is below the keeper's age: the entry finds him hurt.
std::uint32_t hurtingSeed(int age) {
    for (std::uint32_t s = 1;; ++s) {
        Rng r(s);
        if (r.below(700) < age) return s;
    }
}

struct EntryCase {
    const char* name;
    ScreenId cameFrom;
    bool tutorialSeen;
    PopupId open;          // the window open before the entry
    PopupId shown;         // the window after it, unless injured
    bool injured = false;  // one of the two injury windows
};

// Which days and conditions draw an injury is the rule test's table. Here the screen hands its
// returnScreen, open window and tutorialSeen to the entry and shows the window chosen; F4 enters
// again without a second draw; and the way back from a match through its report draws.
TEST_F(CareerMain, EntryHandsTheScreenStateToTheInjuryDrawAndShowsItsWindow) {
    const EntryCase cases[] = {
        {"after a match", ScreenId::Match, true, PopupId::None, PopupId::None, true},
        {"from another screen the open window stays", ScreenId::Training, true, PopupId::MainScreenHelp,
         PopupId::MainScreenHelp},
        {"tutorial chosen first", ScreenId::Match, false, PopupId::None, PopupId::Tutorial},
    };
    constexpr int kDayInTheWindow = 10, kFit = 100;
    const std::uint32_t seed = hurtingSeed(career().age);
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        shell().popupId = c.open;
        shell().prefs.tutorialSeen = c.tutorialSeen ? 1 : 0;
        shell().returnScreen = c.cameFrom;
        world().saved.leagueDay = kDayInTheWindow;
        career().condition = kFit;
        rng.seed(seed);
        goToScreen(game(), ScreenId::CareerMain);
        EXPECT_EQ(shell().returnScreen, ScreenId::None);
        if (!c.injured) {
            EXPECT_EQ(shell().popupId, c.shown);
            EXPECT_EQ(career().condition, kFit);
            continue;
        }
        const PopupId popup = shell().popupId;
        ASSERT_TRUE(popup == PopupId::SlightInjury || popup == PopupId::SeriousInjury) << popupNumber(popup);
        const int low = popup == PopupId::SlightInjury ? 40 : 30;
        EXPECT_GE(career().condition, low);
        EXPECT_LE(career().condition, low + 9);

        const int hurt = career().condition;
        shell().popupId = PopupId::None;
        rng.seed(seed);
        pressKey(key::F4);
        EXPECT_EQ(shell().popupId, PopupId::BadCondition) << "F4 enters again without a second injury";
        EXPECT_EQ(career().condition, hurt);
    }

    // The way back from a match: the match screen, its report, a click on the report.
    shell().popupId = PopupId::None;
    shell().prefs.tutorialSeen = 1;
    career().condition = kFit;
    world().saved.leagueDay = kDayInTheWindow;
    goToScreen(game(), ScreenId::Match);
    goToScreen(game(), ScreenId::MatchReport);
    rng.seed(seed);
    click(300, 300);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_TRUE(shell().popupId == PopupId::SlightInjury || shell().popupId == PopupId::SeriousInjury)
        << popupNumber(shell().popupId);
}

// Draws the condition word area as the screen should show it, to compare with the real frame.
Image expectedWordPlate(Game& g, HeadlessKit& kit, const char* word) {
    kit.beginFrame(0, 0, 0, 1, true);
    drawPictureSlot(kit, g.pictures, 3, 0, 0, 1);
    kit.setTint(0, 0, 0, 1);
    drawInPlace(kit, g.fonts, kConditionWordPlace, word);
    return kit.screen();
}

bool sameArea(const Image& a, const Image& b, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            for (int ch = 0; ch < 3; ++ch)
                if (a.pixel(x, y)[ch] != b.pixel(x, y)[ch]) return false;
    return true;
}

TEST_F(CareerMain, ConditionWordFollowsTheBands) {
    const struct {
        int condition;
        const char* word;
    } cases[] = {{25, "Injured"}, {40, "Injured"}, {41, "Bad"},  {55, "Bad"},       {56, "Average"},
                 {75, "Average"}, {76, "Good"},    {90, "Good"}, {91, "Excellent"}, {100, "Excellent"}};
    kit.atTime(kit.nowMs() + 1, input::move(5, 470));  // off the items and the condition hints
    runScript();
    for (const auto& c : cases) {
        career().condition = static_cast<i16>(c.condition);
        runFrames(1);
        const Image shown = kit.lastFrame();
        const Image expected = expectedWordPlate(game(), kit, c.word);
        EXPECT_TRUE(sameArea(shown, expected, 536, 413, 624, 433)) << c.condition << " should read " << c.word;
    }
}

// The gauge grows 2 pixels a point from y 334; it never shows rows from outside its strip.
TEST_F(CareerMain, ConditionBarStaysInsideItsGauge) {
    kit.atTime(kit.nowMs() + 1, input::move(5, 470));
    runScript();
    auto gaugeAt = [this](int condition) {
        career().condition = static_cast<i16>(condition);
        runFrames(1);
        return kit.lastFrame();
    };
    const Image empty = gaugeAt(0), almost = gaugeAt(12), first = gaugeAt(13);
    const Image full = gaugeAt(100), beyond = gaugeAt(150);
    constexpr int kLeft = 549, kTop = 100, kRight = 640, kBottom = 340;
    EXPECT_TRUE(sameArea(empty, almost, kLeft, kTop, kRight, kBottom)) << "12 shows no strip yet";
    EXPECT_FALSE(sameArea(empty, first, 553, 332, 640, 334)) << "13 shows one row at the bottom";
    EXPECT_TRUE(sameArea(empty, first, kLeft, kTop, kRight, 332));
    EXPECT_TRUE(sameArea(full, beyond, kLeft, kTop, kRight, kBottom)) << "a damaged 150 shows a full gauge";
}

}  // namespace
}  // namespace sh
