#pragma once
// What other files see of the statistics screen: its own values, and where each of its texts
// goes, shared by the page drawers and the text-fit test. Every text is in the small font, white.

#include "season/statistics.h"
#include "shell/text_place.h"

namespace sh {

struct Game;

// The statistics screen's own values, reset on every entry: page 1 from the first season.
struct StatisticsState {
    StatisticsView view;
};

// A place moved down by dy, frame and line alike: the same column on a later row.
constexpr TextPlace rowPlace(const TextPlace& place, int dy) {
    TextPlace p = place;
    p.frame.top += dy;
    p.frame.bottom += dy;
    p.y += dy;
    return p;
}

// A line between left and right at y; its ink may use the rows of a small-font line with
// descenders and a pixel either side.
constexpr TextPlace columnPlace(int left, int right, int y, Align align) {
    return lineBetween({left - 1, y - 1, right + 1, y + 14}, left, right, y, align);
}

// A name's line: an underscore, which only the keeper's own name can hold, inks two rows below
// the descenders, the top rows of the next line's band.
constexpr TextPlace namePlace(int left, int right, int y) {
    TextPlace p = columnPlace(left, right, y, Align::Left);
    p.frame.bottom += 2;
    return p;
}

struct Caption {
    const char* text;
    TextPlace place;
};

// The common frame.
inline constexpr TextPlace kStatisticsHelpPlace = wrappedIn({120, 65, 630, 110}, 120, 630, 65, 3);
inline constexpr const char* kStatisticsHelpText =
    "Here you can look at detailed stats about your goalkeeper, the league tables, world goalkeeper "
    "rankings,and so on.\nJust select from the right menu the stat you wish to look.";
inline constexpr TextPlace kPageTitlePlace = columnPlace(5, 400, 145, Align::Centre);

// Page 1, the career record: ten season rows 22 pixels apart and the totals row.
inline constexpr int kSeasonRowPitch = 22, kTotalsRowShift = 242;
inline constexpr TextPlace kSeasonsCaptionPlace = columnPlace(5, 400, 170, Align::Centre);
inline constexpr TextPlace kTotalsCaptionPlace = columnPlace(5, 400, 428, Align::Centre);
inline constexpr const char* kTotalsCaption = "Total League Stats";
inline constexpr Caption kCareerCaptions[] = {
    {"Played", columnPlace(20, 70, 190, Align::Left)},    {"Goals", columnPlace(82, 125, 190, Align::Right)},
    {"Saves", columnPlace(144, 187, 190, Align::Right)},  {"Injuries", columnPlace(200, 255, 190, Align::Right)},
    {"Rating", columnPlace(268, 312, 190, Align::Right)}, {"Season", columnPlace(330, 380, 190, Align::Right)},
};
// The numbers of the first season row, centred in their cells: played, goals, saves, injuries,
// rating and the season.
constexpr TextPlace seasonCell(int left, int right, int cellLeft, int cellRight) {
    return lineBetween({cellLeft, 206, cellRight, 222}, left, right, 208);
}
inline constexpr TextPlace kSeasonCells[] = {seasonCell(20, 65, 20, 65),     seasonCell(85, 125, 82, 127),
                                             seasonCell(147, 187, 144, 189), seasonCell(209, 249, 206, 251),
                                             seasonCell(271, 311, 268, 313), seasonCell(330, 380, 330, 380)};

// Page 2, the world ranking, and page 4, the top scorers: rows 14 pixels apart. A keeper's or
// scorer's name is cut where the club column begins.
inline constexpr int kListRowPitch = 14;
inline constexpr int kNameColumnRight = 192;
inline constexpr Caption kRankingCaptions[] = {
    {"Pos.", columnPlace(16, 45, 170, Align::Right)},
    {"GK Name", columnPlace(50, kNameColumnRight, 170, Align::Left)},
    {"Team", columnPlace(kNameColumnRight + 1, 310, 170, Align::Right)},
    {"Prestige", columnPlace(315, 385, 170, Align::Right)},
};
inline constexpr Caption kScorerCaptions[] = {
    {"Pos.", columnPlace(16, 45, 170, Align::Right)},
    {"Name", columnPlace(50, kNameColumnRight, 170, Align::Left)},
    {"Team", columnPlace(kNameColumnRight + 1, 310, 170, Align::Right)},
    {"Goals", columnPlace(315, 385, 170, Align::Right)},
};
inline constexpr TextPlace kListPositionPlace = lineBetween({16, 190, 45, 201}, 20, 40, 190);
inline constexpr TextPlace kListNamePlace = namePlace(50, kNameColumnRight, 190);
inline constexpr TextPlace kListTeamPlace = columnPlace(kNameColumnRight + 1, 310, 190, Align::Right);
inline constexpr TextPlace kListNumberPlace = columnPlace(315, 385, 190, Align::Right);

// Page 3, the league table: rows 12 pixels apart, so a descender reaches into the next band.
inline constexpr int kTableRowPitch = 12;
inline constexpr Caption kTableCaptions[] = {
    {"Pos.", columnPlace(19, 45, 165, Align::Right)}, {"Team Name", columnPlace(50, 184, 165, Align::Left)},
    {"Wi", columnPlace(185, 210, 165, Align::Right)}, {"Dr", columnPlace(220, 245, 165, Align::Right)},
    {"Lo", columnPlace(255, 280, 165, Align::Right)}, {"GF", columnPlace(295, 320, 165, Align::Right)},
    {"GA", columnPlace(325, 350, 165, Align::Right)}, {"PT", columnPlace(365, 390, 165, Align::Right)},
};
inline constexpr TextPlace kTablePositionPlace = columnPlace(19, 45, 185, Align::Right);
inline constexpr TextPlace kTableTeamPlace = columnPlace(50, 184, 185, Align::Left);
// Won, drawn, lost, goals for, goals against and points, right-aligned in their cells.
inline constexpr TextPlace kTableNumberPlaces[] = {
    columnPlace(185, 210, 185, Align::Right), columnPlace(220, 245, 185, Align::Right),
    columnPlace(255, 280, 185, Align::Right), columnPlace(295, 320, 185, Align::Right),
    columnPlace(325, 350, 185, Align::Right), columnPlace(365, 390, 185, Align::Right),
};

// Page 5, the fixtures: one framed row of 22 pixels per match, the scores at either end.
inline constexpr int kFixtureRowPitch = 22;
inline constexpr const char* kVersusText = "vs";
inline constexpr TextPlace kHomeTeamPlace = columnPlace(63, 194, 180, Align::Left);
inline constexpr TextPlace kAwayTeamPlace = columnPlace(211, 345, 180, Align::Right);
inline constexpr TextPlace kVersusPlace = lineBetween({195, 178, 211, 194}, 5, 400, 180);
inline constexpr TextPlace kHomeGoalsPlace = lineBetween({19, 178, 57, 194}, 19, 57, 180);
inline constexpr TextPlace kAwayGoalsPlace = lineBetween({350, 178, 390, 194}, 350, 390, 180);

// Page 6, the squad: 22 rows 13 pixels apart.
inline constexpr int kSquadRowPitch = 13;
inline constexpr int kSquadNameRight = 204;
inline constexpr Caption kSquadCaptions[] = {
    {"Sh.", columnPlace(20, 45, 170, Align::Right)},
    {"Name", columnPlace(50, kSquadNameRight, 170, Align::Left)},
    {"Pl", columnPlace(kSquadNameRight + 1, 240, 170, Align::Right)},
    {"Go", columnPlace(245, 280, 170, Align::Right)},
    {"Rt", columnPlace(285, 320, 170, Align::Right)},
    {"Form", columnPlace(325, 380, 170, Align::Right)},
};
inline constexpr TextPlace kSquadShirtPlace = columnPlace(20, 45, 185, Align::Right);
inline constexpr TextPlace kSquadNamePlace = namePlace(50, kSquadNameRight, 185);
// Played, goals, rating and form (the user: his season's games, goals conceded, rating, condition).
inline constexpr TextPlace kSquadNumberPlaces[] = {
    columnPlace(kSquadNameRight + 1, 240, 185, Align::Right), columnPlace(245, 280, 185, Align::Right),
    columnPlace(285, 320, 185, Align::Right), columnPlace(325, 380, 185, Align::Right)};

// The page drawers (statistics_pages_screen.cpp), called by the screen's draw handler.
void drawCareerRecordPage(Game& game);
void drawWorldRankingPage(Game& game);
void drawLeagueTablePage(Game& game);
void drawTopScorersPage(Game& game);
void drawFixturesPage(Game& game);
void drawTeamInfoPage(Game& game);

}  // namespace sh
