// The match day's passes with eight players side by side. One player at a time, each waits for
// the one before to know where his draws start; here the week's pass goes in three steps instead:
// where every player's draws start if no starter's form wore, then the starters alone in order (a
// wear takes one more draw and moves everyone after him on), then every form from a table of the
// draws that fall to it. The rating pass's first step, which writes the week and lists who has
// more to do, is here too.

#include "season/player_passes.h"

#if defined(__SSE2__)

#include <cstddef>
#include <cstdint>

#include "season/player_lanes.h"
#include "season/week_rules.h"
#include "world/rng.h"

namespace sh {

namespace {

using namespace lanes;
using namespace week;

static_assert(kPlayerCount % kWidth == 0);

constexpr std::size_t kWindow = offsetof(Player, role);
constexpr int kRole = fieldIn(kWindow, offsetof(Player, role));
constexpr int kStatus = fieldIn(kWindow, offsetof(Player, squadStatus));
constexpr int kForm = fieldIn(kWindow, offsetof(Player, form));
constexpr int kCautions = fieldIn(kWindow, offsetof(Player, yellowCards));
constexpr int kSuspension = fieldIn(kWindow, offsetof(Player, suspension));
static_assert(kSuspension < kWidth, "the fields the week reads lie in one window");

// A player takes at most two draws; the table is filled eight entries at a time.
constexpr int kTableSize = 2 * kPlayerCount + 2 * kWidth;

struct Week {
    alignas(16) i16 form[kPlayerCount];
    alignas(16) i16 role[kPlayerCount];
    alignas(16) i16 suspension[kPlayerCount];
    alignas(16) i16 rests[kPlayerCount];    // all bits set for a rester
    alignas(16) i16 drawAt[kPlayerCount];   // where his draws start if no starter's form wore
    alignas(16) i16 worn[kPlayerCount];     // 1 for a starter whose form wears
    std::uint16_t starters[kPlayerCount + kWidth];
    int starterCount = 0;
    int draws = 0;  // without the wears
    int wears = 0;
    // Draw k's value modulo 10 in the low byte and draw k + 1's modulo 3 in the high one: all a
    // player's draws can tell him, in one entry.
    alignas(16) std::uint16_t draw[kTableSize];
};

V knownRole(V role) {
    const V known = _mm_andnot_si128(_mm_cmpgt_epi16(role, splat(Forward)), _mm_cmpgt_epi16(role, splat(Goalkeeper - 1)));
    return choose(known, role, splat(kNoRole));
}

// A suspension runs down by one, and a third caution adds a match.
V suspensionAfter(V suspension, V cautions) {
    const V runsDown = _mm_cmpgt_epi16(suspension, _mm_setzero_si128());
    return _mm_sub_epi16(_mm_add_epi16(suspension, runsDown), _mm_cmpeq_epi16(cautions, splat(kThirdCaution)));
}

void readPlayers(const World& world, Week& w) {
    for (int b = 0; b < kPlayerCount; b += kWidth) {
        const Window p(&world.players[b], kWindow);
        const V rests = _mm_cmpeq_epi16(p.field[kStatus], splat(NotSelected));
        const V starts = _mm_cmpeq_epi16(p.field[kStatus], splat(Starting));
        const V takes = ones(_mm_or_si128(rests, starts));
        const V takenBy = prefixSum(takes);
        store(w.drawAt + b, _mm_add_epi16(splat(w.draws), _mm_sub_epi16(takenBy, takes)));
        w.draws += lastLane(takenBy);
        w.starterCount += listLanes(bitsOf(starts), b, w.starters + w.starterCount);
        store(w.form + b, p.field[kForm]);
        store(w.role + b, knownRole(p.field[kRole]));
        store(w.suspension + b, suspensionAfter(p.field[kSuspension], p.field[kCautions]));
        store(w.rests + b, rests);
        store(w.worn + b, _mm_setzero_si128());
    }
}

// The generator's update for 32-bit lanes: SSE2 multiplies two of them at a time.
V times(V a, V b) {
    const V even = _mm_mul_epu32(a, b);
    const V odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)), _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// Eight draws' values 0..32767 from the states after them, four in each register.
V valuesOf(V low, V high) {
    const V mask = _mm_set1_epi32(32767);
    return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(low, 16), mask), _mm_and_si128(_mm_srli_epi32(high, 16), mask));
}

// v modulo 10 and modulo 3 for 16-bit v, the quotients by multiplication (exact below 65 536).
V mod10(V v) { return _mm_sub_epi16(v, _mm_mullo_epi16(_mm_srli_epi16(_mm_mulhi_epu16(v, splat(52429)), 3), splat(10))); }
V mod3(V v) { return _mm_sub_epi16(v, _mm_mullo_epi16(_mm_srli_epi16(_mm_mulhi_epu16(v, splat(43691)), 1), splat(3))); }

// The table's first `entries` entries (rounded up to eight), eight draws a step: the states eight
// draws on from eight in a row are one affine function of theirs.
void tableDraws(Week& w, std::uint32_t from, int entries) {
    alignas(16) std::uint32_t first[kWidth];
    for (int k = 0; k < kWidth; ++k) first[k] = from = Rng::next(from);
    V low = _mm_load_si128(reinterpret_cast<const V*>(first));
    V high = _mm_load_si128(reinterpret_cast<const V*>(first + 4));
    constexpr RngJump eight = Rng::jump(kWidth);
    const V a = _mm_set1_epi32(static_cast<int>(eight.a)), c = _mm_set1_epi32(static_cast<int>(eight.c));
    const auto step = [&] {
        low = _mm_add_epi32(times(low, a), c);
        high = _mm_add_epi32(times(high, a), c);
    };
    V values = valuesOf(low, high);
    for (int k = 0; k < entries; k += kWidth) {
        step();
        const V next = valuesOf(low, high);
        // Each entry also holds the next draw's value modulo 3: these eight's moved down one lane
        // and the next eight's first.
        const V thirds = _mm_or_si128(_mm_srli_si128(mod3(values), 2), _mm_slli_si128(mod3(next), 14));
        _mm_store_si128(reinterpret_cast<V*>(w.draw + k), _mm_or_si128(mod10(values), _mm_slli_epi16(thirds, 8)));
        values = next;
    }
}

// The one chain the pass keeps: each starter's first draw, which depends on every wear before.
void findWears(Week& w) {
    int wears = 0;
    for (int j = 0; j < w.starterCount; ++j) {
        const int i = w.starters[j];
        const int worn = (w.draw[w.drawAt[i] + wears] & 0xFF) < kWearBelow;
        w.worn[i] = static_cast<i16>(worn);
        wears += worn;
    }
    w.wears = wears;
}

// Lane k: table[at[k]].
V gather(const std::uint16_t* table, V at) {
    const Places k = placesOf(at);
    V g = _mm_cvtsi32_si128(table[k.at[0]]);
    g = _mm_insert_epi16(g, table[k.at[1]], 1);
    g = _mm_insert_epi16(g, table[k.at[2]], 2);
    g = _mm_insert_epi16(g, table[k.at[3]], 3);
    g = _mm_insert_epi16(g, table[k.at[4]], 4);
    g = _mm_insert_epi16(g, table[k.at[5]], 5);
    g = _mm_insert_epi16(g, table[k.at[6]], 6);
    return _mm_insert_epi16(g, table[k.at[7]], 7);
}

void writeForms(const Week& w, PickFacts* facts) {
    V wearsBefore = _mm_setzero_si128();
    for (int b = 0; b < kPlayerCount; b += kWidth) {
        const V worn = load(w.worn + b);
        const V wornBy = prefixSum(worn);
        const V at = _mm_add_epi16(load(w.drawAt + b), _mm_add_epi16(wearsBefore, _mm_sub_epi16(wornBy, worn)));
        wearsBefore = _mm_add_epi16(wearsBefore, splatLast(wornBy));
        const V draws = gather(w.draw, at);
        const V recovery = _mm_add_epi16(_mm_and_si128(draws, splat(0xFF)), splat(kRestRecovery));
        const V wear = _mm_srli_epi16(draws, 8);
        V form = _mm_add_epi16(load(w.form + b), _mm_and_si128(load(w.rests + b), recovery));
        form = _mm_min_epi16(form, splat(kFormCeiling));
        form = _mm_sub_epi16(form, _mm_and_si128(_mm_sub_epi16(_mm_setzero_si128(), worn), wear));
        form = _mm_max_epi16(form, splat(kFormFloor));
        storeFacts(facts + b, form, load(w.role + b), load(w.suspension + b), splat(NotSelected));
    }
}

// The settling reads the role and the cautions from the week's window and the appearances from
// the one after it.
constexpr std::size_t kPlayedWindow = offsetof(Player, yellowCards);
constexpr int kAppearances = fieldIn(kPlayedWindow, offsetof(Player, appearances));
static_assert(kPlayedWindow + 2 * kWidth <= sizeof(Player), "the window ends inside the record");

}  // namespace

int settleWeekInLanes(World& world, const PickFacts* facts, int from, int to, int day, std::uint16_t* busy) {
    static_assert(offsetof(Player, form) == offsetof(Player, squadStatus) + 2 &&
                  offsetof(Player, yellowCards) == offsetof(Player, squadStatus) + 4 &&
                  offsetof(Player, suspension) == offsetof(Player, squadStatus) + 6);
    const V dayKnown = _mm_cmpgt_epi16(splat(day), splat(-1));
    int count = 0;
    for (int b = from; b < to; b += kWidth) {
        const Window p(&world.players[b], kWindow);
        const Window played(&world.players[b], kPlayedWindow);
        // Eight facts, one register per field (their roles unread: the record's is tested).
        const V* f = reinterpret_cast<const V*>(facts + b);
        const FourFields fact = fieldsOf(_mm_loadu_si128(f), _mm_loadu_si128(f + 1), _mm_loadu_si128(f + 2), _mm_loadu_si128(f + 3));
        const V form = fact.field[0], suspension = fact.field[2], status = fact.field[3];
        const V cautions = p.field[kCautions];
        const V kept = _mm_andnot_si128(_mm_cmpeq_epi16(cautions, splat(kThirdCaution)), cautions);
        // Status, form, cautions and suspension lie side by side: one 8-byte store a record.
        const EightRecords week = recordsOf(status, form, kept, suspension);
        for (int k = 0; k < 4; ++k) {
            _mm_storel_epi64(reinterpret_cast<V*>(&world.players[b + 2 * k].squadStatus), week.pair[k]);
            _mm_storel_epi64(reinterpret_cast<V*>(&world.players[b + 2 * k + 1].squadStatus), _mm_unpackhi_epi64(week.pair[k], week.pair[k]));
        }
        const V outfield = _mm_andnot_si128(_mm_cmpeq_epi16(p.field[kRole], splat(Goalkeeper)), dayKnown);
        const V neverPlayed = _mm_and_si128(_mm_cmpeq_epi16(played.field[kAppearances], _mm_setzero_si128()), outfield);
        const V idle = _mm_andnot_si128(_mm_cmpeq_epi16(status, splat(Starting)), neverPlayed);
        count += listLanes(~bitsOf(idle) & 0xFFu, b, busy + count);
    }
    return count;
}

void playersWeekInLanes(const World& world, Rng& rng, PickFacts* facts) {
    static thread_local Week w;  // 180 KB, too much for a caller's stack
    w.starterCount = 0;
    w.draws = 0;
    readPlayers(world, w);
    // Every starter's form may wear, so the draws reach no further than one more each.
    tableDraws(w, rng.state(), w.draws + w.starterCount + 1);
    findWears(w);
    writeForms(w, facts);
    rng.seed(Rng::jump(w.draws + w.wears).from(rng.state()));
}

}  // namespace sh

#endif
