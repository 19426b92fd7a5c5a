#include "season/match_day.h"

#include <algorithm>

#include "season/fixtures.h"
#include "season/match_result.h"
#include "world/draw_stream.h"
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

// Form recovers for those who rested and wears for those who started; suspensions run down and
// a third caution turns into a one-match suspension. Leaves what the line-ups read in facts.
// A resting player takes one draw, a starter one and a second when the first says his form
// wears, a substitute none. The draws are read ahead from a stream and every player's are
// worked out without a branch: the only thing one player waits for from the one before is
// where his draws start, which is one load and an addition away.
void playersWeek(World& world, Rng& rng, PickFacts* facts) {
    DrawStream draws(rng);
    for (int i = 0; i < kPlayerCount; ++i) {
        Player& p = world.players[i];
        draws.refill();
        const int rests = p.squadStatus == NotSelected;
        const int starts = p.squadStatus == Starting;
        const int first = draws.peekMod10(0);  // a rester's recovery or a starter's wear
        const int worn = starts & (first < 2);
        int form = wrap16(p.form + rests * (5 + first));
        form = std::min(form, 100);
        form = wrap16(form - worn * draws.peekMod3(1));
        form = std::max(form, 25);
        draws.take(rests + starts + worn);
        const int thirdCaution = p.yellowCards == 3;
        const int suspension = wrap16(p.suspension - (p.suspension > 0) + thirdCaution);
        p.form = static_cast<i16>(form);
        p.suspension = static_cast<i16>(suspension);
        p.yellowCards = thirdCaution ? i16{0} : p.yellowCards;
        p.squadStatus = NotSelected;
        facts[i] = pickFacts(p);
    }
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

// The rating of a player who has played: 4..7, then for an outfield player 6..8 past half the
// day in goals and 7..9 at one a day, for a keeper 7..9 with no more goals against than
// appearances, else 4..6. Every value is worked out and the draws taken as the rules go, so the
// compiler can choose between values instead of branching.
i16 rating(DrawStream& draws, bool played, bool keeper, int goals, int appearances, int day, i16 old) {
    const int first = 4 + draws.peek(0) % 4;
    draws.take(played);
    const bool pastHalf = !keeper && goals > day / 2;
    const bool oneADay = !keeper && goals >= day;
    int r = keeper ? (goals <= appearances ? 7 : 4) + draws.peekMod3(0) : first;
    draws.take(played && keeper);
    r = pastHalf ? 6 + draws.peekMod3(0) : r;
    draws.take(played && pastHalf);
    r = oneADay ? 7 + draws.peekMod3(0) : r;
    draws.take(played && oneADay);
    return played ? wrap16(r) : old;
}

// One pass over the players: the line-ups' statuses are written, idle keepers lose prestige,
// starters gain an appearance, players who have played get a rating, appearances are capped at
// the day, and the starters' skills are summed into their team's strength. Nothing the matches
// change is read here, and the matches read no appearances, so the cap and the strengths come
// out as if taken before and after them. The goalkeepers met on the way are listed for the next
// keeper ranking (unless there are more than it takes, when it looks for itself).
void ratingsPass(World& world, Rng& rng, int difficulty, const PickFacts* facts, i16 (&strengths)[kTeamTableSize]) {
    const int user = world.career.team;
    const i16 day = world.saved.leagueDay;
    for (i16& s : strengths) s = 0;
    KeeperList& keepers = world.keepers;
    int keeperCount = 0;
    DrawStream draws(rng);
    for (int i = 0; i < kPlayerCount; ++i) {
        Player& p = world.players[i];
        p.squadStatus = facts[i].status;
        draws.refill();
        // An outfield player who has not played this season and does not start keeps the rest.
        if (p.squadStatus != Starting && p.appearances == 0 && p.role != Goalkeeper && day >= 0) continue;
        const bool keeper = p.role == Goalkeeper;
        if (keeper && keeperCount < kOrderListSize) keepers.players[keeperCount] = static_cast<i16>(i);
        keeperCount += keeper;
        const bool starting = p.squadStatus == Starting;
        if (starting && p.team >= 0 && p.team < kTeamTableSize) add16(strengths[p.team], skillTotal(p));
        if (keeper && p.team != user && !starting) add16(p.prestige, -(5 + 3 * difficulty));
        if (starting && !(keeper && p.team == user)) add16(p.appearances, 1);
        const i16 appearances = p.appearances;
        if (appearances > day) p.appearances = day;
        p.rating = rating(draws, appearances > 0, keeper, p.goals, appearances, day, p.rating);
    }
    keepers.count = static_cast<i16>(std::min(keeperCount, kOrderListSize));
    keepers.fresh = keeperCount <= kOrderListSize;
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
