/*
 * Runs the two entry points of the career's main screen, entering it and pressing for the next
 * match, and checks the popup or screen that comes back against what changed in the world. The
 * fixture builds a new generator and world before each test. Tests with a table keep that one
 * world for their rows, so a row has to set again the fields its result depends on. The session
 * holds what was already shown, so whether two calls share one decides if a notice can come twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "career/career_main.h"
#include "season/fixtures.h"
#include "support/test_world.h"

namespace sh {
namespace {

class CareerMain : public ::testing::Test {
protected:
    // The generator is seeded first because the world is built with it; the fixed seed 21 makes
    // the same world on each run.
    void SetUp() override {
        rng_ = test::fixedClockRng(21);
        world_ = test::makeCareerWorld(rng_);
    }
    World& w() { return *world_; }
    int lastDay() { return lastLeagueDay(w(), w().career.leagueNation); }

    Rng rng_;
    std::unique_ptr<World> world_;
};

// A seed whose first draw below 700 is under the keeper's age: he was hurt in the match.
std::uint32_t injurySeed(int age) {
    // The search has no upper limit and needs an age above 0 to end. At age 18 the remainders 0 to
    // 17 are hits.
    for (std::uint32_t seed = 1;; ++seed) {
        Rng r(seed);
        if (r.next() % 700 < age) return seed;
    }
}

// Since the seed is a sure hit, a row that expects no injury cannot pass by a lucky draw.
TEST_F(CareerMain, InjuryIsDrawnOnlyStraightAfterAMatchOnDaysTwoToTwentyEightWithoutOtherWindow) {
    struct Case {
        ScreenId returnScreen;
        int day;
        bool tutorialSeen;
        int condition;
        bool drawn;
        PopupId window = PopupId::None;  // shown when no injury is drawn
    };
    constexpr ScreenId match = ScreenId::Match, none = ScreenId::None, training = ScreenId::Training;
    // Days 2 and 28 are the last ones inside the range, 1 and 29 the first outside it. The last
    // two rows would qualify by day and screen, but the tutorial or the warning for condition 45
    // takes the entry and no number is drawn.
    const Case cases[] = {{match, 2, true, 80, true},
                          {match, 28, true, 80, true},
                          {match, 1, true, 80, false},
                          {match, 29, true, 80, false},
                          {none, 10, true, 80, false},
                          {training, 10, true, 80, false},
                          {match, 10, false, 80, false, PopupId::Tutorial},
                          {match, 10, true, 45, false, PopupId::BadCondition}};
    for (const Case& c : cases) {
        SCOPED_TRACE("return " + std::to_string(screenIndex(c.returnScreen)) + " day " + std::to_string(c.day));
        CareerSession session;
        w().saved.leagueDay = static_cast<i16>(c.day);
        w().career.condition = static_cast<i16>(c.condition);
        const std::uint32_t seed = injurySeed(w().career.age);
        rng_.seed(seed);
        MainEntryContext context{c.returnScreen, PopupId::None, c.tutorialSeen};
        enterCareerMain(w(), rng_, context, session);
        // Any draw moves the generator off its seed, so an unchanged state proves that the draw
        // was skipped, not that it missed.
        EXPECT_EQ(rng_.state() != seed, c.drawn);
        // Entering uses up the return screen, with or without an injury, so entering again does
        // not count as coming from a match.
        EXPECT_EQ(context.returnScreen, ScreenId::None);
        if (!c.drawn) {
            EXPECT_EQ(context.popupId, c.window);
            EXPECT_EQ(w().career.condition, c.condition);
            continue;
        }
        // A second generator with the same seed replays the draws in their order: the hit, the
        // severity, the condition. Remainders 5 to 7 of 8 are serious. With remainders 6 and then
        // 3 the injury is serious and the condition 30 + 3 = 33; a slight one ends between 40 and
        // 49.
        Rng r(seed);
        r.next();
        const bool serious = r.next() % 8 > 4;
        const int condition = (serious ? 30 : 40) + r.next() % 10;
        EXPECT_EQ(context.popupId, serious ? PopupId::SeriousInjury : PopupId::SlightInjury);
        EXPECT_EQ(w().career.condition, condition);
    }
}

// Rank 0 is the top of the list, and the career's prestige must also have reached player 0, the
// keeper's own record.
TEST_F(CareerMain, EntryRanksTheKeepersAndChoosesTutorialThenCondition) {
    CareerSession session;
    w().career.prestigePoints = 30000;
    MainEntryContext context{ScreenId::None, PopupId::None, false};
    enterCareerMain(w(), rng_, context, session);
    EXPECT_EQ(w().career.worldRank, 0);
    EXPECT_EQ(w().players[0].prestige, 30000);
    EXPECT_EQ(context.popupId, PopupId::Tutorial);
    // 49 is the highest condition that still counts as bad. The same context goes in again, and
    // the warning comes in place of the tutorial.
    w().career.condition = 49;
    enterCareerMain(w(), rng_, context, session);
    EXPECT_EQ(context.popupId, PopupId::BadCondition);
}

// Nothing is set between the two presses, so what the first one leaves behind is what lets the
// second through to the match.
TEST_F(CareerMain, UnusedTrainingWarningComesOnceThenTheMatch) {
    CareerSession session;
    w().career.trainingPoints = 120;
    const NextMatchOutcome first = pressNextMatch(w(), rng_, session, 1);
    EXPECT_EQ(first.screen, ScreenId::None);
    EXPECT_EQ(first.popupId, PopupId::UnusedTraining);
    EXPECT_EQ(pressNextMatch(w(), rng_, session, 1).screen, ScreenId::Match);
}

TEST_F(CareerMain, NotSelectedWarningThenTheDayIsSatOut) {
    CareerSession session;
    w().career.coachOpinion = 4;
    w().saved.leagueDay = static_cast<i16>(lastDay());  // the warnings still come on the last day
    EXPECT_EQ(pressNextMatch(w(), rng_, session, 1).popupId, PopupId::NotSelected);
    // Read before the day is sat out, so the check below follows the man who held the slot,
    // whatever happens to the squad.
    const int keeper = w().teams[w().career.team].squad[1];
    const NextMatchOutcome sat = pressNextMatch(w(), rng_, session, 1);
    EXPECT_EQ(w().saved.leagueDay, lastDay() + 1);
    EXPECT_EQ(sat.screen, ScreenId::SeasonEnd);
    EXPECT_EQ(w().players[0].squadStatus, Starting);
    EXPECT_EQ(w().players[keeper].squadStatus, Substitute);
    // Sitting out for want of selection is no injury, unlike sitting out unfit, which the next
    // test counts.
    EXPECT_EQ(w().career.seasonStats[0].injuries, 0);
}

// Where the button leads by the keeper's condition, the day against the last league day and the
// season, with the days it plays and the injuries it counts. 50 is fit enough to play.
TEST_F(CareerMain, NextMatchLeadsWhereTheDayAndSeasonSay) {
    struct Case {
        const char* name;
        int condition;
        int dayAfterLast;  // leagueDay - last league day
        bool finalSeason;
        ScreenId screen;
        int daysPlayed;
        int injuriesCounted;
    };
    // An unfit keeper gets no warning: one press plays the day without him and counts an injury.
    // On the last day that moves the calendar past the end, so the same press leads on to the
    // season or career end. After the last day there is nothing left to sit out, and both counts
    // stay at 0.
    const Case cases[] = {
        {"fit, mid-season", 50, -10, false, ScreenId::Match, 0, 0},
        {"unfit: the day is sat out at once", 49, -10, false, ScreenId::MatchReport, 1, 1},
        {"unfit on the last day", 40, 0, false, ScreenId::SeasonEnd, 1, 1},
        {"unfit after the last day", 40, 1, false, ScreenId::SeasonEnd, 0, 0},
        {"season over", 100, 1, false, ScreenId::SeasonEnd, 0, 0},
        {"final season over", 100, 1, true, ScreenId::CareerEnd, 0, 0},
        {"final season, unfit on the last day", 30, 0, true, ScreenId::CareerEnd, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareerSession session;
        w().career.condition = static_cast<i16>(c.condition);
        // The final season is the one in which the age has reached the retirement age; five more
        // years keep it out of reach.
        w().career.retirementAge = static_cast<i16>(c.finalSeason ? w().career.age : w().career.age + 5);
        w().saved.leagueDay = static_cast<i16>(lastDay() + c.dayAfterLast);
        // Taken before the press because injuries add up over the rows in the shared world; only
        // the difference belongs to this row.
        const int day = w().saved.leagueDay, injuries = w().career.seasonStats[0].injuries;
        const NextMatchOutcome o = pressNextMatch(w(), rng_, session, 1);
        EXPECT_EQ(o.screen, c.screen);
        EXPECT_EQ(o.popupId, PopupId::None);
        EXPECT_EQ(w().saved.leagueDay - day, c.daysPlayed);
        EXPECT_EQ(w().career.seasonStats[0].injuries - injuries, c.injuriesCounted);
    }
}

TEST_F(CareerMain, AfterTheLastDayNoWarningAndNoFurtherDay) {
    struct Case {
        bool finalSeason;
        ScreenId screen;
    } cases[] = {{false, ScreenId::SeasonEnd}, {true, ScreenId::CareerEnd}};
    for (const Case& c : cases) {
        // A new session for each row, so a missing warning cannot be explained by one that was
        // shown before. Condition, training points and coach's opinion would each stop or divert a
        // press during the season.
        CareerSession session;
        w().career.condition = 40;
        w().career.trainingPoints = 150;
        w().career.coachOpinion = 2;
        w().career.retirementAge = static_cast<i16>(c.finalSeason ? w().career.age : w().career.age + 5);
        w().saved.leagueDay = static_cast<i16>(lastDay() + 1);
        const NextMatchOutcome o = pressNextMatch(w(), rng_, session, 1);
        EXPECT_EQ(o.screen, c.screen);
        EXPECT_EQ(o.popupId, PopupId::None);
        EXPECT_EQ(w().saved.leagueDay, lastDay() + 1);
    }
}

TEST_F(CareerMain, RetirementNoticesAfterMatchesOfTheFinalSeason) {
    CareerSession session;
    w().career.retirementAge = w().career.age;
    w().saved.leagueDay = 30;  // no injury draw on these entries
    MainEntryContext context{ScreenId::Match, PopupId::None, false};
    // The notice is put off, not lost: its flag stays false, so the next entry after a match can
    // still show it.
    enterCareerMain(w(), rng_, context, session);  // the tutorial takes this entry
    EXPECT_EQ(context.popupId, PopupId::Tutorial);
    EXPECT_FALSE(session.retirementNoticeShown);

    context = {ScreenId::Match, PopupId::None, true};
    enterCareerMain(w(), rng_, context, session);
    EXPECT_EQ(context.popupId, PopupId::RetirementAhead);
    EXPECT_TRUE(session.retirementNoticeShown);

    // The context is filled again because the last entry cleared its return screen. With the flag
    // now set in the session, the notice stays away.
    context = {ScreenId::Match, PopupId::None, true};
    enterCareerMain(w(), rng_, context, session);
    EXPECT_EQ(context.popupId, PopupId::None);

    // Past the last day a different notice is due, and the flag of the earlier one does not hold
    // it back.
    w().saved.leagueDay = static_cast<i16>(lastDay() + 1);
    context = {ScreenId::Match, PopupId::None, false};
    enterCareerMain(w(), rng_, context, session);  // replaces the tutorial
    EXPECT_EQ(context.popupId, PopupId::LastSeasonOver);

    context = {ScreenId::None, PopupId::None, true};
    enterCareerMain(w(), rng_, context, session);  // not straight after a match
    EXPECT_EQ(context.popupId, PopupId::None);
}

}  // namespace
}  // namespace sh
