// The match day's two passes against the rules written out plainly, one draw at a time, on
// damaged worlds: every status, form, caution, suspension, role, team, appearance and goal count
// a save could hold, on ordinary days, the first and late days, and days of zero or below; the
// week's pass both a player at a time and eight side by side.

#include "season/player_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "season/match_result.h"
#include "world/int16.h"

namespace sh {

namespace {

void plainWeek(World& world, Rng& rng, PickFacts* facts) {
    for (int i = 0; i < kPlayerCount; ++i) {
        Player& p = world.players[i];
        int form = p.form;
        if (p.squadStatus == NotSelected) form = wrap16(form + 5 + rng.below(10));
        form = std::min(form, 100);
        if (p.squadStatus == Starting && rng.below(10) < 2) form = wrap16(form - rng.below(3));
        p.form = static_cast<i16>(std::max(form, 25));
        const bool thirdCaution = p.yellowCards == 3;
        if (p.suspension > 0) add16(p.suspension, -1);
        if (thirdCaution) {
            add16(p.suspension, 1);
            p.yellowCards = 0;
        }
        p.squadStatus = NotSelected;
        facts[i] = pickFacts(p);
    }
}

void plainRatings(World& world, Rng& rng, int difficulty, const PickFacts* facts, i16 (&strengths)[kTeamTableSize]) {
    const int user = world.career.team;
    const int day = world.saved.leagueDay;
    std::fill(std::begin(strengths), std::end(strengths), i16{0});
    std::vector<i16> keepers;
    for (int i = 0; i < kPlayerCount; ++i) {
        Player& p = world.players[i];
        p.squadStatus = facts[i].status;
        const bool keeper = p.role == Goalkeeper;
        const bool starting = p.squadStatus == Starting;
        if (keeper) keepers.push_back(static_cast<i16>(i));
        if (starting && p.team >= 0 && p.team < kTeamTableSize) add16(strengths[p.team], skillTotal(p));
        if (keeper && p.team != user && !starting) add16(p.prestige, -(5 + 3 * difficulty));
        if (starting && !(keeper && p.team == user)) add16(p.appearances, 1);
        const int appearances = p.appearances;
        if (appearances > day) p.appearances = static_cast<i16>(day);
        if (appearances <= 0) continue;
        int r = 4 + rng.below(4);
        if (keeper) r = (p.goals <= appearances ? 7 : 4) + rng.below(3);
        if (!keeper && p.goals > day / 2) r = 6 + rng.below(3);
        if (!keeper && p.goals >= day) r = 7 + rng.below(3);
        p.rating = static_cast<i16>(r);
    }
    world.keepers.count = static_cast<i16>(std::min<int>(static_cast<int>(keepers.size()), kOrderListSize));
    std::copy(keepers.begin(), keepers.begin() + world.keepers.count, world.keepers.players);
    world.keepers.fresh = static_cast<int>(keepers.size()) <= kOrderListSize;
}

// A value from a few that matter most (the bounds the rules test against) or anywhere in 16 bits.
i16 oddValue(Rng& r, std::initializer_list<int> usual) {
    if (r.below(8) == 0) return static_cast<i16>(r.next() * 2 - 32768 + r.below(2));
    const int k = r.below(static_cast<int>(usual.size()));
    return static_cast<i16>(*(usual.begin() + k) + r.below(3) - 1);
}

std::unique_ptr<World> damagedWorld(Rng& r, int keeperShare) {
    auto w = std::make_unique<World>();
    for (Player& p : w->players) {
        p.squadStatus = oddValue(r, {0, 0, 0, 1, 2, 2});
        p.form = oddValue(r, {25, 90, 95, 100, 32760, -32767});
        p.yellowCards = oddValue(r, {0, 3, 3, 4});
        p.suspension = oddValue(r, {0, 0, 1, 2, -1});
        p.role = r.below(keeperShare) == 0 ? i16{Goalkeeper} : oddValue(r, {1, 2, 3, 7, -2});
        p.team = oddValue(r, {-1, 3, 17, 174, 175});
        p.appearances = oddValue(r, {0, 0, 1, 12, 33, 32767});
        p.goals = oddValue(r, {0, 1, 6, 20, -3});
        p.prestige = oddValue(r, {0, 500, -32768, 32767});
        p.rating = oddValue(r, {0, 5});
        p.shooting = oddValue(r, {40, 32767});
        p.keeperSkill = oddValue(r, {60, -32768});
    }
    w->career.team = static_cast<i16>(r.below(2) ? 17 : 3);
    w->saved.leagueDay = oddValue(r, {1, 2, 17, 34, 0, -5});
    return w;
}

void expectSameWorlds(const World& fast, const World& plain, int round) {
    for (int i = 0; i < kPlayerCount; ++i)
        ASSERT_EQ(std::memcmp(&fast.players[i], &plain.players[i], sizeof(Player)), 0) << "round " << round << ", player " << i;
    ASSERT_EQ(fast.keepers.count, plain.keepers.count) << "round " << round;
    ASSERT_EQ(fast.keepers.fresh, plain.keepers.fresh) << "round " << round;
    for (int k = 0; k < fast.keepers.count; ++k) ASSERT_EQ(fast.keepers.players[k], plain.keepers.players[k]);
}

struct WeekPass {
    const char* name;
    void (*pass)(const World&, Rng&, PickFacts*);
};
const WeekPass kWeekPasses[] = {
    {"one by one", playersWeekOneByOne},
#if defined(__SSE2__)
    {"in lanes", playersWeekInLanes},
#endif
    {"the match day's", playersWeek},
};

}  // namespace

TEST(PlayerPasses, TheWeekAndTheRatingsFollowThePlainRulesOnDamagedWorlds) {
    Rng r(31337);
    for (int round = 0; round < 40; ++round) {
        auto fast = damagedWorld(r, round % 2 ? 14 : 3);  // more keepers than the list holds in some
        // The last two rounds: everyone starting (the most draws a week can take) and nobody
        // drawing at all.
        if (round >= 38)
            for (Player& p : fast->players) p.squadStatus = round == 38 ? i16{Starting} : i16{Substitute};
        auto plain = std::make_unique<World>(*fast);
        const std::uint32_t seed = static_cast<std::uint32_t>(r.next()) * 65536u + static_cast<std::uint32_t>(r.next());
        Rng fastRng(seed), plainRng(seed);

        std::vector<PickFacts> fastFacts(kPlayerCount), plainFacts(kPlayerCount);
        plainWeek(*plain, plainRng, plainFacts.data());
        for (const auto& [name, week] : kWeekPasses) {
            fastRng.seed(seed);
            std::fill(fastFacts.begin(), fastFacts.end(), PickFacts{-1, -1, -1, -1});
            week(*fast, fastRng, fastFacts.data());
            ASSERT_EQ(fastRng.state(), plainRng.state()) << name << ", round " << round;
            for (int i = 0; i < kPlayerCount; ++i)
                ASSERT_EQ(std::memcmp(&fastFacts[i], &plainFacts[i], sizeof(PickFacts)), 0) << name << ", round " << round << ", player " << i;
        }
        for (int i = 0; i < kPlayerCount; ++i)  // the line-ups' statuses, odd ones too, for the ratings pass
            fastFacts[i].status = plainFacts[i].status = oddValue(r, {0, 1, 2, 2});

        const int difficulty = round % 3;
        i16 fastStrengths[kTeamTableSize], plainStrengths[kTeamTableSize];
        ratingsPass(*fast, fastRng, difficulty, fastFacts.data(), fastStrengths);
        plainRatings(*plain, plainRng, difficulty, plainFacts.data(), plainStrengths);
        expectSameWorlds(*fast, *plain, round);
        ASSERT_EQ(fastRng.state(), plainRng.state()) << "round " << round;
        for (int t = 0; t < kTeamTableSize; ++t) ASSERT_EQ(fastStrengths[t], plainStrengths[t]) << "round " << round;
    }
}

#if defined(__SSE2__)
// The rating pass's first step, eight players side by side against one at a time: the records
// written and the players listed, on damaged worlds with odd facts, over pieces of every size the
// pass uses and days of zero and below.
TEST(PlayerPasses, SettlingTheWeekInLanesWritesAndListsAsOneAtATime) {
    Rng r(4711);
    for (int round = 0; round < 12; ++round) {
        auto lanes = damagedWorld(r, 3);
        auto one = std::make_unique<World>(*lanes);
        std::vector<PickFacts> facts(kPlayerCount);
        for (PickFacts& f : facts)
            f = {oddValue(r, {25, 100, 32767}), oddValue(r, {0, 1, 2, 3, 4}), oddValue(r, {0, 0, 1, -1}), oddValue(r, {0, 1, 2, 2})};
        const int day = lanes->saved.leagueDay;
        const int piece = round % 3 == 0 ? 8 : 256;
        std::vector<std::uint16_t> lanesBusy(piece + 8), oneBusy(piece + 8);
        for (int from = 0; from < kPlayerCount; from += piece) {
            const int to = std::min(from + piece, kPlayerCount);
            const int n = settleWeekInLanes(*lanes, facts.data(), from, to, day, lanesBusy.data());
            ASSERT_EQ(n, settleWeekOneByOne(*one, facts.data(), from, to, day, oneBusy.data())) << "round " << round << ", from " << from;
            for (int k = 0; k < n; ++k) ASSERT_EQ(lanesBusy[k], oneBusy[k]) << "round " << round << ", from " << from;
        }
        expectSameWorlds(*lanes, *one, round);
    }
}
#endif

}  // namespace sh
