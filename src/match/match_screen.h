#pragma once
// Where the match screen and the report write their texts (the text-fit table lays the same texts
// out in the same places).

#include "shell/text_place.h"

namespace sh {

// The score line: each team's name in its half of the bar, clear of the goal counters and the VS.
inline constexpr TextPlace kHomeNamePlace = lineBetween({40, 12, 300, 46}, 0, 320, 20, Align::Centre, FontSize::Large);
inline constexpr TextPlace kAwayNamePlace =
    lineBetween({335, 12, 600, 46}, 320, 640, 20, Align::Centre, FontSize::Large);

// The commentary under the line-ups.
inline constexpr TextPlace kCommentaryPlace = wrappedIn(regions::X_COMMENT, 25, 605, 400, 4);

// A line-up row's name, inside its role band; `x`, `y` are the table's corner and the row's top.
constexpr TextPlace lineupNamePlace(int x, int rowY) {
    return lineBetween({x + 2, rowY + 13, x + 120, rowY + 28}, x + 5, x + 120, rowY + 13, Align::Left);
}

// The save panel drawn at (120, 100): its lines are centred across the screen inside it.
inline constexpr int kSavePanelX = 120, kSavePanelY = 100;
inline constexpr Region kPanelFrame =
    inset(placedArea(regions::X_PANEL, regions::X_PANEL, kSavePanelX, kSavePanelY), 2);
constexpr TextPlace panelLine(int y) { return lineBetween(kPanelFrame, 0, 640, y); }

// A strategic option's difficulty, on its style's plate.
constexpr TextPlace optionPlace(int row) {
    return lineBetween({258, 190 + 60 * row, 462, 212 + 60 * row}, 260, 462, 195 + 60 * row, Align::Left);
}

// The report's news on the TV drawn at (64, 40), and the line under it.
inline constexpr int kTvX = 64, kTvY = 40;
inline constexpr TextPlace kReportTextPlace =
    wrappedIn(placedArea(regions::V_NEWS, regions::V_TV, kTvX, kTvY), 120, 520, 320, 4);
inline constexpr TextPlace kReportSkipPlace =
    lineBetween(placedArea(regions::V_SKIP, regions::V_TV, kTvX, kTvY), 0, 640, 423);

// The save panel's texts.
inline constexpr const char* kOpponentShootingText = "Opponent: %s shooting skill %d";
inline constexpr const char* kOpponentHeadingText = "Opponent: %s heading skill %d";
inline constexpr const char* kChooseStyleText = "Select your saving style for this shot";
inline constexpr const char* kOptionText = "Save Difficulty: %d%%";
inline constexpr const char* kPressMouseText = "Press Mouse To Continue";
inline constexpr const char* kPointsLostText = "Prestige Points Lost %d";
inline constexpr const char* kPointsGainedText = "Prestige Points Gained %d";
inline constexpr const char* kActualPointsText = "Actual Prestige Points %d";
inline constexpr const char* kGlovesHintText[2] = {"Remember that the gloves' speed depends on your",
                                                   "skills, if they're high you'll move faster."};
inline constexpr const char* kShooterShootingText = "%s shooting skill %d";
inline constexpr const char* kShooterHeadingText = "%s heading skill %d";
inline constexpr const char* kAccuracyText = "Arcade Save Accuracy %d%%";
inline constexpr const char* kReportSkipText = "CLICK MOUSE TO SKIP";

}  // namespace sh
