/*
 * Drives a Session through a career: starting it, passing the days of a season and settling the
 * season end. openSeasonEnd has to come before decideSeasonEnd, because it closes the season and
 * prepares the state that the decision works on. finishSeason joins the two, while runWholeCareer
 * calls them apart so that it can count relegations and weigh the first offer in between.
 */
#include "tool/career_run.h"

#include <chrono>

#include "career/new_career.h"
#include "season/career_end.h"
#include "season/fixtures.h"
#include "season/orderings.h"
#include "tool/args.h"

namespace sh::sim {

namespace {

// The result counts from 0, and -1 means the user's club is not in the sorted list. The sort works
// on the world's shared order list, so earlier contents of that list should not be relied on
// afterwards.
int finalPosition(World& world) {
    sortLeagueTable(world, world.career.leagueNation);
    for (int i = 0; i < world.orderCount; ++i)
        if (world.orderList[i] == world.career.team) return i;
    return -1;
}

std::string clubName(const World& world) {
    const Team& t = world.teams[world.career.team];
    return fieldText(t.name, sizeof t.name);
}

// One line per season; the final season has no season end, so no relegations ("-").
void printSeason(std::FILE* out, const World& world, int position, int relegations) {
    const Career& c = world.career;
    const std::string moved = relegations < 0 ? std::string("-") : std::to_string(relegations);
    std::fprintf(out, "season %2d  age %2d  club %-29s  position %2d  relegations %2s  world rank %3d  prestige %d\n",
                 world.saved.seasonIndex + 1, c.age, clubName(world).c_str(), position + 1, moved.c_str(),
                 c.worldRank + 1, c.prestigePoints);
}

SeasonEndChoice fixedRule(const World& world) {
    const int offer = world.career.offers[0];
    // Tested first: a user who must leave gets Accept even when there is no offer, and the caller
    // then finds the acceptance failing.
    if (!stayAllowed(world)) return SeasonEndChoice::Accept;
    // An offer of 0 or less counts as none. Equal fame is not enough to move.
    if (offer > 0 && world.teams[offer].fame > world.teams[world.career.team].fame) return SeasonEndChoice::Accept;
    return SeasonEndChoice::Stay;
}

}  // namespace

void newCareer(Session& s, const NewCareerChoice& choice) {
    World& w = s.world();
    startNewCareer(w, s.rng(), s.career());
    Career& c = w.career;
    // The choices are written after startNewCareer so that it cannot overwrite them.
    c.handling = static_cast<i16>(choice.skills[0]);
    c.reflexes = static_cast<i16>(choice.skills[1]);
    c.jumping = static_cast<i16>(choice.skills[2]);
    c.charisma = static_cast<i16>(choice.skills[3]);
    c.face = static_cast<i16>(choice.face);
    setFieldText(c.name, sizeof c.name, choice.name);
    const int rows = chooseNationality(w, choice.nation);
    // Must come before teamRow is used as an index into orderList below. With 5 rows the last
    // valid row is 4. The world has already been changed when this throws.
    if (choice.teamRow >= rows)
        throw ToolError{"nation " + std::to_string(choice.nation) + " has only " + std::to_string(rows) +
                        " clubs to choose from"};
    startCareerAtTeam(w, w.orderList[choice.teamRow]);
    s.enterCareerMain();
}

// The returned reference points into the session's own career state, so it is valid only as long
// as the session.
SeasonEndState& openSeasonEnd(Session& s) {
    SeasonEndState& state = s.career().seasonEnd;
    std::string verdict;
    closeSeason(s.world(), s.rng(), state, verdict);
    openOffersPage(s.world(), state);
    return state;
}

bool decideSeasonEnd(Session& s, SeasonEndState& state, SeasonEndChoice choice, int row) {
    selectOffer(s.world(), s.rng(), state, row);
    const bool done = choice == SeasonEndChoice::Stay ? stayWithTeam(s.world(), s.rng())
                                                      : acceptOffer(s.world(), s.rng(), state, row);
    // Entered only after a successful choice; after a refusal the caller may try another one on
    // the same state.
    if (done) s.enterCareerMain();
    return done;
}

bool finishSeason(Session& s, SeasonEndChoice choice, int row) {
    return decideSeasonEnd(s, openSeasonEnd(s), choice, row);
}

void runWholeCareer(const CareerRunOptions& o, std::FILE* out) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    Session s(o.seed, o.clockMs, o.difficulty, o.threads);
    s.loadData(o.dataDir);
    NewCareerChoice choice;
    choice.nation = o.nation;
    choice.teamRow = o.teamRow;
    newCareer(s, choice);
    World& w = s.world();

    long long days = 0;
    for (int season = 1;; ++season) {
        // Each pass counts as one league day, played or sat out, and the loop relies on both
        // branches moving the season on.
        while (!seasonOver(w)) {
            if (o.playMatches && userPlaysToday(w))
                playUserMatch(s, o.script);
            else
                s.sitOutDay();
            ++days;
        }
        // Tested before openSeasonEnd, so the last season is never closed and its line shows no
        // relegations.
        if (inFinalSeason(w)) {
            printSeason(out, w, finalPosition(w), -1);
            std::fprintf(out, "retired at %d after %d seasons\n", w.career.age, season);
            break;
        }
        // The position and the divisions are taken before openSeasonEnd closes the season. The
        // later count compares this copy with the new divisions: a club that was in the top one
        // and is now in the second adds one.
        const int position = finalPosition(w);
        i16 divisions[kTeamTableSize];
        for (int t = 0; t < kTeamTableSize; ++t) divisions[t] = w.teams[t].division;
        SeasonEndState& state = openSeasonEnd(s);
        int relegations = 0;
        for (int t = 0; t < w.teamCount; ++t)
            if (divisions[t] == TopDivision && w.teams[t].division == SecondDivision) ++relegations;
        printSeason(out, w, position, relegations);
        // The limit comes after the season's line but before the decision, so a limit of 1 prints
        // one season and makes no move.
        if (season >= o.seasons) break;
        const SeasonEndChoice rule = fixedRule(w);
        // If staying is refused after all, offer 0 is tried before giving up.
        if (!decideSeasonEnd(s, state, rule, 0) &&
            !(rule == SeasonEndChoice::Stay && decideSeasonEnd(s, state, SeasonEndChoice::Accept, 0)))
            throw ToolError{"the season end found neither an offer nor a way to stay"};
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::fprintf(out, "total %.1f ms for %lld league days: %.3f ms per league day\n", ms, days,
                 days > 0 ? ms / static_cast<double>(days) : 0.0);
}

}  // namespace sh::sim
