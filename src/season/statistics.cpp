/*
 * Builds the statistics pages as plain data. A view holds a page and a position, whose meaning
 * depends on the page: first row, nation, league day or club. Opening a view sorts where the page
 * needs it, stepping sorts again for another nation, and the line functions then turn part of the
 * world into rows. The ranking, table and scorer rows all read the shared world.orderList, so
 * their page must be the last one sorted before its rows are built. Fixtures, squads and career
 * figures read their own records and need no sort.
 */
#include "season/statistics.h"

#include <algorithm>
#include <cstdio>

#include "season/fixtures.h"
#include "season/orderings.h"
#include "world/codes.h"

namespace sh {

namespace {

constexpr FillColour kWinnerCell{0, 0.8f, 0, 0.6f}, kLoserCell{0.8f, 0, 0, 0.6f}, kDrawCell{0, 0, 0.8f, 0.6f};
constexpr float kStarterAlpha = 0.8f, kSubstituteAlpha = 0.4f;
// Indexed by the player's role, so the order must follow the role values from Goalkeeper to
// Forward. The alpha of 1 is replaced in squadLines, where it tells starters from substitutes.
constexpr FillColour kRoleColours[] = {{0, 0.6f, 0, 1}, {0, 0, 0.6f, 1}, {1, 0.4f, 0, 1}, {0.9f, 0, 0, 1}};

// Club 0 is refused here although it lies inside the table: in this code 0 stands for no club.
bool validTeam(int t) { return t > 0 && t < kTeamTableSize; }
bool validPlayer(int p) { return p >= 0 && p < kPlayerCount; }
bool validNationIndex(int n) { return n >= 0 && n < kNationCount; }

std::string teamName(const World& world, int t) {
    if (!validTeam(t)) return {};
    const Team& team = world.teams[t];
    return fieldText(team.name, sizeof team.name);
}

// The user's goalkeeper goes by his career name, everyone else by the name pools.
std::string shownName(const World& world, int player) {
    if (player == 0) return fieldText(world.career.name, sizeof world.career.name);
    return playerDisplayName(world, player);
}

// Without the check for a positive club, a user who has none would claim each player whose own
// team is 0.
bool ofUserTeam(const World& world, int player) {
    return world.career.team > 0 && world.players[player].team == world.career.team;
}

std::string formatted(const char* format, const char* text) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, text);
    return buffer;
}

// The position is a nation only on these two pages. Elsewhere it is a day, a club or a row, so 0
// is returned rather than misreading it.
int leagueNationOf(int page, int position) {
    return (page == LeagueTablePage || page == TopScorersPage) && validNationIndex(position) ? position : 0;
}

void runOrdering(World& world, const StatisticsView& view) {
    if (view.page == LeagueTablePage) sortLeagueTable(world, leagueNationOf(view.page, view.position));
    if (view.page == TopScorersPage) sortTopScorers(world, leagueNationOf(view.page, view.position));
}

}  // namespace

// A club stores its nation counted from 1, while this index counts from 0, so nation 3 gives 2.
// Without a usable club the career's own league nation is taken, and failing that the first
// nation, so the result can always index the nations.
int userLeagueNation(const World& world) {
    const int team = world.career.team;
    if (validTeam(team) && validNationIndex(world.teams[team].nation - 1)) return world.teams[team].nation - 1;
    return validNationIndex(world.career.leagueNation) ? world.career.leagueNation : 0;
}

PageRange pageRange(const World& world, int page) {
    switch (page) {
        // The position is the first row shown, so the last one allowed is where the final window
        // still ends on the last season. The world ranking below works the same way but moves a
        // full window at a time.
        case CareerRecordPage: return {0, kSeasonCount - kSeasonRows, 1};
        case WorldRankingPage: return {0, kRankingShown - kRankingRows, kRankingRows};
        case LeagueTablePage:
        case TopScorersPage: return {0, kNationCount - 1, 1};
        // A league without two clubs has no days; the page stays on day 1 with no matches.
        case FixturesPage: return {1, std::max(1, lastLeagueDay(world, userLeagueNation(world))), 1};
        case TeamInfoPage: return {1, kHighestTeamNumber, 1};
        default: return {};
    }
}

// The world ranking is sorted only here, since stepping through it just moves the window over the
// same order. The league pages start at the user's nation and are sorted by runOrdering once that
// position is set.
StatisticsView openStatisticsPage(World& world, int page) {
    StatisticsView view{static_cast<i16>(page), 0};
    const PageRange range = pageRange(world, page);
    switch (page) {
        case WorldRankingPage: rankGoalkeepers(world); break;
        case LeagueTablePage:
        case TopScorersPage: view.position = static_cast<i16>(userLeagueNation(world)); break;
        case FixturesPage:
            // The saved day may lie outside the days that can be shown: a day of 0, for example,
            // opens on day 1.
            view.position = static_cast<i16>(std::clamp<int>(world.saved.leagueDay, range.first, range.last));
            break;
        case TeamInfoPage:
            view.position = static_cast<i16>(validTeam(world.career.team) ? world.career.team : 1);
            break;
        default: break;
    }
    runOrdering(world, view);
    return view;
}

void stepStatisticsPage(World& world, StatisticsView& view, int direction) {
    const PageRange range = pageRange(world, view.page);
    // The sum is kept as an int and clamped before it is narrowed. A step past either end stops at
    // that end, so the last move may be shorter than a full step.
    const int moved = view.position + direction * range.step;
    view.position = static_cast<i16>(std::clamp(moved, range.first, range.last));
    runOrdering(world, view);
}

std::string statisticsTitle(const World& world, const StatisticsView& view) {
    switch (view.page) {
        case CareerRecordPage: return "Goalkeeper Detailed Statistics";
        case WorldRankingPage: return "Goalkeeper World Rankings";
        case LeagueTablePage: return formatted("League Tables for %s", nationName(view.position + 1));
        case TopScorersPage: return formatted("Top Scorers for %s League", nationName(view.position + 1));
        case FixturesPage: return "League Day " + std::to_string(view.position);
        case TeamInfoPage: return formatted("Team Info for: %s", teamName(world, view.position).c_str());
        default: return {};
    }
}

FillColour rowBand(bool own) {
    const float grey = own ? 0.7f : 0.5f;
    return {grey, grey, grey, 0.8f};
}

std::vector<SeasonLine> seasonLines(const World& world, int firstSeason) {
    std::vector<SeasonLine> out;
    for (int q = 0; q < kSeasonRows; ++q) {
        const int s = firstSeason + q;
        if (s < 0 || s >= kSeasonCount) continue;
        const SeasonStats& st = world.career.seasonStats[s];
        out.push_back({s + 1, st.played, st.goalsConceded, st.saves, st.injuries, st.rating});
    }
    return out;
}

std::string seasonsCaption(int firstSeason) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "League Stats for Seasons from %d to %d", firstSeason + 1,
                  firstSeason + kSeasonRows);
    return buffer;
}

// The sum takes in every season slot, but the divisor counts only the seasons up to the current
// one, so later slots must still hold 0. With season index 2 and ratings 7, 6 and 6, 19 / 3 gives
// "6.33". The first season shows its whole rating without decimals.
CareerTotals careerTotals(const World& world) {
    CareerTotals t;
    int ratings = 0;
    for (const SeasonStats& s : world.career.seasonStats) {
        t.played += s.played;
        t.goalsConceded += s.goalsConceded;
        t.saves += s.saves;
        t.injuries += s.injuries;
        ratings += s.rating;
    }
    const int season = std::clamp<int>(world.saved.seasonIndex, 0, kSeasonCount - 1);
    if (season == 0) {
        t.rating = std::to_string(world.career.seasonStats[0].rating);
    } else {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(ratings) / (season + 1));
        t.rating = buffer;
    }
    return t;
}

std::vector<RankingLine> rankingLines(const World& world, int firstPlace) {
    std::vector<RankingLine> out;
    for (int g = 0; g < kRankingRows; ++g) {
        const int at = firstPlace + g;
        if (at < 0 || at >= world.orderCount) break;
        const int k = world.orderList[at];
        // An entry that is not a player is skipped but keeps its place: the number comes from the
        // list position, so the next row does not move up.
        if (!validPlayer(k)) continue;
        const Player& p = world.players[k];
        out.push_back({at + 1, shownName(world, k), teamName(world, p.team),
                       p.prestige < 0 ? std::string("0") : std::to_string(p.prestige), k == 0 || ofUserTeam(world, k)});
    }
    return out;
}

// Needs the order left by sortLeagueTable, as the entries are read as club numbers. After a
// ranking of players the same numbers would name unrelated clubs.
std::vector<TableLine> tableLines(const World& world) {
    std::vector<TableLine> out;
    for (int h = 0; h < world.orderCount; ++h) {
        const int t = world.orderList[h];
        if (!validTeam(t)) continue;
        const Team& team = world.teams[t];
        out.push_back({std::to_string(h + 1) + ")", teamName(world, t), team.won, team.drawn, team.lost, team.goalsFor,
                       team.goalsAgainst, team.points, t == world.career.team});
    }
    return out;
}

std::vector<ScorerLine> scorerLines(const World& world) {
    std::vector<ScorerLine> out;
    // Stops at the shorter of the page and the list, so a league with few scorers gives fewer
    // rows.
    for (int l = 0; l < kScorerRows && l < world.orderCount; ++l) {
        const int p = world.orderList[l];
        if (!validPlayer(p)) continue;
        const Player& player = world.players[p];
        out.push_back({l + 1, shownName(world, p), teamName(world, player.team), player.goals, ofUserTeam(world, p)});
    }
    return out;
}

std::vector<FixtureLine> fixtureLines(const World& world, int day) {
    std::vector<FixtureLine> out;
    if (day < 1 || day >= kRoundCount) return out;
    const Nation& nation = world.nations[userLeagueNation(world)];
    const Round& round = nation.rounds[day];
    // Each match takes two clubs, so a league of 18 has 9 slots and one of 17 has 8; the cap keeps
    // the index inside the round's arrays.
    const int slots = std::min<int>(nation.leagueSize / 2, kMatchesPerRound);
    const int user = world.career.team;
    for (int t = 0; t < slots; ++t) {
        FixtureLine line;
        line.home = teamName(world, round.home[t]);
        line.away = teamName(world, round.away[t]);
        line.own = user > 0 && (round.home[t] == user || round.away[t] == user);
        // Only days before the current league day count as played. The cell colours below are set
        // regardless, so an unplayed match with equal goals carries the draw colour, and `played`
        // is what tells the two apart.
        line.played = day < world.saved.leagueDay;
        line.homeGoals = round.homeGoals[t];
        line.awayGoals = round.awayGoals[t];
        const bool draw = line.homeGoals == line.awayGoals, homeWon = line.homeGoals > line.awayGoals;
        line.homeCell = draw ? kDrawCell : homeWon ? kWinnerCell : kLoserCell;
        line.awayCell = draw ? kDrawCell : homeWon ? kLoserCell : kWinnerCell;
        out.push_back(line);
    }
    return out;
}

std::vector<SquadLine> squadLines(const World& world, int team) {
    std::vector<SquadLine> out;
    if (!validTeam(team)) return out;
    const Career& c = world.career;
    for (int m = 0; m < kSquadSize; ++m) {
        const int p = world.teams[team].squad[m];
        // Slot value 0 is the user's own record: on any other club it is an empty slot.
        if (!validPlayer(p) || (p == 0 && team != c.team)) continue;
        const Player& pl = world.players[p];
        SquadLine line;
        line.slot = m;
        line.shirtNumber = pl.shirtNumber;
        line.name = shownName(world, p);
        // The user's figures come from his career record for the current season, not from player
        // 0. His `goals` are goals conceded, whereas for the others they are goals scored, and his
        // condition stands in for form.
        if (p == 0) {
            const SeasonStats& s = c.seasonStats[std::clamp<int>(world.saved.seasonIndex, 0, kSeasonCount - 1)];
            line.played = s.played, line.goals = s.goalsConceded, line.rating = s.rating, line.form = c.condition;
        } else {
            line.played = pl.appearances, line.goals = pl.goals, line.rating = pl.rating, line.form = pl.form;
        }
        // The role is checked before it indexes kRoleColours. A player with an unknown role is
        // still listed, but not as selected and without a role colour.
        const bool knownRole = pl.role >= Goalkeeper && pl.role <= Forward;
        line.selected = knownRole && (pl.squadStatus == Starting || pl.squadStatus == Substitute);
        if (line.selected) {
            line.roleBand = kRoleColours[pl.role];
            line.roleBand.a = pl.squadStatus == Starting ? kStarterAlpha : kSubstituteAlpha;
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace sh
