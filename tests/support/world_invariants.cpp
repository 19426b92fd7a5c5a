/*
 * Reads a world without changing it and appends a line of text for each broken rule, so one run
 * can report several faults together. The squad and table checks scan the teams from 1 upwards,
 * the calendar check stops as soon as an index it needs next is bad, and the save check encodes,
 * loads into a second world and encodes again. The checks share nothing but the list, and
 * brokenInvariants runs them in turn.
 */
#include "support/world_invariants.h"

#include <memory>

#include "season/fixtures.h"
#include "world/save_slot.h"

namespace sh::test {

namespace {

std::string teamText(int t) { return "team " + std::to_string(t); }

// Index 0 is valid: it is the user's own player.
bool validPlayer(int p) { return p >= 0 && p < kPlayerCount; }

bool inDivision(const Team& team) { return team.division == TopDivision || team.division == SecondDivision; }

// The text is built only for what is broken: the check runs after every step of a long run.
std::string slotHolds(int t, int slot, int p) {
    return teamText(t) + " squad slot " + std::to_string(slot) + " holds player " + std::to_string(p);
}

void checkSquad(const World& world, int t, std::vector<std::string>& broken) {
    const Team& team = world.teams[t];
    for (int slot = 0; slot < kSquadSize; ++slot) {
        const int p = team.squad[slot];
        // A bad index must not reach world.players below, so the slot is reported and skipped.
        if (!validPlayer(p)) {
            broken.push_back(slotHolds(t, slot, p) + ", outside the table");
            continue;
        }
        // Looking only at lower slots reports each equal pair once: a player in slots 2, 5 and 9
        // gives three lines, for 5 and 2, 9 and 2, 9 and 5.
        for (int earlier = 0; earlier < slot; ++earlier)
            if (team.squad[earlier] == p)
                broken.push_back(slotHolds(t, slot, p) + ", as slot " + std::to_string(earlier) + " does");
        // The link must hold both ways: the squad lists the player, and the player names that
        // team.
        if (world.players[p].team != t)
            broken.push_back(slotHolds(t, slot, p) + " of team " + std::to_string(world.players[p].team));
    }
}

// Totals over one nation's top division. A win for one club is a loss for another, and a goal
// scored is one conceded, so the pairs must balance over the whole league though not for a single
// club.
struct TableSums {
    int clubs = 0, won = 0, lost = 0, scored = 0, conceded = 0;
};

void checkClubRecord(const World& world, int t, int nation, std::vector<std::string>& broken) {
    const Team& team = world.teams[t];
    // The league day is the one still to be played: on day 4, three days have gone.
    const int daysGone = world.saved.leagueDay - 1;
    const int played = team.won + team.drawn + team.lost;
    // For example, 5 wins and 2 draws must give 17 points.
    if (team.points != 3 * team.won + team.drawn)
        broken.push_back(teamText(t) + " has " + std::to_string(team.points) + " points for " +
                         std::to_string(team.won) + " wins and " + std::to_string(team.drawn) + " draws");
    // This upper limit holds for every nation's clubs; the exact count below is asked only of the
    // user's league.
    if (played > daysGone)
        broken.push_back(teamText(t) + " played " + std::to_string(played) + " matches in " + std::to_string(daysGone) +
                         " days");
    if (nation == world.career.leagueNation && played != daysGone)
        broken.push_back(teamText(t) + " of the user's league played " + std::to_string(played) + " of " +
                         std::to_string(daysGone) + " days");
}

}  // namespace

void checkSquads(const World& world, std::vector<std::string>& broken) {
    // Teams in neither division are passed over, so their squad slots may hold anything.
    for (int t = 1; t < world.teamCount; ++t)
        if (inDivision(world.teams[t])) checkSquad(world, t, broken);
}

void checkLeagueTables(const World& world, std::vector<std::string>& broken) {
    for (int n = 0; n < kNationCount; ++n) {
        TableSums sums;
        for (int t = 1; t < world.teamCount; ++t) {
            const Team& team = world.teams[t];
            // Team.nation counts from 1, while n and the career's leagueNation count from 0.
            if (team.nation != n + 1 || team.division != TopDivision) continue;
            ++sums.clubs;
            sums.won += team.won;
            sums.lost += team.lost;
            sums.scored += team.goalsFor;
            sums.conceded += team.goalsAgainst;
            checkClubRecord(world, t, n, broken);
        }
        const std::string nation = "nation " + std::to_string(n + 1);
        if (sums.clubs != world.nations[n].leagueSize)
            broken.push_back(nation + " has " + std::to_string(sums.clubs) + " top-division clubs in a league of " +
                             std::to_string(world.nations[n].leagueSize));
        // Finds a result booked for only one of its two clubs, which each club's own points sum
        // would not show.
        if (sums.won != sums.lost)
            broken.push_back(nation + ": " + std::to_string(sums.won) + " wins against " + std::to_string(sums.lost) +
                             " losses");
        if (sums.scored != sums.conceded)
            broken.push_back(nation + ": " + std::to_string(sums.scored) + " goals scored against " +
                             std::to_string(sums.conceded) + " conceded");
    }
}

void checkCalendarAndCareer(const World& world, std::vector<std::string>& broken) {
    const SavedValues& saved = world.saved;
    if (saved.seasonIndex < 0 || saved.seasonIndex >= kSeasonCount)
        broken.push_back("season index " + std::to_string(saved.seasonIndex) + " outside 0.." +
                         std::to_string(kSeasonCount - 1));
    const Career& c = world.career;
    // The nation is handed to lastLeagueDay next, so a bad one ends the check here.
    if (c.leagueNation < 0 || c.leagueNation >= kNationCount) {
        broken.push_back("the user's league nation " + std::to_string(c.leagueNation) + " is no nation");
        return;
    }
    const int lastDay = lastLeagueDay(world, c.leagueNation);
    // One past the last day is allowed: the league stands there once its last day is played and
    // the season end is due. With 34 days, 35 passes and 36 does not.
    if (saved.leagueDay < 1 || saved.leagueDay > lastDay + 1)
        broken.push_back("league day " + std::to_string(saved.leagueDay) + " outside 1.." +
                         std::to_string(lastDay + 1));
    // Team 0 is refused along with negative numbers, because teams are counted from 1; the return
    // keeps a bad number from indexing the teams.
    if (c.team <= 0 || c.team >= world.teamCount) {
        broken.push_back("the user's team " + std::to_string(c.team) + " is no team");
        return;
    }
    const Team& club = world.teams[c.team];
    if (club.nation - 1 != c.leagueNation || club.division != TopDivision)
        broken.push_back("the user's team " + std::to_string(c.team) + " is not in his league's top division");
    if (club.squad[0] != 0) broken.push_back("the user is not in squad slot 0 of his team");
}

// Compares two images and not two worlds, so it speaks only for what the image holds.
void checkSaveRoundTrip(const World& world, std::vector<std::string>& broken) {
    const std::vector<unsigned char> bytes = encodeSlot(world);
    auto loaded = std::make_unique<World>();
    const SlotLoadResult r = loadSlotFromBytes(*loaded, bytes.data(), bytes.size());
    if (!r.loaded()) {
        broken.push_back("the save image is refused: " + r.reason);
        return;
    }
    const std::vector<unsigned char> again = encodeSlot(*loaded);
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] == again[at]) ++at;
    // The scan stopped at the first differing byte, or at the end when there was none.
    if (at != bytes.size()) broken.push_back("the save image loads back different from byte " + std::to_string(at));
}

std::vector<std::string> brokenInvariants(const World& world) {
    std::vector<std::string> broken;
    checkSquads(world, broken);
    checkLeagueTables(world, broken);
    checkCalendarAndCareer(world, broken);
    checkSaveRoundTrip(world, broken);
    return broken;
}

}  // namespace sh::test
