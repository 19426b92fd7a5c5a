/*
 * Closes a football season, then applies the user's choice to stay or to move. closeSeason judges
 * the finished tables, relegates and promotes, and draws offers; the offers page then fixes the
 * selected row's terms in SeasonEndState, and stayWithTeam or acceptOffer uses them and ends in
 * startNewSeason. world.orderList is shared scratch: it holds team numbers after sortLeagueTable
 * but player numbers after rankGoalkeepers, so each step must read it before the next sort.
 */
#include "season/season_end.h"

#include <algorithm>
#include <cstdio>

#include "season/fixtures.h"
#include "season/orderings.h"
#include "season/season_end_texts.h"
#include "world/int16.h"

namespace sh {

namespace {

constexpr int kRelegationByNation[kNationCount] = {3, 3, 3, 3, 4, 3, 0, 0};
constexpr int kLastOfferNation = 6;  // offers come only from GERMANY .. NETHERLAND
constexpr int kOfferFameRank = 150;  // keepers ranked above this get offers from bigger clubs

int countTeams(const World& world, int nation, bool secondDivision) {
    int n = 0;
    for (int t = 0; t < world.teamCount; ++t) {
        const Team& team = world.teams[t];
        // Nation arguments count from 0 while team.nation counts from 1, so argument 4 matches
        // teams with nation 5. With secondDivision false, clubs of every other division are
        // counted.
        if (team.nation == nation + 1 && (team.division == SecondDivision) == secondDivision) ++n;
    }
    return n;
}

int positionInOrder(const World& world, int team) {
    for (int i = 0; i < world.orderCount; ++i)
        if (world.orderList[i] == team) return i;
    return -1;
}

// A club that may make an offer, before the fame rule.
bool mayOffer(const World& world, int t) {
    const Team& team = world.teams[t];
    return team.division == TopDivision && team.nation >= 1 && team.nation <= kLastOfferNation &&
           t != world.career.team;
}

bool passesFameRule(const World& world, int t) {
    const int own = world.teams[world.career.team].fame;
    // A smaller rank is better: rank 149 needs a club at least as famous, rank 150 one at most as
    // famous. Equal fame passes either way.
    return world.career.worldRank < kOfferFameRank ? world.teams[t].fame >= own : world.teams[t].fame <= own;
}

// The offers page's rows for the pointer: 42 pixels apart from the top of the first panel.
constexpr int kRowsLeft = 360, kRowsTop = 75, kRowsRight = 610, kRowsBottom = 290, kRowStep = 42;

}  // namespace

int relegationNumber(const World& world, int nation) {
    if (nation < 0 || nation >= kNationCount) return 0;
    // The smallest count wins: a quota of 3 with only 2 second-division clubs gives 2, so as many
    // clubs go down as come up.
    return std::min({kRelegationByNation[nation], countTeams(world, nation, false), countTeams(world, nation, true)});
}

void relegateAndPromote(World& world, int nation) {
    // The second cap keeps n - k from going negative when the sorted table is short.
    const int k = std::min(relegationNumber(world, nation), static_cast<int>(world.orderCount));
    const int n = world.orderCount;
    // The relegated clubs get a temporary mark instead of SecondDivision, or the promotion scan
    // below could bring them straight back up. With 18 clubs and k = 3, positions 15 to 17 are
    // marked.
    for (int pos = n - k; pos < n; ++pos) world.teams[world.orderList[pos]].division = RelegatedMark;
    int promoted = 0;
    for (int t = 0; t < world.teamCount && promoted < k; ++t) {
        Team& team = world.teams[t];
        if (team.nation == nation + 1 && team.division == SecondDivision) {
            team.division = TopDivision;
            ++promoted;
        }
    }
    for (int t = 0; t < world.teamCount; ++t) {
        Team& team = world.teams[t];
        if (team.nation == nation + 1 && team.division == RelegatedMark) team.division = SecondDivision;
    }
}

void drawOffers(World& world, Rng& rng) {
    i16* offers = world.career.offers;
    std::fill(offers, offers + kOfferCount, i16{0});
    // Without a valid own club there is no fame to compare with, so strictLeft stays 0 and any
    // eligible club may be drawn.
    const bool ownTeamValid = world.career.team > 0 && world.career.team < world.teamCount;
    int strictLeft = 0, anyLeft = 0;
    for (int t = 0; t < world.teamCount; ++t) {
        if (!mayOffer(world, t)) continue;
        ++anyLeft;
        if (ownTeamValid && passesFameRule(world, t)) ++strictLeft;
    }
    if (anyLeft < kOfferCount) std::fprintf(stderr, "safehands: only %d clubs can make the user an offer\n", anyLeft);

    int taken = 0;
    // Draws random clubs and rejects unsuitable ones. The two counters track what is still
    // drawable, so the loop ends even when clubs run short. If 2 clubs pass the fame rule and 10
    // are eligible, the first two offers are those 2 and the other three come from the remaining
    // 8.
    while (taken < kOfferCount && anyLeft > 0) {
        const int t = rng.below(world.teamCount);
        if (!mayOffer(world, t) || std::find(offers, offers + taken, t) != offers + taken) continue;
        const bool strict = ownTeamValid && passesFameRule(world, t);
        if (strictLeft > 0 && !strict) continue;  // the fame rule holds while clubs pass it
        offers[taken++] = static_cast<i16>(t);
        --anyLeft;
        if (strict) --strictLeft;
    }
}

void closeSeason(World& world, Rng& rng, SeasonEndState& state, std::string& messageText) {
    Career& c = world.career;
    // Each call uses up a contract year, so this must run once per season; stayAllowed later reads
    // the reduced value.
    add16(c.contractYears(), -1);

    int position = -1;
    const int nation = c.leagueNation;
    if (nation >= 0 && nation < kNationCount) {
        sortLeagueTable(world, nation);
        position = positionInOrder(world, c.team);
    }
    // Must be worked out before the loop below, which re-sorts orderList and changes the divisions
    // that relegationNumber counts. In a table of 18 with 3 going down, position 15 or lower
    // counts as relegated; -1 means the club was not found.
    world.saved.relegated =
        position >= 0 && position >= world.orderCount - relegationNumber(world, nation) ? u8{1} : u8{0};
    messageText = seasonVerdict(world, position);

    for (int n = 0; n < kNationCount; ++n) {
        sortLeagueTable(world, n);
        relegateAndPromote(world, n);
    }
    rankGoalkeepers(world);

    // The summary page shows five ranking rows with the user's own in the middle; near the ends of
    // the ranking the window moves so that every row shows a keeper.
    int start = c.worldRank - 3;
    // Rows run from start + 1 to start + 5. Rank 0 gives -3, raised to -1, showing entries 0 to 4;
    // rank 299 of 300 gives 296, lowered to 294, showing 295 to 299. The raise to -1 comes last so
    // that a very short ranking cannot start before the list.
    start = std::min(start, static_cast<int>(world.orderCount) - 6);
    state.windowStart = static_cast<i16>(std::max(start, -1));

    drawOffers(world, rng);
    state.page = 0;
}

void openOffersPage(World& world, SeasonEndState& state) {
    state.page = 1;
    rankGoalkeepers(world);
    state.selectedRow = 0;
    std::fill(state.offerKeepers, state.offerKeepers + kOfferCount, i16{-1});
    for (int i = 0; i < world.orderCount; ++i) {
        const i16 keeper = world.orderList[i];
        const Player& p = world.players[keeper];
        if (p.squadStatus != Starting) continue;
        // An offer of 0 is an empty row, whose keeper stays -1.
        for (int j = 0; j < kOfferCount; ++j)
            if (world.career.offers[j] > 0 && p.team == world.career.offers[j]) state.offerKeepers[j] = keeper;
    }
}

void offerTerms(World& world, Rng& rng, SeasonEndState& state, int row) {
    rng.seed(static_cast<std::uint32_t>(row));
    int opinion = 2 + rng.below(8);
    if (world.career.worldRank < 100) opinion += 4;
    // The draw gives 2 to 9, and a rank under 100 adds 4, so a drawn 8 becomes 12 and is cut to
    // 10.
    state.offeredOpinion = static_cast<i16>(std::min(opinion, 10));
    state.offeredYears = static_cast<i16>(1 + rng.below(5));
    // Leaves the row's fixed sequence, which later draws would otherwise repeat.
    rng.reseedFromClock();
}

bool stayAllowed(const World& world) {
    const Career& c = world.career;
    const bool expired = c.contractYears() <= 0;
    return world.saved.relegated != 1 && !(c.coachOpinion <= kLikedOpinion && expired);
}

bool stayWithTeam(World& world, Rng& rng) {
    if (!stayAllowed(world)) return false;
    Career& c = world.career;
    // stayAllowed has already ruled out an expired contract with an opinion of 3 or less, so here
    // 4 to 7 gives 2 years and 8 or more gives 3. A running contract keeps its years.
    if (c.contractYears() <= 0) c.contractYears() = c.coachOpinion > kRenewThreeOpinion ? 3 : 2;
    startNewSeason(world, rng);
    return true;
}

bool acceptOffer(World& world, Rng& rng, const SeasonEndState& state, int row) {
    if (row < 0 || row >= kOfferCount) return false;
    Career& c = world.career;
    const int oldTeam = c.team;
    const int newTeam = c.offers[row];
    if (newTeam <= 0 || newTeam >= world.teamCount || newTeam == oldTeam || oldTeam <= 0 || oldTeam >= world.teamCount)
        return false;
    Team& from = world.teams[oldTeam];
    Team& to = world.teams[newTeam];

    // The clubs swap keepers: the new club's first keeper takes the user's place at the old club.
    // This copy must come before to.squad[0] is overwritten with 0, the user's own player number.
    from.squad[0] = to.squad[0];
    Player& swapped = world.players[from.squad[0]];
    swapped.squadStatus = Starting;
    swapped.team = static_cast<i16>(oldTeam);
    c.team = static_cast<i16>(newTeam);
    world.players[to.squad[1]].shirtNumber = 12;
    world.players[to.squad[2]].shirtNumber = 22;
    world.players[0].team = static_cast<i16>(newTeam);
    to.squad[0] = 0;
    world.players[0].squadStatus = Starting;
    world.players[to.squad[1]].squadStatus = Substitute;
    world.players[to.squad[2]].squadStatus = NotSelected;
    c.leagueNation = static_cast<i16>(to.nation - 1);
    c.contractYears() = state.offeredYears;
    startNewSeason(world, rng);
    c.coachOpinion = state.offeredOpinion;
    return true;
}

void startNewSeason(World& world, Rng& rng) {
    Career& c = world.career;
    if (c.worldRank < 10) add16(c.topTenSeasons, 1);
    for (Player& p : world.players) {
        // Integer division drops the remainder, so 7 becomes 3. The loop includes player 0, the
        // user.
        p.prestige = static_cast<i16>(p.prestige / 2);
        p.yellowCards = p.suspension = p.goals = 0;
        p.spareCount2 = p.appearances = p.spareCount1 = 0;
        p.rating = 5;
    }
    add16(c.age, 1);
    world.saved.leagueDay = 1;
    c.condition = static_cast<i16>(90 + rng.below(8));
    c.prestigePoints = static_cast<i16>(c.prestigePoints / 2);
    // A career has 25 season entries; a longer one (only from an odd save) stays on the last.
    if (world.saved.seasonIndex < kSeasonCount - 1) add16(world.saved.seasonIndex, 1);
    for (int t = 0; t < world.teamCount; ++t) {
        Team& team = world.teams[t];
        team.won = team.drawn = team.lost = 0;
        team.goalsFor = team.goalsAgainst = team.points = 0;
    }
    for (int n = 0; n < kNationCount; ++n) buildFixtures(world, n);
    add16(c.trainingPoints, 10);
}

int offerRowAt(int x, int y, int row) {
    if (x < kRowsLeft || x > kRowsRight || y < kRowsTop || y > kRowsBottom) return row;
    // Integer division picks the row: y 160 gives 85 / 42 = 2. From y 285 to 290 the result is 5,
    // past the last offer, so the caller's row is kept.
    const int under = (y - kRowsTop) / kRowStep;
    return under < kOfferCount ? under : row;
}

int keeperBandLayers(int worldRank) {
    // Rank 50 gives 3 layers and rank 9 gives 4.
    return 1 + (worldRank < 200 ? 1 : 0) + (worldRank < 100 ? 1 : 0) + (worldRank < 10 ? 1 : 0);
}

void selectOffer(World& world, Rng& rng, SeasonEndState& state, int row) {
    state.selectedRow = static_cast<i16>(row);
    offerTerms(world, rng, state, row);
}

int leaveSummaryPage(World& world, Rng& rng, SeasonEndState& state, int pointerX, int pointerY) {
    // Opening comes first because it resets selectedRow to 0, which would undo the selection made
    // below.
    openOffersPage(world, state);
    const int row = offerRowAt(pointerX, pointerY, 0);
    selectOffer(world, rng, state, row);
    return row;
}

}  // namespace sh
