#include "season/player_passes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "season/match_result.h"
#include "season/week_rules.h"
#include "world/draw_stream.h"
#include "world/int16.h"

namespace sh {

namespace {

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

bool thirdCaution(const Player& p) { return p.yellowCards == week::kThirdCaution; }

// What the week changed of a player, written when the line-ups are known.
void settleWeek(Player& p, const PickFacts& f) {
    static_assert(offsetof(Player, form) == offsetof(Player, squadStatus) + 2 &&
                  offsetof(Player, yellowCards) == offsetof(Player, squadStatus) + 4 &&
                  offsetof(Player, suspension) == offsetof(Player, squadStatus) + 6);
    // The four fields lie side by side and go in one store, which also keeps the compiler from
    // splitting the loop around this into one pass over the records per field.
    const i16 week[4] = {f.status, f.form, thirdCaution(p) ? i16{0} : p.yellowCards, f.suspension};
    std::memcpy(reinterpret_cast<char*>(&p) + offsetof(Player, squadStatus), week, sizeof week);
}

}  // namespace

// A resting player takes one draw, a starter one and a second when the first says his form
// wears, a substitute none. The draws are read ahead from a stream and every player's are
// worked out without a branch: the only thing one player waits for from the one before is
// where his draws start, which is one load and an addition away.
void playersWeekOneByOne(const World& world, Rng& rng, PickFacts* facts) {
    using namespace week;
    DrawStream draws(rng);
    for (int i = 0; i < kPlayerCount; ++i) {
        const Player& p = world.players[i];
        draws.refill();
        const int rests = p.squadStatus == NotSelected;
        const int starts = p.squadStatus == Starting;
        const int first = draws.peekMod10(0);  // a rester's recovery or a starter's wear
        const int worn = starts & (first < kWearBelow);
        int form = wrap16(p.form + rests * (kRestRecovery + first));
        form = std::min(form, kFormCeiling);
        form = wrap16(form - worn * draws.peekMod3(1));
        form = std::max(form, kFormFloor);
        draws.take(rests + starts + worn);
        const i16 suspension = wrap16(p.suspension - (p.suspension > 0) + thirdCaution(p));
        facts[i] = {static_cast<i16>(form), pickFacts(p).role, suspension, NotSelected};
    }
}

void playersWeek(const World& world, Rng& rng, PickFacts* facts) {
#if defined(__SSE2__)
    playersWeekInLanes(world, rng, facts);
#else
    playersWeekOneByOne(world, rng, facts);
#endif
}

int settleWeekOneByOne(World& world, const PickFacts* facts, int from, int to, int day, std::uint16_t* busy) {
    int count = 0;
    for (int i = from; i < to; ++i) {
        Player& p = world.players[i];
        settleWeek(p, facts[i]);
        const bool idle = (p.squadStatus != Starting) & (p.appearances == 0) & (p.role != Goalkeeper) & (day >= 0);
        busy[count] = static_cast<std::uint16_t>(i);
        count += !idle;
    }
    return count;
}

namespace {

int settleWeekAndList(World& world, const PickFacts* facts, int from, int to, int day, std::uint16_t* busy) {
#if defined(__SSE2__)
    return settleWeekInLanes(world, facts, from, to, day, busy);
#else
    return settleWeekOneByOne(world, facts, from, to, day, busy);
#endif
}

}  // namespace

// Nothing the matches change is read here, and the matches read no appearances, so the cap and
// the strengths come out as if taken before and after them. A piece of players at a time: first
// the week and the statuses for all of them, listing those with more to do, then the listed ones
// while their records are still in the nearest cache. A list instead of a branch, since the idle
// and the busy alternate at random.
void ratingsPass(World& world, Rng& rng, int difficulty, const PickFacts* facts, i16 (&strengths)[kTeamTableSize]) {
    const int user = world.career.team;
    const i16 day = world.saved.leagueDay;
    for (i16& s : strengths) s = 0;
    KeeperList& keepers = world.keepers;
    int keeperCount = 0;
    DrawStream draws(rng);
    constexpr int kPiece = 256;  // 14 KB of records
    constexpr int kLanes = 8;    // the lanes' list may write this far past its end
    static_assert(kPiece % kLanes == 0 && kPlayerCount % kLanes == 0, "every piece is whole lanes");
    std::uint16_t busy[kPiece + kLanes];
    for (int from = 0; from < kPlayerCount; from += kPiece) {
        const int busyCount = settleWeekAndList(world, facts, from, std::min(from + kPiece, kPlayerCount), day, busy);
        for (int k = 0; k < busyCount; ++k) {
            const int i = busy[k];
            Player& p = world.players[i];
            draws.refill();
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
    }
    keepers.count = static_cast<i16>(std::min(keeperCount, kOrderListSize));
    keepers.fresh = keeperCount <= kOrderListSize;
}

}  // namespace sh
