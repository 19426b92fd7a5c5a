// The statistics screens: the keeper's seasons, the world ranking, league tables, top scorers,
// fixtures and results, and the squad. Today it holds its entry and its hints; the pages come
// with the statistics screen.

#include "season/statistics_screen.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

constexpr int kBack = 1, kFirstPageButton = 2, kLastPageButton = 7, kPrevious = 8, kNext = 9;
constexpr int kPageCount = kLastPageButton - kFirstPageButton + 1;

void enterStatistics(Game& game) { game.states.reset<StatisticsState>(); }

constexpr const char* kPageButtons[kPageCount] = {"Click here to see detailed stats about your goalkeeper",
                                                  "Click here to see world goalkeeper rankings (top 500)",
                                                  "Click here to see the league and cup tables and results",
                                                  "Click here to see the world top scorers",
                                                  "Click here to see fixtures and results",
                                                  "Click here to see you current squad history"};
constexpr const char* kBackHints[kPageCount] = {
    "Click to move back by one season",        "Click to look at previous 20 goalkeepers",
    "Click here to see previous league table", "Click here to see previous league topscorers",
    "Click here to see previous day",          "Click here to see previous team"};
constexpr const char* kForwardHints[kPageCount] = {
    "Click to move forward by one season", "Click to look at next 20 goalkeepers",
    "Click here to see next league table", "Click here to see next league topscorers",
    "Click here to see next day",          "Click here to see next team"};

void statisticsQuickHelp(const Game& game, QuickHelpRules& r) {
    const StatisticsState& st = game.state<StatisticsState>();
    const int page = st.page;
    r.when(page == 1 && r.inArea(21, 160, 380, 478),
           "Detailed goalkeeper's stats for each season and totals in bottom row.");
    r.when(page == 2 && r.inArea(21, 160, 380, 478),
           "Here you can see the goalkeeper's team and his prestige points on the right.");
    r.when(page == 3 && r.inArea(20, 160, 380, 478), "Current league table.");
    const bool fixtures = page == 5 && r.inArea(21, 160, 380, 478);
    const bool pastDay = st.dayShown < game.world.saved.leagueDay;
    r.when(fixtures && pastDay, withNumber("Here you can see the results for the day %d", st.dayShown));
    r.when(fixtures && !pastDay, "The current league day fixtures are shown here");
    r.when(page == 6 && r.inArea(20, 160, 210, 478),
           "The selected players are shown in full color, the reserve in blend color.");
    r.when(page == 6 && r.inArea(161, 160, 380, 478),
           "The stats shown match played, goals scored, average rating and current form.");
    r.item(kBack, "Click here to go back.");
    for (int i = 0; i < kPageCount; ++i) r.item(kFirstPageButton + i, kPageButtons[i]);
    for (int i = 0; i < kPageCount; ++i) {
        r.when(page == i + 1 && r.hoveredItem() == kPrevious, kBackHints[i]);
        r.when(page == i + 1 && r.hoveredItem() == kNext, kForwardHints[i]);
    }
}

const bool registered =
    registerScreen(ScreenId::Statistics,
                   {.enter = enterStatistics, .helpPopup = PopupId::StatisticsHelp, .quickHelp = statisticsQuickHelp});

}  // namespace

}  // namespace sh
