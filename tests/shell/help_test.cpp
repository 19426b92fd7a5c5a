// Popup texts with their live values, and the quick-help rules of each screen.

#include "shell/popups.h"
#include "shell/quick_help.h"
#include "shell_fixture.h"

namespace sh {
namespace {

TEST(Popups, ValuesAreFilledInWhenTheTextIsMade) {
    Career career{};
    career.attitudeWait = 3;
    career.condition = 42;
    EXPECT_EQ(popupText(4, career).title, "You need to wait 3 more week(s)");
    EXPECT_NE(popupText(16, career).text.find("Your current conditions are 42%, you need to Rest if"), std::string::npos);
    EXPECT_NE(popupText(17, career).text.find("are 42%, you need to Rest a lot"), std::string::npos);
    EXPECT_EQ(popupText(3, career).title, "Tutorial");
    EXPECT_EQ(popupText(20, career).title, "Retirement!");
    EXPECT_TRUE(popupText(0, career).title.empty());
    EXPECT_TRUE(popupText(21, career).title.empty());
    for (int id = 1; id <= kPopupCount; ++id) {
        const PopupText p = popupText(id, career);
        EXPECT_FALSE(p.title.empty() || p.text.empty()) << id;
        EXPECT_LE(p.title.size(), 62u) << id;
        EXPECT_LE(p.text.size(), 255u) << id;
    }
}

TEST(Popups, HelpOfEachScreen) {
    const std::pair<ScreenId, int> cases[] = {
        {ScreenId::CareerMain, 10}, {ScreenId::Options, 11}, {ScreenId::Training, 12}, {ScreenId::Statistics, 13},
        {ScreenId::Contract, 14}, {ScreenId::Match, 15}, {ScreenId::Title, 0}, {ScreenId::MatchReport, 0},
        {ScreenId::SeasonEnd, 0}, {ScreenId::CareerEnd, 0}, {ScreenId::Launcher, 0}};
    for (const auto& [screen, popup] : cases) EXPECT_EQ(helpPopupFor(screen), popup) << screenIndex(screen);
}

QuickHelpInput at(ScreenId screen, int x, int y, int item = 0) {
    QuickHelpInput in;
    in.screen = screen;
    in.pointerX = x;
    in.pointerY = y;
    in.hoveredItem = item;
    return in;
}

TEST(QuickHelp, CareerMainConditionBandsAreStrictlyGreater) {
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
        QuickHelpInput in = at(ScreenId::CareerMain, 529, 479);  // the area's corners are inside
        in.condition = c.condition;
        EXPECT_EQ(quickHelpText(in), c.text) << c.condition;
    }
}

TEST(QuickHelp, LaterRulesWinAndItemsComeAfterAreas) {
    struct Case {
        const char* name;
        QuickHelpInput in;
        std::string text;
    } cases[] = {
        {"item over an area", at(ScreenId::CareerMain, 10, 360, 2), "Spend your training points here."},
        {"next season", [] {
             QuickHelpInput in = at(ScreenId::CareerMain, 0, 0, 1);
             in.leagueDay = 19;
             in.leagueSize = 10;
             return in;
         }(), "Click here to go to next season!"},
        {"last day still a match", [] {
             QuickHelpInput in = at(ScreenId::CareerMain, 0, 0, 1);
             in.leagueDay = 18;
             in.leagueSize = 10;
             return in;
         }(), "Click here to play next match."},
        {"training slot number", [] {
             QuickHelpInput in = at(ScreenId::Training, 20, 331);
             in.subPage = 2;
             return in;
         }(), "Click here to select the training for the current active slot (number 3)"},
        {"training delete", [] {
             QuickHelpInput in = at(ScreenId::Training, 0, 0, 4);
             in.subPage = 0;
             return in;
         }(), "Click here to delete the current slot (number 1)."},
        {"statistics page 6 overlap", [] {
             QuickHelpInput in = at(ScreenId::Statistics, 180, 200);
             in.subPage = 6;
             return in;
         }(), "The stats shown match played, goals scored, average rating and current form."},
        {"statistics page 4 has no area", [] {
             QuickHelpInput in = at(ScreenId::Statistics, 180, 200);
             in.subPage = 4;
             return in;
         }(), kDefaultQuickHelp},
        {"statistics results of a past day", [] {
             QuickHelpInput in = at(ScreenId::Statistics, 21, 160);
             in.subPage = 5;
             in.subState = 4;
             in.leagueDay = 5;
             return in;
         }(), "Here you can see the results for the day 4"},
        {"statistics current day", [] {
             QuickHelpInput in = at(ScreenId::Statistics, 21, 160);
             in.subPage = 5;
             in.subState = 5;
             in.leagueDay = 5;
             return in;
         }(), "The current league day fixtures are shown here"},
        {"statistics arrows by page", [] {
             QuickHelpInput in = at(ScreenId::Statistics, 0, 0, 9);
             in.subPage = 2;
             return in;
         }(), "Click to look at next 20 goalkeepers"},
        {"coach page", [] {
             QuickHelpInput in = at(ScreenId::Contract, 4, 300);
             in.subState = 1;
             return in;
         }(), "Spend Prestige Points to talk with your coach to improve your reputation"},
        {"contract page", at(ScreenId::Contract, 4, 300), "Set your attitude towards your current team."},
        {"options volume has no hint", at(ScreenId::Options, 600, 10, 12), kDefaultQuickHelp},
        {"options slot list", at(ScreenId::Options, 413, 414), "Click here to select a savegame slot to use."},
        {"season end", at(ScreenId::SeasonEnd, 19, 178), "Those are the statistics for the season that just ended."},
        {"screen without hints", at(ScreenId::Match, 19, 178, 1), kDefaultQuickHelp},
    };
    for (const Case& c : cases) EXPECT_EQ(quickHelpText(c.in), c.text) << c.name;
}

}  // namespace
}  // namespace sh
