#include "season/match_day.h"

#include <algorithm>

#include "season/fixtures.h"
#include "season/match_result.h"
#include "season/player_passes.h"
#include "world/int16.h"
#include "world/lineup.h"

namespace sh {

namespace {

bool validPlayer(int p) { return p >= 0 && p < kPlayerCount; }

// The user's team's keeper in squad slot `slot`, or nullptr without a valid team or player.
Player* userKeeper(World& world, int slot) {
    const int team = world.career.team;
    if (team <= 0 || team >= kTeamTableSize) return nullptr;
    const int p = world.teams[team].squad[slot];
    return validPlayer(p) ? &world.players[p] : nullptr;
}

SeasonStats& currentSeason(World& world) {
    return world.career.seasonStats[std::clamp<int>(world.saved.seasonIndex, 0, kSeasonCount - 1)];
}

// Without the user, his team's slot-1 keeper keeps goal. The statuses are still in facts.
void benchTheUser(World& world, PickFacts* facts) {
    facts[0].status = Substitute;
    if (Player* reserve = userKeeper(world, 1)) {
        facts[reserve - world.players].status = Starting;
        add16(reserve->appearances, 1);
    }
    if (world.career.condition < 50) add16(currentSeason(world).injuries, 1);
}

// Every match of the day in every nation, except the user's own when he played it. Line-ups and
// skills do not change while the day is played, so every strength is summed once, beforehand.
void playTheDay(World& world, Rng& rng, bool userSitsOut, const i16 (&strengths)[kTeamTableSize], DayState& state) {
    const int user = world.career.team;
    const int day = world.saved.leagueDay;
    ResultBooking booking{userSitsOut, state.userResult};
    for (int n = 0; n < kNationCount; ++n) {
        if (day < 1 || day > lastLeagueDay(world, n) || day >= kRoundCount) continue;
        const Round& round = world.nations[n].rounds[day];
        const int slots = std::min(world.nations[n].leagueSize / 2, kMatchesPerRound);
        for (int s = 0; s < slots; ++s) {
            const int h = round.home[s], a = round.away[s];
            const bool userMatch = h == user || a == user;
            if (userMatch && world.players[0].squadStatus != Substitute) continue;
            if (h < 0 || h >= kTeamTableSize || a < 0 || a >= kTeamTableSize) continue;
            simulateMatch(world, rng, n, day, s, strengths[h], strengths[a], booking);
        }
    }
    state.userResult = booking.userResult;
}

void findUserFixture(World& world, DayState& state) {
    const int nation = world.career.leagueNation;
    const int slot = fixtureSlotOf(world, nation, world.saved.leagueDay, world.career.team);
    if (slot < 0) return;
    const Round& round = world.nations[nation].rounds[world.saved.leagueDay];
    state.homeTeam = round.home[slot];
    state.awayTeam = round.away[slot];
}

void coachOpinion(World& world, Rng& rng) {
    Career& c = world.career;
    const SeasonStats& season = currentSeason(world);
    const int r = season.rating;
    if (r > 5 && rng.below(10) > 5) add16(c.coachOpinion, 1);
    if (r < 6 && rng.below(10) > 5 && season.played > 0) add16(c.coachOpinion, -1);
    c.coachOpinion = clamp16(c.coachOpinion, 1, 10);
}

void userWeek(World& world, Rng& rng, int difficulty) {
    Career& c = world.career;
    add16(c.attitudeWait, -1);
    add16(c.trainingPoints, 2 + 3 * difficulty);
    if (c.attitudeWait < 0) c.attitudeWait = 0;
    coachOpinion(world, rng);
    add16(c.condition, 1);
    if (rng.below(8) < difficulty + 3 && c.coachOpinion > 3 && c.condition > 50)
        add16(c.condition, -(c.age / 8 + rng.below(4)));
    c.condition = clamp16(c.condition, 25, 100);
}

// The screens show the user in goal, his reserve on the bench and the third keeper out.
void defaultKeeperOrder(World& world) {
    world.players[0].squadStatus = Starting;
    if (Player* reserve = userKeeper(world, 1)) reserve->squadStatus = Substitute;
    if (Player* third = userKeeper(world, 2)) third->squadStatus = NotSelected;
}

}  // namespace

void advanceMatchDay(World& world, Rng& rng, const DayOptions& options, DayState& day) {
    if (options.workers) options.workers->wake();  // ready by the time the line-ups start
    PickFacts facts[kPlayerCount];
    playersWeek(world, rng, facts);
    chooseAllLineUps(world, rng, facts, options.workers);
    if (options.userSitsOut) benchTheUser(world, facts);
    i16 strengths[kTeamTableSize];
    ratingsPass(world, rng, options.difficulty, facts, strengths);
    playTheDay(world, rng, options.userSitsOut, strengths, day);
    findUserFixture(world, day);
    add16(world.saved.leagueDay, 1);
    day.trainingReminderShown = false;
    day.notSelectedShown = false;
    userWeek(world, rng, options.difficulty);
    defaultKeeperOrder(world);
}

}  // namespace sh
