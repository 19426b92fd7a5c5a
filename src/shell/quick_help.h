#pragma once
// The one-line hint at the top of most screens about what lies under the pointer. It holds no
// state: the text is worked out again every frame.

#include <string>

#include "shell/screen_id.h"

namespace sh {

// What the hint of each screen depends on.
struct QuickHelpInput {
    ScreenId screen = ScreenId::None;
    int pointerX = 0, pointerY = 0;
    int hoveredItem = 0;
    int subPage = 0, subState = 0;  // the screen's own page values
    int condition = 0;              // career main screen
    int leagueDay = 0;              // career main and statistics screens
    int leagueSize = 0;             // clubs in the user's top division
};

constexpr const char* kDefaultQuickHelp = "Move mouse over the screen to see a quickhelp here.";

// Starts from the default text; every rule of the screen that holds replaces it, the last one
// winning. Area rules come before item rules.
std::string quickHelpText(const QuickHelpInput& in);

}  // namespace sh
