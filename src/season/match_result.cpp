#include "season/match_result.h"

#include "world/int16.h"

namespace sh {

namespace {

bool validPlayer(int p) { return p >= 0 && p < kPlayerCount; }
bool validTeam(int t) { return t > 0 && t < kTeamTableSize; }

Player* squadMember(World& world, int team, int slot) {
    const int p = world.teams[team].squad[slot];
    return validPlayer(p) ? &world.players[p] : nullptr;
}

bool validSlot(const World& world, int nation, int day, int slot) {
    if (nation < 0 || nation >= kNationCount || day < 0 || day >= kRoundCount) return false;
    if (slot < 0 || slot >= kMatchesPerRound) return false;
    const Round& r = world.nations[nation].rounds[day];
    return validTeam(r.home[slot]) && validTeam(r.away[slot]);
}

// Whether a drawn squad member scores. The tests stop at the first that fails; the 5-in-40 chance
// is drawn only when the first group fails.
bool scores(Rng& rng, const Player* p, int threshold) {
    if (p && p->shooting > threshold + rng.below(45) && p->squadStatus == Starting && p->role > 1 + rng.below(3))
        return true;
    return rng.below(40) < 5;
}

// The goal counts of the table of results: favourite by fame, branch by strength, then the
// usual line (7 in 9) or the open line (2 in 9). Each returns one side's count.
struct GoalLine {
    bool homeFavourite, strongerHome, open;
};

int homeGoals(Rng& rng, const GoalLine& g) {
    if (g.homeFavourite) {
        if (g.strongerHome) {
            if (!g.open) {
                const int a = rng.below(2);
                return 1 + a + rng.below(2);
            }
            const int a = rng.below(3), b = rng.below(3);
            return a + b + rng.below(2);
        }
        if (!g.open) {
            const int a = rng.below(2), b = rng.below(3);
            return a + b + rng.below(2);
        }
        return rng.below(3);
    }
    if (g.strongerHome && g.open) {
        const int a = rng.below(4);
        return a + rng.below(3);
    }
    const int a = rng.below(2);
    return a + rng.below(2);
}

int awayGoals(Rng& rng, const GoalLine& g) {
    if (g.homeFavourite) {
        if (g.strongerHome == g.open) {  // stronger home & open, or not stronger & usual
            const int a = rng.below(2);
            return a + rng.below(2);
        }
        return rng.below(2);
    }
    if (g.strongerHome) {
        const int a = g.open ? rng.below(3) : rng.below(2);
        return a + rng.below(2);
    }
    if (!g.open) {
        const int a = rng.below(2);
        return 1 + a + rng.below(3);
    }
    const int a = rng.below(4);
    return a + rng.below(3);
}

// The slot-0 keeper's weekly share of prestige for playing.
void appearanceBonus(World& world, Rng& rng, int team) {
    Player* keeper = squadMember(world, team, 0);
    int gain;
    if (rng.below(10) > 5) {
        gain = 10 + rng.below(8);
    } else {
        gain = 5 + rng.below(3);
    }
    if (keeper) add16(keeper->prestige, gain);
}

// One draw prices every goal the keeper let in.
void bookConceded(World& world, Rng& rng, int team, int slot, int conceded) {
    Player* keeper = squadMember(world, team, slot);
    const int perGoal = 2 + rng.below(3);
    if (!keeper) return;
    add16(keeper->prestige, -perGoal * conceded);
    add16(keeper->goals, conceded);
}

bool anyBookable(World& world, int team) {
    for (int s = 1; s < kSquadSize; ++s) {
        const Player* p = squadMember(world, team, s);
        if (p && p->squadStatus == Starting) return true;
    }
    return false;
}

// Cautions and knocks of one side. The first draw is always made; the loop stops early only for
// a side without a single starter outside slot 0, which could never reach its target. Cautions
// and knocks change no squad status, so whether the side has one is asked once.
void bookingsAndKnocks(World& world, Rng& rng, int team, int target) {
    const bool bookable = anyBookable(world, team);
    int events = 0;
    do {
        const int s = rng.below(kSquadSize);
        Player* p = squadMember(world, team, s);
        if (p && p->squadStatus == Starting && s != 0) {
            ++events;
            if (rng.below(15) <= 3) {
                add16(p->form, -10);
            } else {
                add16(p->yellowCards, 1);
            }
        }
    } while (events < target && bookable);
}

}  // namespace

i16 teamStrength(const World& world, int team) {
    i16 sum = 0;
    for (const Player& p : world.players)
        if (p.team == team && p.squadStatus == Starting) add16(sum, skillTotal(p));
    return sum;
}

void allTeamStrengths(const World& world, i16 (&strengths)[kTeamTableSize]) {
    for (i16& s : strengths) s = 0;
    for (const Player& p : world.players)
        if (p.squadStatus == Starting && p.team >= 0 && p.team < kTeamTableSize)
            add16(strengths[p.team], skillTotal(p));
}

int creditScorers(World& world, Rng& rng, int goals, int team) {
    if (goals <= 0 || !validTeam(team)) return goals;
    int threshold = 50;
    for (int credited = 0; credited < goals;) {
        const int s = rng.below(kSquadSize);
        Player* p = squadMember(world, team, s);
        if (scores(rng, p, threshold)) {
            if (p) add16(p->goals, 1);
            ++credited;
        }
        if (threshold > 5 && (s == 0 || s == 1)) --threshold;
    }
    return goals;
}

void applyResult(World& world, Rng& rng, int nation, int day, int slot, ResultBooking& booking) {
    if (!validSlot(world, nation, day, slot)) return;
    Round& round = world.nations[nation].rounds[day];
    const int h = round.home[slot], a = round.away[slot];
    const int hg = round.homeGoals[slot], ag = round.awayGoals[slot];
    const int user = world.career.team;
    Team& home = world.teams[h];
    Team& away = world.teams[a];

    if (hg == ag) {
        add16(home.drawn, 1), add16(home.points, 1);
        add16(away.drawn, 1), add16(away.points, 1);
        if (h == user || a == user) booking.userResult = UserDrew;
    } else if (hg > ag) {
        add16(home.won, 1), add16(home.points, 3);
        add16(away.lost, 1);
        if (h == user) booking.userResult = UserWon;
        if (a == user) booking.userResult = UserLost;
    } else {
        add16(home.lost, 1);
        add16(away.won, 1), add16(away.points, 3);
        if (h == user) booking.userResult = UserLost;
        if (a == user) booking.userResult = UserWon;
    }
    if (world.players[0].squadStatus < Starting) booking.userResult = UserDidNotPlay;

    add16(home.goalsFor, hg);
    add16(away.goalsFor, ag);
    add16(home.goalsAgainst, ag);
    add16(away.goalsAgainst, hg);

    if (h != user) appearanceBonus(world, rng, h);
    if (a != user) appearanceBonus(world, rng, a);

    // The user's own figures are booked by his match; when he sat out, his slot-1 keeper played.
    const struct { int team, conceded; } sides[2] = {{h, ag}, {a, hg}};
    for (const auto& side : sides) {
        if (side.team != user) {
            bookConceded(world, rng, side.team, 0, side.conceded);
        } else if (booking.userSitsOut) {
            bookConceded(world, rng, side.team, 1, side.conceded);
        }
    }
}

void simulateMatch(World& world, Rng& rng, int nation, int day, int slot, ResultBooking& booking) {
    if (!validSlot(world, nation, day, slot)) return;
    const Round& round = world.nations[nation].rounds[day];
    simulateMatch(world, rng, nation, day, slot, teamStrength(world, round.home[slot]),
                  teamStrength(world, round.away[slot]), booking);
}

void simulateMatch(World& world, Rng& rng, int nation, int day, int slot, i16 homeStrength, i16 awayStrength,
                   ResultBooking& booking) {
    if (!validSlot(world, nation, day, slot)) return;
    Round& round = world.nations[nation].rounds[day];
    const int h = round.home[slot], a = round.away[slot];

    GoalLine line{};
    line.homeFavourite = world.teams[h].fame >= world.teams[a].fame;
    line.strongerHome = homeStrength > awayStrength;
    line.open = rng.below(9) > 6;

    // Each count is drawn and credited before the next one is drawn.
    round.homeGoals[slot] = wrap16(creditScorers(world, rng, homeGoals(rng, line), h));
    round.awayGoals[slot] = wrap16(creditScorers(world, rng, awayGoals(rng, line), a));

    applyResult(world, rng, nation, day, slot, booking);

    bookingsAndKnocks(world, rng, h, rng.below(3));
    bookingsAndKnocks(world, rng, a, rng.below(4));
}

}  // namespace sh
