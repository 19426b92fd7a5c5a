// The keeper-creation rules at their edges: when a held button steps, how far a skill goes, which
// pointer positions are start list rows and which rows have a club.

#include <gtest/gtest.h>

#include "career/keeper_creation.h"
#include "support/test_world.h"

namespace sh {
namespace {

TEST(RepeatStep, StepsOnlyWhenMoreThanTheDelayHasPassed) {
    const struct {
        i16 delay;
        std::uint32_t stamp, now;
        bool due;
        i16 delayAfter;
    } cases[] = {
        {300, 1000, 1300, false, 300},  // exactly the delay is not more than it
        {300, 1000, 1301, true, 275},     {125, 0, 126, true, 100},
        {100, 0, 101, true, 100},          // never faster than 100 ms
        {300, 4294967000u, 5, true, 275},  // the clock wrapped: the unsigned difference counts
    };
    for (const auto& c : cases) {
        i16 delay = c.delay;
        std::uint32_t stamp = c.stamp;
        EXPECT_EQ(repeatStepDue(delay, stamp, c.now), c.due) << c.stamp << " -> " << c.now;
        EXPECT_EQ(delay, c.delayAfter);
        EXPECT_EQ(stamp, c.due ? c.now : c.stamp);
    }
}

TEST(SkillButtons, MoveFivePointsWithinTheirLimits) {
    const struct {
        bool raise;
        i16 skill, pool;
        bool moved;
        i16 skillAfter, poolAfter;
    } cases[] = {
        {true, 0, 30, true, 5, 29},    {true, 100, 3, true, 105, 2},  // 100 may still take a step
        {true, 105, 3, false, 105, 3}, {true, 40, 0, false, 40, 0},
        {false, 5, 0, true, 0, 1},     {false, 0, 10, false, 0, 10},  // nothing to give back
    };
    for (const auto& c : cases) {
        Career career{};
        career.jumping = c.skill;
        KeeperCreation page;
        page.skillPool = c.pool;
        const bool moved = c.raise ? raiseSkill(career, page, 2) : lowerSkill(career, page, 2);
        EXPECT_EQ(moved, c.moved) << (c.raise ? "raise " : "lower ") << c.skill;
        EXPECT_EQ(career.jumping, c.skillAfter);
        EXPECT_EQ(page.skillPool, c.poolAfter);
        EXPECT_EQ(career.handling + career.reflexes + career.charisma, 0) << "only the skill of the button";
    }
}

TEST(StartList, RowsUnderThePointer) {
    const struct {
        int x, y, row;
    } cases[] = {
        {414, 187, 0},  {607, 187, 0},  {500, 191, 0},                   // above the first row's middle still counts
        {500, 216, 0},  {500, 217, 1},  {500, 316, 4},  {500, 317, -1},  // would be a sixth row
        {413, 200, -1}, {608, 200, -1}, {500, 186, -1}, {500, 321, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(startListRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

// A row has a club only after a nationality is chosen and only within that nation's clubs: a
// nation with four top-division clubs offers four rows, whatever the order list holds beyond them.
TEST(StartList, RowsHaveClubsOnlyForTheChosenNationsClubs) {
    Rng rng = test::fixedClockRng(41);
    auto w = test::makeLoadedWorld();
    CareerSession session;
    startNewCareer(*w, rng, session);
    KeeperCreation page;
    EXPECT_EQ(startListTeam(*w, page, 0), 0) << "no nationality yet";

    pickNationality(*w, page, 0);
    ASSERT_EQ(page.startListRows, 5);
    for (int row = 0; row < page.startListRows; ++row)
        EXPECT_EQ(startListTeam(*w, page, row), w->orderList[row]) << row;
    EXPECT_EQ(startListTeam(*w, page, page.startListRows), 0);
    EXPECT_EQ(startListTeam(*w, page, -1), 0);

    constexpr int kNetherland = 5, kClubs = 4;
    for (int t = 1, kept = 0; t < w->teamCount; ++t) {
        Team& club = w->teams[t];
        if (club.nation == kNetherland + 1 && club.division == TopDivision && ++kept > kClubs)
            club.division = SecondDivision;
    }
    pickNationality(*w, page, kNetherland);
    ASSERT_EQ(page.startListRows, kClubs);
    w->orderList[kClubs] = w->orderList[0];  // what a longer list left there
    EXPECT_EQ(w->teams[startListTeam(*w, page, kClubs - 1)].nation, kNetherland + 1);
    EXPECT_EQ(startListTeam(*w, page, kClubs), 0);
}

}  // namespace
}  // namespace sh
