#include "shell/quick_help.h"

#include <cstdio>

#include "shell/layout.h"

namespace sh {

namespace {

struct Rules {
    const QuickHelpInput& in;
    std::string text = kDefaultQuickHelp;

    bool inArea(int x1, int y1, int x2, int y2) const {
        return pointInRect(static_cast<float>(in.pointerX), static_cast<float>(in.pointerY), static_cast<float>(x1),
                           static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
    }
    void area(int x1, int y1, int x2, int y2, const char* t) {
        if (inArea(x1, y1, x2, y2)) text = t;
    }
    void when(bool condition, const char* t) {
        if (condition) text = t;
    }
    void item(int number, const char* t) { when(in.hoveredItem == number, t); }
    void itemNumbered(int number, const char* format, int value) {
        if (in.hoveredItem != number) return;
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, format, value);
        text = buffer;
    }
};

void careerMainRules(Rules& r) {
    const QuickHelpInput& in = r.in;
    const bool bar = r.inArea(529, 162, 639, 479);
    r.when(bar && in.condition > 0, "You're really bad shape! You surely can't play next match.");
    r.when(bar && in.condition > 50, "You're in average conditions, it would be better if you don't play next match.");
    r.when(bar && in.condition > 75, "You're in a good shape, you can play without problems.");
    r.when(bar && in.condition > 90, "You're really in good shape! You can play next match.");
    r.area(8, 299, 316, 350, "Here you see your goalkeeper name and age, and his current team.");
    r.area(10, 354, 160, 401, "Gain Prestige Points with good performances. They determine your world rank.");
    r.area(161, 354, 315, 401, "You get 1 Training Point every week. Use them in the Training Screen.");
    r.area(8, 415, 315, 437, "Here is shown your goalkeeper's world ranking.");
    r.item(1, "Click here to play next match.");
    r.when(in.hoveredItem == 1 && in.leagueDay > 2 * in.leagueSize - 2, "Click here to go to next season!");
    r.item(2, "Spend your training points here.");
    r.item(3, "Look at detailed statistics for your career and various competitions.");
    r.item(4, "Here you can look at your current contract and talk with your coach.");
    r.item(5, "Go to Options & Load/Save screen. You can also quit the game from here.");
}

void optionsRules(Rules& r) {
    r.area(137, 80, 413, 414, "Click here to select a savegame slot to use.");
    r.item(1, "First click on a savegame slot on left then here to load the game");
    r.item(2, "First click on a savegame slot on left then here to save the game");
    r.item(3, "First click on a savegame slot on left then here to delete the game");
    r.item(4, "Go back to main screen");
    r.item(5, "Are you sure you want to exit?");
    r.item(6, "Toggle windowed/fullscreen mode");
    r.item(7, "Toggle arcade/strategy match mode");
    r.item(8, "Easy game difficulty");
    r.item(9, "Medium game difficulty");
    r.item(10, "Hard game difficulty");
}

void trainingRules(Rules& r) {
    const int slotNumber = r.in.subPage + 1;
    r.area(24, 165, 274, 214, "Click here to change the active training slot, then select from the list below.");
    if (r.inArea(20, 220, 246, 331)) {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer,
                      "Click here to select the training for the current active slot (number %d)", slotNumber);
        r.text = buffer;
    }
    r.area(308, 156, 623, 231, "Here you see a brief description of selected training.");
    r.area(308, 236, 623, 318, "Here you see the effects of the selected training.");
    r.area(308, 323, 572, 467, "Look at your current skills level here.");
    r.area(576, 323, 626, 467, "Modification shows the possible change to that skills.");
    r.item(1, "Click here to go back.");
    r.item(2, "Click here to apply the training and use Traning Points (no Undo available)");
    r.item(3, "Click here to reset all training slot.");
    r.itemNumbered(4, "Click here to delete the current slot (number %d).", slotNumber);
}

constexpr const char* kStatisticsBack[6] = {
    "Click to move back by one season", "Click to look at previous 20 goalkeepers",
    "Click here to see previous league table", "Click here to see previous league topscorers",
    "Click here to see previous day", "Click here to see previous team"};
constexpr const char* kStatisticsForward[6] = {
    "Click to move forward by one season", "Click to look at next 20 goalkeepers",
    "Click here to see next league table", "Click here to see next league topscorers",
    "Click here to see next day", "Click here to see next team"};

void statisticsRules(Rules& r) {
    const int page = r.in.subPage;
    const int dayShown = r.in.subState;
    r.when(page == 1 && r.inArea(21, 160, 380, 478),
           "Detailed goalkeeper's stats for each season and totals in bottom row.");
    r.when(page == 2 && r.inArea(21, 160, 380, 478),
           "Here you can see the goalkeeper's team and his prestige points on the right.");
    r.when(page == 3 && r.inArea(20, 160, 380, 478), "Current league table.");
    if (page == 5 && r.inArea(21, 160, 380, 478)) {
        if (dayShown < r.in.leagueDay) {
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, "Here you can see the results for the day %d", dayShown);
            r.text = buffer;
        } else {
            r.text = "The current league day fixtures are shown here";
        }
    }
    r.when(page == 6 && r.inArea(20, 160, 210, 478),
           "The selected players are shown in full color, the reserve in blend color.");
    r.when(page == 6 && r.inArea(161, 160, 380, 478),
           "The stats shown match played, goals scored, average rating and current form.");
    r.item(1, "Click here to go back.");
    r.item(2, "Click here to see detailed stats about your goalkeeper");
    r.item(3, "Click here to see world goalkeeper rankings (top 500)");
    r.item(4, "Click here to see the league and cup tables and results");
    r.item(5, "Click here to see the world top scorers");
    r.item(6, "Click here to see fixtures and results");
    r.item(7, "Click here to see you current squad history");
    if (page >= 1 && page <= 6) {
        r.item(8, kStatisticsBack[page - 1]);
        r.item(9, kStatisticsForward[page - 1]);
    }
}

void contractRules(Rules& r) {
    const bool contractPage = r.in.subState == 0;
    const bool coachPage = r.in.subState == 1;
    r.when(contractPage && r.inArea(4, 125, 340, 280), "View your contract details here.");
    r.when(contractPage && r.inArea(4, 281, 340, 479), "Set your attitude towards your current team.");
    r.when(coachPage && r.inArea(4, 125, 340, 260), "This is a brief description of your coach's consideration.");
    r.when(coachPage && r.inArea(4, 261, 340, 359),
           "Spend Prestige Points to talk with your coach to improve your reputation");
    r.when(coachPage && r.inArea(4, 360, 340, 479),
           "This is a graph of the coach consideration, high value means he likes you more");
    r.item(1, "Click here to go back.");
    r.item(2, "Click here to view your current contract situation");
    r.item(3, "Click here to talk with your coach and see what he thinks of you.");
}

void seasonEndRules(Rules& r) {
    r.area(19, 178, 332, 230, "Those are the statistics for the season that just ended.");
}

}  // namespace

std::string quickHelpText(const QuickHelpInput& in) {
    Rules r{in};
    switch (in.screen) {
        case ScreenId::CareerMain: careerMainRules(r); break;
        case ScreenId::Options: optionsRules(r); break;
        case ScreenId::Training: trainingRules(r); break;
        case ScreenId::Statistics: statisticsRules(r); break;
        case ScreenId::Contract: contractRules(r); break;
        case ScreenId::SeasonEnd: seasonEndRules(r); break;
        default: break;
    }
    return r.text;
}

}  // namespace sh
