/*
 * Checks the rules for talking to the coach and for changing the keeper's attitude, on bare career
 * records without a world. The function that only reports a refusal is compared with the one that
 * acts, since both must give the same answer. A refused action has to leave the record as it was.
 * The texts are checked for how opinions are grouped and for values outside the range.
 */
#include <gtest/gtest.h>

#include "career/contract.h"

namespace sh {
namespace {

// The bases fit (100 - charisma) / 7 in whole numbers: 94 / 7 gives 13 at charisma 6, and 6 / 7
// gives 0 at 94. Each row adds 2, so the dearest talk at charisma 0 costs 14 + 8 = 22.
TEST(ContractRules, TalkCostsFallWithCharismaAndNeverBelowNothing) {
    const struct {
        int charisma;
        int base;
    } cases[] = {{0, 14}, {6, 13}, {7, 13}, {50, 7}, {93, 1}, {94, 0}, {100, 0}, {105, 0}};
    for (const auto& c : cases) {
        for (int row = 0; row < kTalkRows; ++row)
            EXPECT_EQ(talkCost(c.charisma, row), c.base + 2 * row) << "charisma " << c.charisma << " row " << row;
    }
    for (int row = 0; row < kTalkRows; ++row) EXPECT_EQ(talkGain(row), row + 1);
    EXPECT_STREQ(talkName(0), "Small");
    EXPECT_STREQ(talkName(4), "Exceptional");
}

struct TalkCase {
    const char* name;
    int charisma, prestige, opinion, row;
    PopupId refusal;
    int prestigeAfter, opinionAfter;
};

TEST(ContractRules, TalksSpendPointsRaiseTheOpinionToTenOrAreRefused) {
    // First row: 30 - 22 leaves 8 points, and a gain of 5 lifts the opinion from 4 to 9. From 9 on
    // a talk is wasted, and that answer comes before the one about missing points. Debt is refused
    // even where the talk is free.
    const TalkCase cases[] = {
        {"exceptional at charisma 0", 0, 30, 4, 4, PopupId::None, 8, 9},
        {"then a wasted talk", 0, 8, 9, 0, PopupId::CoachAlreadyConvinced, 8, 9},
        {"eight plus five ends at ten", 50, 100, 8, 4, PopupId::None, 85, 10},
        {"small talk free at charisma 100", 100, 0, 8, 0, PopupId::None, 0, 9},
        {"exactly the cost", 50, 7, 3, 0, PopupId::None, 0, 4},
        {"one point short", 50, 6, 3, 0, PopupId::NotEnoughPrestige, 6, 3},
        {"negative prestige", 100, -1, 3, 0, PopupId::NotEnoughPrestige, -1, 3},
        {"ten is wasted even when unaffordable", 0, 0, 10, 4, PopupId::CoachAlreadyConvinced, 0, 10},
    };
    for (const TalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Career k{};
        k.charisma = static_cast<i16>(c.charisma);
        k.prestigePoints = static_cast<i16>(c.prestige);
        k.coachOpinion = static_cast<i16>(c.opinion);
        // Asked before the talk, because the talk changes the points and the opinion that the
        // answer depends on.
        EXPECT_EQ(talkRefusal(k, c.row), c.refusal);
        EXPECT_EQ(talkToCoach(k, c.row), c.refusal);
        EXPECT_EQ(k.prestigePoints, c.prestigeAfter);
        EXPECT_EQ(k.coachOpinion, c.opinionAfter);
    }
}

TEST(ContractRules, AttitudeChangesOnceEveryFourMatchDays) {
    Career k{};
    k.attitude = 2;
    EXPECT_EQ(chooseAttitude(k, 4), PopupId::None);
    EXPECT_EQ(k.attitude, 4);
    EXPECT_EQ(k.attitudeWait, kAttitudeWeeks);
    // The wait is written by hand in place of match days passing; 1 is the last value that still
    // blocks a change.
    for (int wait : {4, 1}) {
        k.attitudeWait = static_cast<i16>(wait);
        EXPECT_EQ(attitudeRefusal(k), PopupId::AttitudeWait);
        EXPECT_EQ(chooseAttitude(k, 0), PopupId::AttitudeWait);
        EXPECT_EQ(k.attitude, 4) << "nothing changes while the wait lasts";
        EXPECT_EQ(k.attitudeWait, wait);
    }
    k.attitudeWait = 0;
    EXPECT_EQ(chooseAttitude(k, 0), PopupId::None);
    EXPECT_EQ(k.attitude, 0);
    EXPECT_STREQ(attitudeText(0), "I love playing in this team");
    EXPECT_STREQ(attitudeText(4), "I want to move as soon as possible!");
}

TEST(ContractRules, OpinionTextsGoInPairs) {
    // Odd opinions open the pairs: (opinion - 1) / 2 sends 1 and 2 to entry 0, 9 and 10 to entry
    // 4.
    const char* const byPair[] = {coachOpinionText(1), coachOpinionText(3), coachOpinionText(5), coachOpinionText(7),
                                  coachOpinionText(9)};
    for (int opinion = 1; opinion <= 10; ++opinion)
        EXPECT_STREQ(coachOpinionText(opinion), byPair[(opinion - 1) / 2]) << opinion;
    // Without this, one text for all opinions would pass the loop above.
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) EXPECT_STRNE(byPair[a], byPair[b]);
    EXPECT_STREQ(coachOpinionText(0), byPair[0]) << "a damaged opinion reads as the lowest";
    EXPECT_STREQ(coachOpinionText(12), byPair[4]);
    EXPECT_TRUE(std::string(byPair[3]).starts_with("The coach likes you"));
}

}  // namespace
}  // namespace sh
