#include "world/lineup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>

#include "world/lanes.h"

namespace sh {

namespace {

constexpr int kStarterOutfield = 10;
constexpr int kBenchOutfield = 5;

using Positions = std::uint32_t;  // bit k stands for position k of the squad list
constexpr Positions kAllPositions = (Positions{1} << kSquadSize) - 1;

bool validPlayer(int p) { return p >= 0 && p < kPlayerCount; }

// Each position stands for itself alone, as in every squad that lists no player twice.
constexpr auto kEachAlone = [] {
    std::array<Positions, kSquadSize> alone{};
    for (int pos = 0; pos < kSquadSize; ++pos) alone[pos] = Positions{1} << pos;
    return alone;
}();

constexpr int kFormLanes = 24;  // the 22 forms in three rows of eight, the last two never fit

// The positions whose form is above minForm.
Positions formsAbove(const i16 (&form)[kFormLanes], int minForm) {
#if defined(__SSE2__)
    const __m128i bound = _mm_set1_epi16(static_cast<i16>(minForm));
    const auto row = [&](int k) {
        return _mm_cmpgt_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(form + 8 * k)), bound);
    };
    const __m128i low = _mm_packs_epi16(row(0), row(1));
    const __m128i high = _mm_packs_epi16(row(2), _mm_setzero_si128());
    return static_cast<Positions>(_mm_movemask_epi8(low)) | static_cast<Positions>(_mm_movemask_epi8(high)) << 16;
#else
    Positions above = 0;
    for (int pos = 0; pos < kSquadSize; ++pos) above |= Positions{form[pos] > minForm} << pos;
    return above;
#endif
}

// The draws of a line-up: the generator reseeded with the team number, so each team's first
// draws are the same every day and are read from a table made once, already taken modulo each
// bound the searches draw below; past the table the generator runs on from where it ends.
class TeamDraws {
public:
    static constexpr int kBounds[] = {3, 20, kSquadSize};

    explicit TeamDraws(int team) : team_(static_cast<std::uint32_t>(team)), below_(table().below[team]) {}
    // A draw 0..n-1, for n one of kBounds.
    template <int n>
    int below() {
        constexpr int bound = boundIndex<n>();
        if (used_ < kTabled) [[likely]]
            return below_[bound][used_++];
        return pastTable() % n;
    }
    // Where the generator would be after these draws one by one.
    std::uint32_t state() const { return used_ <= kTabled ? table().jumps[used_].from(team_) : state_; }

private:
    static constexpr int kTabled = 128;  // a line-up takes about 50
    static constexpr int kBoundCount = static_cast<int>(std::size(kBounds));

    template <int n>
    static constexpr int boundIndex() {
        for (int b = 0; b < kBoundCount; ++b)
            if (kBounds[b] == n) return b;
        throw "a line-up draws below one of kBounds only";  // no constant: the build fails
    }

    // Kept out of line, so that the common path never works out the generator's next state.
    [[gnu::noinline]] int pastTable() {
        state_ = Rng::next(used_++ == kTabled ? table().jumps[kTabled].from(team_) : state_);
        return Rng::value(state_);
    }
    struct Table {
        std::uint8_t below[kTeamTableSize][kBoundCount][kTabled];
        RngJump jumps[kTabled + 1];
    };
    static const Table& table() {
        static const Table made = [] {
            Table t{};
            for (int team = 0; team < kTeamTableSize; ++team) {
                Rng r(static_cast<std::uint32_t>(team));
                for (int k = 0; k < kTabled; ++k) {
                    const int value = r.next();
                    for (int b = 0; b < kBoundCount; ++b) t.below[team][b][k] = static_cast<std::uint8_t>(value % kBounds[b]);
                }
            }
            for (int n = 0; n <= kTabled; ++n) t.jumps[n] = Rng::jump(n);
            return t;
        }();
        return made;
    }

    std::uint32_t team_;
    const std::uint8_t (*below_)[kTabled];  // the team's row of the table
    int used_ = 0;
    std::uint32_t state_ = 0;
};

// The squad being considered, copied into world.orderList[0..21], as sets of positions. A pick
// walks from a random position through all 22 in turn (wrapping from 21 to 0) and takes the
// first eligible one: with the eligible positions as a set, that is the lowest set bit of the set
// rotated to start there. The set tests read the same fields as a walk would, so the picks and
// the draws are those of the walk. A player listed twice is one player: picking him at one
// position takes him at every position that lists him.
struct Selection {
    // Not an aggregate, so that the arrays read() fills are not cleared first for every search.
    explicit Selection(int team) : rng(team) {}

    TeamDraws rng;
    Positions ofRole[kNoRole + 1] = {};  // valid players by role, the last for any other role
    Positions unsuspended = 0;
    Positions notSelected = 0;
    Positions starting = 0, bench = 0;
    // samePlayer[pos]: every position that lists the player at pos; `shared` holds them for a
    // squad that lists someone twice.
    const Positions* samePlayer = kEachAlone.data();
    Positions shared[kSquadSize];
    alignas(16) i16 form[kFormLanes];
    int formBound = -1;
    Positions fitAbove = 0;  // positions whose form is above formBound

    Positions fit(int minForm) {
        if (minForm != formBound) {
            formBound = minForm;
            fitAbove = formsAbove(form, minForm);
        }
        return fitAbove;
    }

    Positions eligible(int role, int minForm) { return ofRole[role] & unsuspended & notSelected & fit(minForm); }

    void give(int pos, int s) {
        (s == Starting ? starting : bench) |= samePlayer[pos];
        notSelected &= ~samePlayer[pos];
    }

    // Looks from a random position 1..20 at every position in turn; the first eligible player
    // gets `s`.
    bool pickPlayer(int s, int role, int minForm) {
        const int start = 1 + rng.below<20>();
        const Positions set = eligible(role, minForm);
        if (!set) return false;
        const Positions turned = ((set >> start) | (set << (kSquadSize - start))) & kAllPositions;
        int pos = start + std::countr_zero(turned);
        if (pos >= kSquadSize) pos -= kSquadSize;
        give(pos, s);
        return true;
    }

    bool anyEligible(int role) { return eligible(role, 0) != 0; }
    bool anyEligibleOutfield() { return anyEligible(Defender) || anyEligible(Midfielder) || anyEligible(Forward); }
    Positions substituteKeepers(int minForm) { return ofRole[Goalkeeper] & notSelected & fit(minForm); }

    // facts[p] holds the facts of every valid player p of the squad.
    void read(const Team& team, const PickFacts* facts, bool listedTwice);
    void findSharedPlayers(const i16* squad);
    void pickStarters();
    void pickSubstituteKeeper();
    void pickBench();
};

#if defined(__SSE2__)
// Eight positions at a time: their squad numbers, the facts of the valid ones gathered into one
// register per field, and each field's tests made into eight bits of a position set.
void Selection::read(const Team& team, const PickFacts* facts, bool listedTwice) {
    static_assert(offsetof(Team, squad) + sizeof team.squad + 4 <= sizeof(Team), "a third row of eight stays in the team");
    static_assert(sizeof(PickFacts) == 8 && offsetof(PickFacts, form) == 0 && offsetof(PickFacts, role) == 2 &&
                  offsetof(PickFacts, suspension) == 4, "four fields of 16 bits, in this order");
    const char* squad = reinterpret_cast<const char*>(&team) + offsetof(Team, squad);
    for (int row = 0; row < kFormLanes / 8; ++row) {
        const __m128i number = _mm_loadu_si128(reinterpret_cast<const __m128i*>(squad) + row);
        __m128i valid = _mm_andnot_si128(_mm_cmpgt_epi16(number, lanes::splat(kPlayerCount - 1)),
                                         _mm_cmpgt_epi16(number, lanes::splat(-1)));
        if (row == 2) valid = _mm_and_si128(valid, _mm_setr_epi16(-1, -1, -1, -1, -1, -1, 0, 0));  // past the squad
        const lanes::Places k = lanes::placesOf(_mm_and_si128(number, valid));  // an invalid number reads player 0
        const auto factsOf = [&](int lane) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(facts + k.at[lane])); };
        const __m128i f01 = _mm_unpacklo_epi64(factsOf(0), factsOf(1)), f23 = _mm_unpacklo_epi64(factsOf(2), factsOf(3));
        const __m128i f45 = _mm_unpacklo_epi64(factsOf(4), factsOf(5)), f67 = _mm_unpacklo_epi64(factsOf(6), factsOf(7));
        const lanes::FourFields f = lanes::fieldsOf(f01, f23, f45, f67);
        const __m128i formOf = f.field[0], roleOf = f.field[1], suspension = f.field[2];
        const auto bits = [&](__m128i mask) { return Positions{lanes::bitsOf(_mm_and_si128(mask, valid))} << (8 * row); };
        for (int role = 0; role <= kNoRole; ++role) ofRole[role] |= bits(_mm_cmpeq_epi16(roleOf, lanes::splat(role)));
        unsuspended |= bits(_mm_cmpeq_epi16(suspension, _mm_setzero_si128()));
        notSelected |= bits(valid);
        lanes::store(form + 8 * row, lanes::choose(valid, formOf, lanes::splat(std::numeric_limits<i16>::min())));
    }
    if (listedTwice) findSharedPlayers(team.squad);
}
#else
void Selection::read(const Team& team, const PickFacts* facts, bool listedTwice) {
    std::fill(std::begin(form), std::end(form), std::numeric_limits<i16>::min());
    for (int pos = 0; pos < kSquadSize; ++pos) {
        const Positions bit = Positions{1} << pos;
        if (!validPlayer(team.squad[pos])) continue;
        const PickFacts f = facts[team.squad[pos]];
        ofRole[f.role] |= bit;
        unsuspended |= Positions{f.suspension == 0} << pos;
        notSelected |= bit;
        form[pos] = f.form;
    }
    if (listedTwice) findSharedPlayers(team.squad);
}
#endif

// Every position of a player listed twice knows the others.
void Selection::findSharedPlayers(const i16* squad) {
    std::copy(kEachAlone.begin(), kEachAlone.end(), shared);
    samePlayer = shared;
    for (int pos = 0; pos < kSquadSize; ++pos)
        for (int other = pos + 1; other < kSquadSize; ++other)
            if (validPlayer(squad[pos]) && squad[other] == squad[pos]) {
                shared[pos] |= Positions{1} << other;
                shared[other] |= Positions{1} << pos;
            }
}

int lowerMinForm(int m) { return std::max(m - 1, 0); }

// At least 3 defenders, 3 midfielders and 2 forwards, then random roles up to ten outfield players.
// Once the minimum form is 0 the outcome of a pass no longer depends on it; when no role that
// could still count has an eligible player, the squad is short and the eleven stays incomplete.
void Selection::pickStarters() {
    constexpr int kMinimum[4] = {0, 3, 3, 2};  // by role: defenders, midfielders, forwards
    int picked[4] = {0, 0, 0, 0};
    int& d = picked[Defender];
    int& m = picked[Midfielder];
    int& f = picked[Forward];
    int minForm = 99;
    for (;;) {
        const int r = 1 + rng.below<3>();
        // Only the drawn role's minimum can take a player; the others' tests are false.
        if (picked[r] < kMinimum[r] && pickPlayer(Starting, r, minForm)) ++picked[r];
        if (d > 2 && m > 2 && f > 1 && pickPlayer(Starting, r, minForm)) ++picked[r];
        if (d + m + f >= kStarterOutfield) return;
        if (minForm == 0) {
            const bool minimaMet = d > 2 && m > 2 && f > 1;
            const bool canGrow = ((d < 3 || minimaMet) && anyEligible(Defender)) ||
                                 ((m < 3 || minimaMet) && anyEligible(Midfielder)) ||
                                 ((f < 2 || minimaMet) && anyEligible(Forward));
            if (!canGrow) return;
        }
        minForm = lowerMinForm(minForm);
    }
}

// Suspension is not checked for the substitute keeper. The keepers who could sit on the bench do
// not change while the loop runs, so each step tests the drawn position's form alone.
void Selection::pickSubstituteKeeper() {
    const Positions keepers = ofRole[Goalkeeper] & notSelected;
    int minForm = 99;
    for (;;) {
        const int pos = rng.below<kSquadSize>();
        if ((keepers >> pos & 1) && form[pos] > minForm) {
            give(pos, Substitute);
            return;
        }
        if (minForm == 0 && !substituteKeepers(0)) return;
        minForm = lowerMinForm(minForm);
    }
}

void Selection::pickBench() {
    int count = 0;
    int minForm = 99;
    for (;;) {
        if (pickPlayer(Substitute, 1 + rng.below<3>(), minForm)) ++count;
        if (count >= kBenchOutfield) return;
        if (minForm == 0 && !anyEligibleOutfield()) return;
        minForm = lowerMinForm(minForm);
    }
}

// One team's picks: the positions of the eleven and of the bench, and where the generator ends.
struct Picks {
    Positions starting, bench;
    std::uint32_t end;

    // A position is given once, so it is in one of the two sets at most.
    i16 status(int pos) const { return static_cast<i16>(Starting * (starting >> pos & 1) + Substitute * (bench >> pos & 1)); }
};

Picks pickLineUp(const Team& t, int team, const PickFacts* facts, bool listedTwice) {
    Selection sel(team);
    sel.read(t, facts, listedTwice);
    if (sel.notSelected & 1) sel.give(0, Starting);
    sel.pickStarters();
    sel.pickSubstituteKeeper();
    sel.pickBench();
    return {sel.starting, sel.bench, sel.rng.state()};
}

// The serial end of a line-up: the squad copied to orderList, and the generator where the
// draws left it, then reseeded from the clock.
void closeLineUp(World& world, Rng& rng, int team, std::uint32_t end) {
    std::copy(world.teams[team].squad, world.teams[team].squad + kSquadSize, world.orderList);
    rng.seed(end);
    rng.reseedFromClock();
}

}  // namespace

void chooseAllLineUps(World& world, Rng& rng, PickFacts* facts, WorkerPool* pool) {
    int teams[kTeamTableSize];
    int count = 0;
    for (int t = 1; t < std::min(world.teamCount, kTeamTableSize); ++t)
        if (world.teams[t].status == 2) teams[count++] = t;
    // A damaged squad may list a player twice; one pass over the squads in order marks each
    // player with the last team that listed him.
    bool listedTwice[kTeamTableSize] = {};
    i16 lastTeam[kPlayerCount] = {};
    for (int k = 0; k < count; ++k) {
        const auto team = static_cast<i16>(teams[k]);
        bool twice = false;  // written once after the loop, which then keeps it in a register
        for (const i16 p : world.teams[team].squad) {
            if (!validPlayer(p)) continue;
            twice |= lastTeam[p] == team;
            lastTeam[p] = team;
        }
        listedTwice[k] = twice;
    }
    Picks picks[kTeamTableSize];
    const auto search = [&](int k) {
        const Team& t = world.teams[teams[k]];
        picks[k] = pickLineUp(t, teams[k], facts, listedTwice[k]);
    };
    if (pool) {
        // A few teams a piece, so that taking a piece costs little beside the searches.
        constexpr int kTeamsPerPiece = 4;
        pool->run((count + kTeamsPerPiece - 1) / kTeamsPerPiece, [&](int piece) {
            for (int k = piece * kTeamsPerPiece; k < std::min(count, (piece + 1) * kTeamsPerPiece); ++k) search(k);
        });
    } else {
        for (int k = 0; k < count; ++k) search(k);
    }
    for (int k = 0; k < count; ++k) {
        const Team& t = world.teams[teams[k]];
        for (int pos = 0; pos < kSquadSize; ++pos)
            if (validPlayer(t.squad[pos])) facts[t.squad[pos]].status = picks[k].status(pos);
        closeLineUp(world, rng, teams[k], picks[k].end);
    }
}

void chooseLineUp(World& world, Rng& rng, int team) {
    if (team <= 0 || team >= kTeamTableSize) return;
    const Team& t = world.teams[team];
    const auto made = std::make_unique_for_overwrite<PickFacts[]>(kPlayerCount);  // the squad's entries only
    PickFacts* facts = made.get();
    for (const i16 p : t.squad)
        if (validPlayer(p)) facts[p] = pickFacts(world.players[p]);
    const Picks picks = pickLineUp(t, team, facts, true);
    for (int pos = 0; pos < kSquadSize; ++pos)
        if (validPlayer(t.squad[pos])) world.players[t.squad[pos]].squadStatus = picks.status(pos);
    closeLineUp(world, rng, team, picks.end);
}

}  // namespace sh
