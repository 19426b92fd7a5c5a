/*
 * Builds a world in memory, without data files: teams are numbered from 1 upwards, nation by
 * nation, and then the name pools are filled. A career world starts from that and runs the career
 * functions on it. The final table is made by setting points alone, with no matches played.
 */
#include "support/test_world.h"

#include <string>
#include <vector>

#include "career/new_career.h"
#include "season/career_end.h"
#include "season/orderings.h"
#include "world/codes.h"

namespace sh::test {

namespace {

struct PoolSize {
    i16 nationality;
    int firstNames;
    int surnames;
};

// Nationality 1 has no surnames, so its second loop adds nothing.
constexpr PoolSize kPools[] = {{1, 19, 0},  {2, 62, 87},   {3, 19, 3589}, {4, 19, 509}, {5, 19, 462},
                               {6, 42, 59}, {7, 169, 249}, {8, 19, 29},   {9, 19, 637}};

void addName(NameEntry* pool, i16& count, i16 nationality, const std::string& text) {
    // Counting up before the write leaves entry 0 unused: from a count of 0 the first name lands
    // in entry 1, and the count is also the last index.
    ++count;
    setFieldText(pool[count].text, sizeof pool[count].text, text);
    pool[count].nationality = nationality;
}

void addTeam(World& w, int t, int nation, int division) {
    Team& team = w.teams[t];
    setFieldText(team.name, sizeof team.name, "Club " + std::to_string(t));
    team.status = 2;
    // Spreads fame over 5..94 without random numbers: team 1 gets 42, team 2 gets 79 and team 3
    // wraps round to 26.
    team.fame = static_cast<i16>(5 + (t * 37) % 90);
    team.nation = static_cast<i16>(nation);
    team.division = static_cast<i16>(division);
    team.country = kLeagueCountryCodes[nation - 1];
    if (division == TopDivision) ++w.nations[nation - 1].leagueSize;
}

}  // namespace

std::unique_ptr<World> makeLoadedWorld() {
    auto w = std::make_unique<World>();
    int t = 1;
    for (int nation = 1; nation <= 8; ++nation) {
        const int top = nation == 8 ? 16 : kTopClubs;
        const int second = nation <= 6 ? (nation == 5 ? 6 : 5) : 0;
        for (int i = 0; i < top; ++i) addTeam(*w, t++, nation, TopDivision);
        for (int i = 0; i < second; ++i) addTeam(*w, t++, nation, SecondDivision);
    }
    // Seven nations of 18 and one of 16 make 142 top clubs; with 5 x 5 + 6 = 31 second-division
    // clubs, numbers 1 to 173 are taken.
    addTeam(*w, t, 1, SecondDivision);  // team 174
    w->teamCount = kTeamCount;
    for (const PoolSize& p : kPools) {
        for (int i = 0; i < p.firstNames; ++i)
            addName(w->firstNames, w->firstNameCount, p.nationality,
                    "F" + std::to_string(p.nationality) + "-" + std::to_string(i));
        for (int i = 0; i < p.surnames; ++i)
            addName(w->surnames, w->surnameCount, p.nationality,
                    "S" + std::to_string(p.nationality) + "-" + std::to_string(i));
    }
    return w;
}

std::unique_ptr<World> makeCareerWorld(Rng& rng, int nation, int row) {
    auto w = makeLoadedWorld();
    CareerSession session;
    startNewCareer(*w, rng, session);
    chooseNationality(*w, nation);
    // The order list is read only after the nation has been chosen, as the row counts within that
    // nation's clubs.
    startCareerAtTeam(*w, w->orderList[row]);
    rankGoalkeepers(*w);
    return w;
}

// `place` must lie between 0 and the number of other clubs in the league, which is 17 for a league
// of 18.
void setFinalTable(World& world, int place) {
    const int nation = world.career.leagueNation;
    std::vector<int> others;
    for (int t = 1; t < world.teamCount; ++t) {
        Team& team = world.teams[t];
        // A first pass over every team; the user's league is overwritten below with 100, 99, 98
        // and so on.
        team.points = static_cast<i16>(200 - t);
        if (team.nation == nation + 1 && team.division == TopDivision && t != world.career.team) others.push_back(t);
    }
    // The league's clubs in table order, with the user's club inserted at `place`.
    others.insert(others.begin() + place, world.career.team);
    for (std::size_t i = 0; i < others.size(); ++i) world.teams[others[i]].points = static_cast<i16>(100 - i);
}

Rng fixedClockRng(std::uint32_t seed, std::uint32_t ms) {
    return Rng(seed, [ms] { return ms; });
}

}  // namespace sh::test
