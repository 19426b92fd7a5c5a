// Popup texts with their live values, each screen's F1 window and the quick-help rules of each
// screen, read through the game's own screen table.

#include <gtest/gtest.h>

#include <functional>

#include "career/contract_screen.h"
#include "career/training_screen.h"
#include "season/statistics_screen.h"
#include "shell/popups.h"
#include "shell/quick_help.h"
#include "support/headless_game.h"

namespace sh {
namespace {

// popupText reads the career at the moment of the call, so the numbers set here have to appear in
// the finished strings.
TEST(Popups, ValuesAreFilledInWhenTheTextIsMade) {
    Career career{};
    career.attitudeWait = 3;
    career.condition = 42;
    EXPECT_EQ(popupText(PopupId::AttitudeWait, career).title, "You need to wait 3 more week(s)");
    EXPECT_NE(
        popupText(PopupId::SlightInjury, career).text.find("Your current conditions are 42%, you need to Rest if"),
        std::string::npos);
    EXPECT_NE(popupText(PopupId::SeriousInjury, career).text.find("are 42%, you need to Rest a lot"),
              std::string::npos);
    EXPECT_EQ(popupText(PopupId::Tutorial, career).title, "Tutorial");
    EXPECT_EQ(popupText(PopupId::LastSeasonOver, career).title, "Retirement!");
    EXPECT_TRUE(popupText(PopupId::None, career).title.empty());
    // This needs 21 to lie beyond the last popup, while the loop below demands a title and a text
    // for every id up to kPopupCount. Adding a popup with number 21 means moving this id further
    // out.
    EXPECT_TRUE(popupText(static_cast<PopupId>(21), career).title.empty());
    for (int id = 1; id <= kPopupCount; ++id) {
        const PopupText p = popupText(static_cast<PopupId>(id), career);
        EXPECT_FALSE(p.title.empty() || p.text.empty()) << id;
        // Both limits are inclusive: a title may have 62 characters and a text 255. Values filled
        // in count towards the length, but the career here holds only one- and two-digit numbers.
        EXPECT_LE(p.title.size(), 62u) << id;
        EXPECT_LE(p.text.size(), 255u) << id;
    }
}

TEST(Popups, HelpOfEachScreen) {
    const ScreenTable table = buildScreenTable();
    // The second value is the number of the popup that F1 opens; 0 marks a screen that has no help
    // window.
    const std::pair<ScreenId, int> cases[] = {
        {ScreenId::CareerMain, 10}, {ScreenId::Options, 11},  {ScreenId::Training, 12}, {ScreenId::Statistics, 13},
        {ScreenId::Contract, 14},   {ScreenId::Match, 15},    {ScreenId::Title, 0},     {ScreenId::MatchReport, 0},
        {ScreenId::SeasonEnd, 0},   {ScreenId::CareerEnd, 0}, {ScreenId::Launcher, 0}};
    for (const auto& [screen, popup] : cases)
        EXPECT_EQ(popupNumber(table[screen].helpPopup), popup) << screenIndex(screen);
}

// The hint of a screen with the pointer at x, y over item `item`; `setUp` puts the world and the
// screen's own values where the case needs them.
class QuickHelp : public ::testing::Test {
public:
    // Writes the shell's fields directly instead of calling goToScreen, since an entry would reset
    // values that a case has just set, such as the contract's page. The hover step is not run
    // either, so item and pointer are independent: a case can hover item 2 while the pointer is
    // over an unrelated area. Item 0 stands for no item.
    std::string at(ScreenId screen, int x, int y, int item = 0) {
        Shell& s = h.game->shell;
        s.currentScreen = screen;
        s.pointerX = static_cast<std::int16_t>(x);
        s.pointerY = static_cast<std::int16_t>(y);
        s.layout.hoveredItem = static_cast<std::int16_t>(item);
        return quickHelpText(*h.game);
    }
    Game& game() { return *h.game; }
    World& world() { return *h.world; }

    test::HeadlessGame h;
};

TEST_F(QuickHelp, CareerMainConditionBandsAreStrictlyGreater) {
    // The values sit on the edges of the bands. 50 still gives the lowest text and 51 the next
    // one, 75 has not yet left the average band, and 90 is good but only 91 is really good. Zero
    // and below give the default hint instead of the lowest band.
    struct Case {
        int condition;
        const char* text;
    } cases[] = {
        {0, kDefaultQuickHelp},
        {-5, kDefaultQuickHelp},
        {1, "You're really bad shape! You surely can't play next match."},
        {50, "You're really bad shape! You surely can't play next match."},
        {51, "You're in average conditions, it would be better if you don't play next match."},
        {75, "You're in average conditions, it would be better if you don't play next match."},
        {90, "You're in a good shape, you can play without problems."},
        {91, "You're really in good shape! You can play next match."},
    };
    for (const Case& c : cases) {
        world().career.condition = static_cast<i16>(c.condition);
        EXPECT_EQ(at(ScreenId::CareerMain, 529, 479), c.text) << c.condition;  // the area's corners are inside
    }
}

TEST_F(QuickHelp, LaterRulesWinAndItemsComeAfterAreas) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument so that the makers below can build a step before it
        // runs and reach the world and the screen's state through it.
        std::function<void(QuickHelp&)> setUp;
        ScreenId screen;
        int x, y, item;
        std::string text;
    };
    // Ten teams that meet twice play 2 * (10 - 1) = 18 days. Day 18 therefore still offers a
    // match, and day 19 offers the next season. The size is written to nation 2 because
    // leagueNation points there.
    const auto league = [](int day, int size) {
        // Captures by copy, as in the makers below: the step runs after this call has returned,
        // when references to day and size would no longer be valid.
        return [=](QuickHelp& t) {
            t.world().career.leagueNation = 2;
            t.world().nations[2].leagueSize = static_cast<i16>(size);
            t.world().saved.leagueDay = static_cast<i16>(day);
        };
    };
    // Slots count from 0 but the hint counts from 1, so slot 2 reads "number 3".
    const auto trainingSlot = [](int slot) {
        return [=](QuickHelp& t) { t.game().state<TrainingState>().selectedSlot = static_cast<i16>(slot); };
    };
    // The hint for the results area depends on the day shown against the league day: 4 against 5
    // gives the results of day 4, and 5 against 5 gives the current fixtures.
    const auto statistics = [](int page, int dayShown, int leagueDay) {
        return [=](QuickHelp& t) {
            t.game().state<StatisticsState>().view = {static_cast<i16>(page), static_cast<i16>(dayShown)};
            t.world().saved.leagueDay = static_cast<i16>(leagueDay);
        };
    };
    // Page 0 is the contract and page 1 the coach. Both rows use the same pointer position, 4,
    // 300, so the page alone makes the difference.
    const auto contractPage = [](int page) {
        return [=](QuickHelp& t) { t.game().state<ContractState>().page = static_cast<i16>(page); };
    };
    const auto nothing = [](QuickHelp&) {};
    // The first row has the pointer in an area and an item hovered, and the item's hint wins.
    // Other rows show when the default text remains: an item without a hint, a page without an
    // area at that point, and a screen without hints.
    const Case cases[] = {
        {"item over an area", nothing, ScreenId::CareerMain, 10, 360, 2, "Spend your training points here."},
        {"next season", league(19, 10), ScreenId::CareerMain, 0, 0, 1, "Click here to go to next season!"},
        {"last day still a match", league(18, 10), ScreenId::CareerMain, 0, 0, 1, "Click here to play next match."},
        {"training slot number", trainingSlot(2), ScreenId::Training, 20, 331, 0,
         "Click here to select the training for the current active slot (number 3)"},
        {"training delete", trainingSlot(0), ScreenId::Training, 0, 0, 4,
         "Click here to delete the current slot (number 1)."},
        {"statistics page 6 overlap", statistics(6, 0, 1), ScreenId::Statistics, 180, 200, 0,
         "The stats shown match played, goals scored, average rating and current form."},
        {"statistics page 4 has no area", statistics(4, 0, 1), ScreenId::Statistics, 180, 200, 0, kDefaultQuickHelp},
        {"statistics results of a past day", statistics(5, 4, 5), ScreenId::Statistics, 21, 160, 0,
         "Here you can see the results for the day 4"},
        {"statistics current day", statistics(5, 5, 5), ScreenId::Statistics, 21, 160, 0,
         "The current league day fixtures are shown here"},
        {"statistics arrows by page", statistics(2, 0, 1), ScreenId::Statistics, 0, 0, 9,
         "Click to look at next 20 goalkeepers"},
        {"coach page", contractPage(1), ScreenId::Contract, 4, 300, 0,
         "Spend Prestige Points to talk with your coach to improve your reputation"},
        {"contract page", contractPage(0), ScreenId::Contract, 4, 300, 0,
         "Set your attitude towards your current team."},
        {"options volume has no hint", nothing, ScreenId::Options, 600, 10, 12, kDefaultQuickHelp},
        {"options slot list", nothing, ScreenId::Options, 413, 414, 0, "Click here to select a savegame slot to use."},
        {"season end", nothing, ScreenId::SeasonEnd, 19, 178, 0,
         "Those are the statistics for the season that just ended."},
        {"screen without hints", nothing, ScreenId::Match, 19, 178, 1, kDefaultQuickHelp},
    };
    // All rows run on the same game, so what one row sets is still there for the next. A row whose
    // hint depends on a value has to set that value itself and not count on a fresh world.
    for (const Case& c : cases) {
        c.setUp(*this);
        EXPECT_EQ(at(c.screen, c.x, c.y, c.item), c.text) << c.name;
    }
}

}  // namespace
}  // namespace sh
