/*
 * Checks the generated world: squads, shirts, prestige, skills, names, line-ups and calendars, as
 * well as the skill roll by itself. The fixture generates one world from a fixed seed and clock,
 * and its tests read that world without changing it, so their order does not matter. The plain
 * tests make their own generators and worlds. Where a value has a random part, the tests take off
 * the known part and check the range of the rest, or replay the same draws from a second
 * generator.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "season/generation.h"
#include "support/test_world.h"
#include "world/codes.h"

namespace sh {
namespace {

using test::makeLoadedWorld;

// The shirt number each squad slot gets when it is drafted, before the four high numbers.
constexpr i16 kDraftShirt[kSquadSize] = {1, 12, 22, 2, 3, 4, 5, 6, 13, 14, 7, 8, 15, 16, 17, 18, 19, 9, 10, 11, 20, 21};

// The bounds are tried in ascending order, so the first one above the slot decides the role.
Role roleOfSlot(int slot) {
    if (slot < kFirstDefenderSlot) return Goalkeeper;
    if (slot < kFirstMidfielderSlot) return Defender;
    if (slot < kFirstForwardSlot) return Midfielder;
    return Forward;
}

// Generation runs once for the whole suite; a test that wrote to the shared world would change
// what later ones see.
class GeneratedWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The raw static pointer takes over ownership here, and TearDownTestSuite deletes it.
        world_ = makeLoadedWorld().release();
        Rng rng = test::fixedClockRng(12345);
        generateWorld(*world_, rng);
    }
    static void TearDownTestSuite() { delete world_; }
    static World* world_;
};

World* GeneratedWorld::world_ = nullptr;

TEST(SkillRoll, SumsHalfTheBaseAndTwoDrawsInOrderAndCapsAtNinetyNine) {
    for (const int base : {1, 2, 7, 60, 120, 200}) {
        for (std::uint32_t seed : {1u, 99u, 4242u, 31337u}) {
            // Both generators start from the same seed, so raw replays the draws skillRoll makes.
            // The draw of 0..2 must come first, or the two go out of step. Base 7 gives 3 + 0..2 +
            // 0..6, so 3 to 11.
            Rng rng(seed), raw(seed);
            const int small = raw.next() % 3;
            const int big = raw.next() % base;
            int expected = base / 2 + small + big;
            // A sum of 101 or more becomes 99, not 100.
            if (expected > 100) expected = 99;
            EXPECT_EQ(skillRoll(rng, base), expected) << "base " << base << " seed " << seed;
        }
    }
    // Exactly 100 stays 100: base 100 gives 50 + 0..2 + 0..99.
    bool hundred = false;
    // The sum is 100 for 0 + 50, 1 + 49 or 2 + 48, which is 3 of 300 combinations, so 3000 seeds
    // leave ample room to meet one.
    for (std::uint32_t seed = 0; seed < 3000 && !hundred; ++seed) {
        Rng rng(seed);
        const int v = skillRoll(rng, 100);
        EXPECT_LE(v, 100);
        hundred = v == 100;
    }
    EXPECT_TRUE(hundred);
}

// A base of 0 would mean a remainder by zero in the second draw. The accepted 0..2 is what the
// first draw gives alone.
TEST(SkillRoll, BaseBelowOneStillEnds) {
    Rng rng(5);
    const int v = skillRoll(rng, 0);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 2);
}

TEST_F(GeneratedWorld, EveryTeamHasThreeSevenSevenFivePlayersInTheirSlots) {
    const World& w = *world_;
    std::set<int> drafted;
    for (int t = 1; t < kTeamCount; ++t) {
        for (int s = 0; s < kSquadSize; ++s) {
            const int index = w.teams[t].squad[s];
            // These two stop the test at a bad index, before it is used to read the player table.
            ASSERT_GT(index, 0) << "team " << t << " slot " << s;
            ASSERT_LT(index, kPlayerCount);
            EXPECT_EQ(w.players[index].role, roleOfSlot(s)) << "team " << t << " slot " << s;
            EXPECT_EQ(w.players[index].team, t);
            // insert reports false for an index already in the set, which catches a player held by
            // two slots or two teams.
            EXPECT_TRUE(drafted.insert(index).second) << "player " << index << " drafted twice";
        }
    }
    int freeKeepers = 0, inTeams = 0;
    for (int i = 1; i < kPlayerCount; ++i) {
        const Player& p = w.players[i];
        if (p.team == -1) {
            EXPECT_FALSE(drafted.count(i));
            if (p.role == Goalkeeper) ++freeKeepers;
        } else {
            ++inTeams;
        }
    }
    // With 173 teams of three keepers each, 519 are drafted, so these 180 make 699 keepers in all.
    EXPECT_EQ(freeKeepers, 180);
    EXPECT_EQ(inTeams, 173 * kSquadSize);
    // Team 174 and the empty entry 0 get no squad; the user's record stays empty.
    for (const int slot : w.teams[kTeamCount].squad) EXPECT_EQ(slot, 0);
    const Player empty{};
    EXPECT_EQ(std::memcmp(&w.players[0], &empty, sizeof empty), 0);
}

TEST_F(GeneratedWorld, ShirtNumbersFollowTheDraftUnlessOneOfFourHighNumbersHit) {
    const World& w = *world_;
    for (int t = 1; t < kTeamCount; ++t) {
        int high = 0;
        for (int s = 0; s < kSquadSize; ++s) {
            const int shirt = w.players[w.teams[t].squad[s]].shirtNumber;
            // Draft shirts end at 22, so the range alone tells a high number from a drafted one.
            if (shirt >= 23 && shirt <= 38) {
                ++high;
            } else {
                EXPECT_EQ(shirt, kDraftShirt[s]) << "team " << t << " slot " << s;
            }
        }
        EXPECT_GE(high, 1) << "team " << t;
        // Fewer than four may show, so the four numbers need not land on four different players.
        EXPECT_LE(high, 4) << "team " << t;
    }
}

TEST_F(GeneratedWorld, KeeperPrestigeComesFromSkillAndDraftPlace) {
    const World& w = *world_;
    for (int t = 1; t < kTeamCount; ++t) {
        for (int s = 0; s < kKeeperSlots; ++s) {
            const Player& k = w.players[w.teams[t].squad[s]];
            // Takes the known parts off the prestige and leaves a random 0..4. The draft place
            // gives 66 - 3 * shirt: 63 for shirt 1, 30 for shirt 12 and 0 for shirt 22. Each
            // division truncates separately.
            const int extra = k.prestige - k.keeperSkill / 4 - w.teams[t].fame / 5 - (66 - 3 * kDraftShirt[s]);
            EXPECT_GE(extra, 0) << "team " << t << " slot " << s;
            EXPECT_LE(extra, 4) << "team " << t << " slot " << s;
        }
    }
    for (int i = 1; i < kFirstOutfieldPlayer; ++i) {
        const Player& k = w.players[i];
        // Keepers without a team get neither the fame nor the draft part.
        if (k.team != -1) continue;
        EXPECT_GE(k.prestige - k.keeperSkill / 4, 0);
        EXPECT_LE(k.prestige - k.keeperSkill / 4, 4);
    }
}

// Players left without a team keep the country their skills were rolled for.
TEST_F(GeneratedWorld, FreePlayersHaveSkillsOfTheirCountrysFameAndNamesOfItsPool) {
    const World& w = *world_;
    int chinese = 0;
    for (int i = 1; i < kPlayerCount; ++i) {
        const Player& p = w.players[i];
        if (p.team != -1) continue;
        ASSERT_GE(p.country, 1);
        ASSERT_LE(p.country, 63);
        // The country number also indexes the team table here, which is why its range is asserted
        // first.
        const int f = w.teams[p.country].fame;
        for (const int skill : {p.baseSkill1, p.baseSkill2, p.baseSkill3, p.baseSkill4, p.heading}) {
            EXPECT_GE(skill, f / 2);
            // The highest roll is f / 2 + 2 + (f - 1). Fame 60 gives 30 to 91; fame 80 would reach
            // 121, so the limit of 100 applies.
            EXPECT_LE(skill, std::min(f / 2 + f + 1, 100));
        }
        const int own[4] = {p.keeperSkill, p.defenderSkill, p.midfielderSkill, p.shooting};
        // The array follows the numeric order of Role, so the role picks the player's main skill,
        // which must be at least the full fame.
        EXPECT_GE(own[p.role], f) << "player " << i;
        const NamePool pool = namePoolOfCountry(p.country);
        EXPECT_EQ(w.firstNames[p.firstName].nationality, pool);
        if (pool == PoolChinese) {
            // Chinese names have no surname entry, so index 0 is expected instead of a pool match.
            EXPECT_EQ(p.surname, 0);
            ++chinese;
        } else {
            EXPECT_EQ(w.surnames[p.surname].nationality, pool);
        }
        EXPECT_GE(p.form, 90);
        EXPECT_LE(p.form, 98);
    }
    EXPECT_GT(chinese, 0);
}

// A drafted player's country is the team's nation number, or its league country with a new name.
TEST_F(GeneratedWorld, DraftedPlayersTakeTheirTeamsNationOrCountry) {
    const World& w = *world_;
    // The two counts cover 173 * 22 = 3806 players, enough for a tolerance of 0.03 round 0.556.
    int renamed = 0, kept = 0;
    for (int t = 1; t < kTeamCount; ++t) {
        const Team& team = w.teams[t];
        for (const int index : team.squad) {
            const Player& p = w.players[index];
            if (p.country == team.country) {
                ++renamed;
                EXPECT_EQ(w.firstNames[p.firstName].nationality, namePoolOfCountry(team.country));
            } else {
                ++kept;
                EXPECT_EQ(p.country, team.nation);
            }
        }
    }
    // 5 in 9 take the league's country.
    EXPECT_NEAR(static_cast<double>(renamed) / (renamed + kept), 5.0 / 9.0, 0.03);
}

TEST_F(GeneratedWorld, LineUpsAndCalendarsAreReady) {
    const World& w = *world_;
    for (int t = 1; t < kTeamCount; ++t) {
        int starters = 0;
        for (const int index : w.teams[t].squad) starters += w.players[index].squadStatus == Starting;
        EXPECT_EQ(starters, 11) << "team " << t;
        // Slot 0 holds a keeper, so each line-up has one.
        EXPECT_EQ(w.players[w.teams[t].squad[0]].squadStatus, Starting);
    }
    for (int n = 0; n < kNationCount; ++n) {
        const Round& day1 = w.nations[n].rounds[1];
        EXPECT_NE(day1.home[0], 0) << "nation " << n;
        // Nations are indexed from 0, but a team's nation number starts at 1.
        EXPECT_EQ(w.teams[day1.home[0]].nation, n + 1);
    }
}

TEST(Generation, SameSeedAndClockGiveTheSameWorld) {
    auto a = makeLoadedWorld(), b = makeLoadedWorld(), c = makeLoadedWorld();
    Rng ra = test::fixedClockRng(7), rb = test::fixedClockRng(7), rc = test::fixedClockRng(8);
    generateWorld(*a, ra);
    generateWorld(*b, rb);
    generateWorld(*c, rc);
    EXPECT_EQ(std::memcmp(a->players, b->players, sizeof a->players), 0);
    EXPECT_EQ(std::memcmp(a->teams, b->teams, sizeof a->teams), 0);
    EXPECT_EQ(std::memcmp(a->nations, b->nations, sizeof a->nations), 0);
    // A different seed must change the players, or the equal results above would also pass with
    // the seed ignored.
    EXPECT_NE(std::memcmp(a->players, c->players, sizeof a->players), 0);
}

// Broken data folders: a pool without the names of a nationality, a skill base of 0.
TEST(Generation, EndsWithEmptyNamesAndZeroFame) {
    auto w = makeLoadedWorld();
    // Relabelling leaves the English pool without a first name, while the name count stays as it
    // was.
    for (int i = 1; i <= w->firstNameCount; ++i)
        if (w->firstNames[i].nationality == PoolEnglish) w->firstNames[i].nationality = PoolSpanish;
    w->surnameCount = 0;
    w->teams[10].fame = 0;
    Rng rng = test::fixedClockRng(3);
    generateWorld(*w, rng);
    int nameless = 0;
    for (int i = 1; i < kPlayerCount; ++i) {
        EXPECT_EQ(w->players[i].surname, 0);
        // Free players are picked because their country is still the one their name was drawn for;
        // a drafted player's may have become the team's nation.
        if (namePoolOfCountry(w->players[i].country) == PoolEnglish && w->players[i].team == -1) {
            EXPECT_EQ(w->players[i].firstName, 0);
            ++nameless;
        }
    }
    // Makes sure the empty pool was really met.
    EXPECT_GT(nameless, 0);
    // The last slot of a squad is filled with the right role, so the draft ran to its end despite
    // the gaps.
    EXPECT_EQ(w->players[w->teams[1].squad[21]].role, Forward);
}

}  // namespace
}  // namespace sh
