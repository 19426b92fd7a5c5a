#pragma once
// Rules of the statistics screen: which page shows what, from which ordering, and how far each
// page's previous and next buttons go. Nothing here draws; the screen lays these rows out.

#include <string>
#include <vector>

#include "world/world.h"

namespace sh {

enum StatisticsPage : i16 {
    CareerRecordPage = 1,
    WorldRankingPage = 2,
    LeagueTablePage = 3,
    TopScorersPage = 4,
    FixturesPage = 5,
    TeamInfoPage = 6,
};
constexpr int kStatisticsPageCount = 6;

constexpr int kSeasonRows = 10;          // seasons on the career page
constexpr int kRankingRows = 20;         // keepers per ranking page
constexpr int kRankingShown = 500;       // places the ranking pages reach
constexpr int kScorerRows = 20;          // scorers shown of a league
constexpr int kHighestTeamNumber = 174;  // the team page runs through team numbers 1..174

// The page shown and where it stands: the first season (page 1), the first ranking place,
// 0-based (page 2), the nation index (pages 3 and 4), the league day (page 5), the team (page 6).
struct StatisticsView {
    i16 page = CareerRecordPage;
    i16 position = 0;
};

// The lowest and highest position of a page and the step of its previous and next buttons.
struct PageRange {
    int first = 0, last = 0, step = 1;
};
PageRange pageRange(const World& world, int page);

// The nation index whose league the user plays in: his team's nation.
int userLeagueNation(const World& world);

// A page button: the page at its starting position, its ordering run.
StatisticsView openStatisticsPage(World& world, int page);

// Previous (-1) or next (+1): one step within the page's range, the ordering run again on the
// league pages.
void stepStatisticsPage(World& world, StatisticsView& view, int direction);

// The page's title line ("League Day 3", ...).
std::string statisticsTitle(const World& world, const StatisticsView& view);

// A fill colour, components 0..1.
struct FillColour {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const FillColour&, const FillColour&) = default;
};

// The grey band under a row: lighter for the user and his club.
FillColour rowBand(bool own);

// Page 1: one season's line, `season` counted from 1.
struct SeasonLine {
    int season = 0;
    int played = 0, goalsConceded = 0, saves = 0, injuries = 0, rating = 0;
};
std::vector<SeasonLine> seasonLines(const World& world, int firstSeason);
// "League Stats for Seasons from 1 to 10".
std::string seasonsCaption(int firstSeason);

// Page 1's bottom row: sums over every season record and the career's average rating.
struct CareerTotals {
    int played = 0, goalsConceded = 0, saves = 0, injuries = 0;
    std::string rating;  // whole while in the first season, else with two decimals
};
CareerTotals careerTotals(const World& world);

// Page 2: twenty keepers from the ranked order list.
struct RankingLine {
    int place = 0;  // from 1
    std::string name, team;
    std::string prestige;  // "0" for a negative value
    bool own = false;      // the user or a keeper of his club
};
std::vector<RankingLine> rankingLines(const World& world, int firstPlace);

// Page 3: the league table in the order list.
struct TableLine {
    std::string position;  // "1)"
    std::string team;
    int won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0, points = 0;
    bool own = false;
};
std::vector<TableLine> tableLines(const World& world);

// Page 4: the first twenty of the scorer order.
struct ScorerLine {
    int place = 0;
    std::string name, team;
    int goals = 0;
    bool own = false;
};
std::vector<ScorerLine> scorerLines(const World& world);

// Page 5: one match slot of a league day of the user's league; scores once the day is played.
struct FixtureLine {
    std::string home, away;
    bool own = false;
    bool played = false;
    int homeGoals = 0, awayGoals = 0;
    FillColour homeCell, awayCell;  // green for the winner, red for the loser, blue for both at a draw
};
std::vector<FixtureLine> fixtureLines(const World& world, int day);

// Page 6: a squad member in squad order; the user shows his season record and condition.
struct SquadLine {
    int slot = 0;  // squad slot 0..21, the row
    int shirtNumber = 0;
    std::string name;
    int played = 0, goals = 0, rating = 0, form = 0;
    bool selected = false;  // starting or on the bench: a role band in the role's colour
    FillColour roleBand;
};
std::vector<SquadLine> squadLines(const World& world, int team);

}  // namespace sh
