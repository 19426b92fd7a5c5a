/*
 * Writes the two texts of the page after a league day: a result line and a news line. Both look up
 * the user's fixture one day behind leagueDay, so they need the day to have been advanced already.
 * The result line depends on the outcome and the goalkeeper's rating, unless the season is over or
 * he did not play. The news line comes from a chain of tests in which a later match replaces an
 * earlier one.
 */
#include "match/match_report.h"

#include <cstdio>

#include "season/fixtures.h"
#include "season/match_result.h"
#include "season/orderings.h"
#include "season/season_end.h"

namespace sh {

namespace {

// An index outside the table gives an empty name instead of a read past the array.
std::string teamName(const World& world, int team) {
    if (team < 0 || team >= kTeamTableSize) return {};
    const Team& t = world.teams[team];
    return fieldText(t.name, sizeof t.name);
}

std::string keeperName(const World& world) { return fieldText(world.career.name, sizeof world.career.name); }

// Text beyond 255 characters is cut off. The arguments must fit the placeholders in number, order
// and type, and strings have to be passed as c_str(), because snprintf cannot take a std::string.
template <class... Args>
std::string format(const char* text, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, text, args...);
    return buffer;
}

// Rating bands of the result page: below 4, 4..6, 7 and more.
int ratingBand(int rating) { return rating < 4 ? 0 : (rating < 7 ? 1 : 2); }

// Both placeholders are %s, so a wrong teamFirst would compile and simply swap the two names in
// the sentence.
struct ResultLine {
    const char* text;
    bool teamFirst;  // team then keeper, else keeper then team
};

// The first index is the user's result (lost, drawn, won), the second the rating band. A win with
// rating 5 reads row 2, column 1, the "average match" line.
constexpr ResultLine kResultLines[3][3] = {
    {{"%s lost today's match and their goalkeeper %s played really badly.", true},
     {"%s lost the match. Their goalkeeper %s wasn't able to stop the other teams offense.", true},
     {"Even though their goalkeeper %s played an outstanding match, %s lost this time.", false}},
    {{"%s managed to draw today's match despite their goalkeeper %s playing really badly.", true},
     {"%s made a draw today. Their goalkeeper %s wasn't at the top of his game.", true},
     {"Thanks to their goalkeeper %s, who played a great match, %s were able to earn an important draw.", false}},
    {{"%s managed to win today's match despite their goalkeeper %s playing really badly.", true},
     {"%s pulled off a nice victory. Their goalkeeper %s played an average match.", true},
     {"Thanks to their goalkeeper %s, who played really well, %s won today's match!", false}},
};

constexpr const char* kChampion =
    "Today was the last match of the season! %s won the championship!! That's a great result for them!";
constexpr const char* kRelegated =
    "Today was the last match of the season! %s final position in league is: %d out of %d\nThat's disappointing! they "
    "are relegated!";
constexpr const char* kFinalPlace =
    "Today was the last match of the season! %s final position in league is: %d out of %d";
constexpr const char* kSatOut = "Without their goalkeeper %s playing, %s vs %s ended %d - %d";
constexpr const char* kNoGoals =
    "The match which ended %d - %d, shows clearly that %s and %s have serious problems to score goals.";
constexpr const char* kVictory =
    "With a victory for %d - %d, %s was able to defeat %s and get three really precious points for the league.";
constexpr const char* kDefence =
    "With %d goals taken, %s defence played very badly today! The coach at end of the match said that was "
    "disappointed. ";
constexpr const char* kAwayGoals =
    "Incredible result by %s who managed to score %d goals while playing away! The coach at end of the match said that "
    "was enthusiast! ";
constexpr const char* kTop100 =
    "Based on his recent performance, %s's goalkeeper,%s, is now one of the 100 best goalkeepers in the world!";
constexpr const char* kTop50 =
    "With his recent performance, %s's goalkeeper,%s, is now one of the 50 best goalkeepers in the world!";
constexpr const char* kTop10 =
    "Based on his recent performance, %s's goalkeeper,%s, is now one of the 10 best goalkeepers in the world!";
constexpr const char* kBest =
    "Due to outstanding play, %s's goalkeeper, %s, is now ranked as the best goalkeeper in the world!!";
// reportTextTemplates reads this list, so a text added above has to be entered here too or it will
// be absent from the templates.
constexpr const char* kOtherReportTexts[] = {kChampion, kRelegated, kFinalPlace, kSatOut, kNoGoals, kVictory,
                                             kDefence,  kAwayGoals, kTop100,     kTop50,  kTop10,   kBest};

std::string seasonOverText(World& world, const std::string& team) {
    const int nation = world.career.leagueNation;
    // The search below needs orderList sorted for this nation first, as the index found there is
    // the final place. This sort is why the world is not const here or in reportResultText.
    sortLeagueTable(world, nation);
    int place = 0;
    while (place < world.orderCount && world.orderList[place] != world.career.team) ++place;
    if (place == 0) return format(kChampion, team.c_str());
    // Places count from 0. With 18 teams and 3 going down, 18 - 3 = 15, so index 15, printed as
    // 16, is the first relegated place.
    const bool relegated = place >= world.orderCount - relegationNumber(world, nation);
    return format(relegated ? kRelegated : kFinalPlace, team.c_str(), place + 1, static_cast<int>(world.orderCount));
}

}  // namespace

std::vector<std::string> reportTextTemplates() {
    std::vector<std::string> out;
    for (const auto& band : kResultLines)
        for (const ResultLine& line : band) out.push_back(line.text);
    out.insert(out.end(), std::begin(kOtherReportTexts), std::end(kOtherReportTexts));
    return out;
}

void enterMatchReport(World& world) { world.saved.relegated = 0; }

ReportMatch reportMatch(const World& world) {
    ReportMatch m;
    const int nation = world.career.leagueNation;
    // leagueDay already points at the next day, so the match to report is one back.
    const int day = world.saved.leagueDay - 1;
    const int slot = fixtureSlotOf(world, nation, day, world.career.team);
    if (slot < 0) return m;
    const Round& round = world.nations[nation].rounds[day];
    return {round.home[slot], round.away[slot], round.homeGoals[slot], round.awayGoals[slot], true};
}

std::string reportResultText(World& world, int userResult, int matchRating) {
    const std::string team = teamName(world, world.career.team), keeper = keeperName(world);
    // The end of the season takes precedence, so the last day shows the final place and not the
    // result of the match.
    if (seasonOver(world)) return seasonOverText(world, team);
    // A result outside lost to won means the user did not play. This test also keeps the table
    // index below within its three rows.
    if (userResult < UserLost || userResult > UserWon) {
        const ReportMatch m = reportMatch(world);
        return format(kSatOut, keeper.c_str(), teamName(world, m.homeTeam).c_str(), teamName(world, m.awayTeam).c_str(),
                      m.homeGoals, m.awayGoals);
    }
    const ResultLine& line = kResultLines[userResult][ratingBand(matchRating)];
    return line.teamFirst ? format(line.text, team.c_str(), keeper.c_str())
                          : format(line.text, keeper.c_str(), team.c_str());
}

std::string reportNewsText(const World& world) {
    const ReportMatch m = reportMatch(world);
    const std::string home = teamName(world, m.homeTeam), away = teamName(world, m.awayTeam);
    const std::string team = teamName(world, world.career.team), keeper = keeperName(world);
    const int hg = m.homeGoals, ag = m.awayGoals, rank = world.career.worldRank;
    std::string text;
    // The score tests run from general to particular. A 3 - 0 first picks the victory text, then
    // the defence text replaces it; 2 - 1 goes straight to the defence text. A 1 - 1 or 2 - 2
    // matches none of them, so the text stays empty unless a rank line follows.
    if (hg == 0 && ag == 0) text = format(kNoGoals, hg, ag, home.c_str(), away.c_str());
    if (hg > 0 && ag == 0) text = format(kVictory, hg, ag, home.c_str(), away.c_str());
    // The names are swapped so that the winner is named first, while the score keeps its home -
    // away order.
    if (hg == 0 && ag > 0) text = format(kVictory, hg, ag, away.c_str(), home.c_str());
    if (hg > 1 && ag < 2) text = format(kDefence, hg, away.c_str());
    if (hg < 2 && ag > 1) text = format(kAwayGoals, away.c_str(), ag);
    // Rank counts from 0 and overrides any match news. The limits must go from wide to narrow:
    // rank 7 passes 100, 50 and 10 and ends with the top 10 text, while rank 0 passes all four and
    // ends as the best. In reverse order the top 100 text would win each time.
    if (rank < 100) text = format(kTop100, team.c_str(), keeper.c_str());
    if (rank < 50) text = format(kTop50, team.c_str(), keeper.c_str());
    if (rank < 10) text = format(kTop10, team.c_str(), keeper.c_str());
    if (rank == 0) text = format(kBest, team.c_str(), keeper.c_str());
    return text;
}

}  // namespace sh
