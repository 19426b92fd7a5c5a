/*
 * Checks the training rules directly on a World, with no screen or input: what a training costs,
 * what the slots of a plan add up to and what Done makes of them. The tests share a pattern of
 * setting career values, writing trainings into saved.trainingState, calling a rule function and
 * reading the same World back. planOf works out the points left and the summed changes from the
 * slots, chooseTraining puts a training into a slot if it can be paid for, and applyTrainingPlan
 * moves the result into the career and empties the slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "career/training.h"

namespace sh {
namespace {

class TrainingRules : public ::testing::Test {
protected:
    // 100 points pay for any full plan, as five Friendly Matches cost 75, and skills at 50 leave
    // room to rise and to fall.
    void SetUp() override {
        Career& c = w().career;
        c.handling = c.reflexes = c.jumping = c.charisma = 50;
        c.condition = 60;
        c.trainingPoints = 100;
    }
    World& w() { return *world_; }
    // Writes the slots directly, past the cost check of chooseTraining, so a test can set up any
    // plan. The reset comes first so that slots beyond a short list are empty. The list's length
    // is not checked against the slots.
    void plan(const std::vector<TrainingKind>& kinds) {
        resetTrainingPlan(w());
        for (std::size_t s = 0; s < kinds.size(); ++s) w().saved.trainingState[s] = kinds[s];
    }
    // Each test gets a fixture, and so a World, of its own. Rounds of a loop inside one test share
    // it and must set again whatever the last round changed.
    std::unique_ptr<World> world_ = std::make_unique<World>();
};

TEST_F(TrainingRules, ListRowsOfferRestFirstWithTheCostsOfTheirTrainings) {
    const struct {
        int row;
        TrainingKind kind;
        const char* name;
        int cost;
    } rows[] = {{0, Rest, "Rest", 0},          {1, ShootPractice, "Shoot Practice", 7},
                {2, Running, "Running", 7},    {3, Weights, "Weights", 7},
                {4, TeamTalk, "Team Talk", 5}, {5, FriendlyMatch, "Friendly Match", 15}};
    for (const auto& r : rows) {
        EXPECT_EQ(trainingOfRow(r.row), r.kind) << r.row;
        EXPECT_STREQ(trainingRowName(r.row), r.name);
        EXPECT_EQ(trainingCost(trainingOfRow(r.row)), r.cost) << r.name;
    }
    EXPECT_EQ(trainingCost(NoTraining), 0);
    // Slots are plain numbers, so one can hold a code that is no TrainingKind; both sides of the
    // table are tried.
    EXPECT_EQ(trainingCost(-1), 0) << "a code outside the table costs nothing";
    EXPECT_EQ(trainingCost(kTrainingKindCount), 0);
}

// Changes add up per slot and are cut only once, at Done; every value stays within 0..100.
TEST_F(TrainingRules, DoneAppliesTheSummedChangesCutTowardZero) {
    // The last six numbers are the values expected after Done, not the changes, except
    // pointsSpent.
    struct Case {
        const char* name;
        std::vector<TrainingKind> plan;
        int start;      // every skill
        int condition;  // before
        int handling, reflexes, jumping, charisma, conditionAfter, pointsSpent;
    };
    // Five Shoot Practices give reflexes 5 x 1.25 = 6.25, cut to 6, so 56; cutting in each slot
    // would give only 55. Three Rests take 3 from the skills other than charisma and add 3 x 15 to
    // condition: 40 becomes 85.
    const Case cases[] = {
        {"one shoot practice", {ShootPractice}, 50, 60, 50, 51, 50, 50, 60, 7},
        {"four shoot practices", std::vector<TrainingKind>(4, ShootPractice), 50, 60, 50, 55, 50, 50, 60, 28},
        {"five shoot practices", std::vector<TrainingKind>(5, ShootPractice), 50, 60, 50, 56, 50, 50, 60, 35},
        {"three rests", std::vector<TrainingKind>(3, Rest), 50, 40, 47, 47, 47, 50, 85, 0},
        {"five rests, condition capped", std::vector<TrainingKind>(5, Rest), 50, 60, 45, 45, 45, 50, 100, 0},
        {"a skill at 100 stays 100", std::vector<TrainingKind>(5, Weights), 100, 60, 100, 100, 100, 100, 60, 35},
        {"a skill at 0 stays 0", std::vector<TrainingKind>(5, Rest), 0, 60, 0, 0, 0, 0, 100, 0},
        {"two friendly matches", {FriendlyMatch, FriendlyMatch}, 50, 60, 52, 52, 52, 51, 60, 30},
        {"one friendly match: half a point is none", {FriendlyMatch}, 50, 60, 51, 51, 51, 50, 60, 15},
        // 1.25 - 2 = -0.75: the Mod. column shows 0, and 0 is what Done takes off.
        {"shoot practice and two rests", {ShootPractice, Rest, Rest}, 50, 60, 48, 50, 48, 50, 90, 7},
        {"every kind", {ShootPractice, Running, Weights, TeamTalk, FriendlyMatch}, 50, 60, 52, 52, 52, 51, 60, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done changes the skills, the condition and the points, so all are set afresh for each
        // case.
        Career& k = w().career;
        k.handling = k.reflexes = k.jumping = k.charisma = static_cast<i16>(c.start);
        k.condition = static_cast<i16>(c.condition);
        k.trainingPoints = 100;
        plan(c.plan);
        applyTrainingPlan(w());
        EXPECT_EQ(k.handling, c.handling);
        EXPECT_EQ(k.reflexes, c.reflexes);
        EXPECT_EQ(k.jumping, c.jumping);
        EXPECT_EQ(k.charisma, c.charisma);
        EXPECT_EQ(k.condition, c.conditionAfter);
        EXPECT_EQ(k.trainingPoints, 100 - c.pointsSpent);
        for (int s = 0; s < kTrainingSlots; ++s) EXPECT_EQ(w().saved.trainingState[s], NoTraining);
    }
}

// A created keeper may have charisma 105: Done never lowers it unless the plan does.
TEST_F(TrainingRules, DoneKeepsAValueAboveOneHundredUnlessThePlanLowersIt) {
    Career& k = w().career;
    // Two Team Talks would add 2.5 charisma, yet 105 is neither raised nor pulled down to 100. A
    // Rest does not touch charisma. The points are not refilled between rounds, as these plans
    // cost only 0, 10 and 0.
    const struct {
        std::vector<TrainingKind> plan;
        int charisma;
    } cases[] = {{{}, 105}, {{TeamTalk, TeamTalk}, 105}, {{Rest}, 105}};
    for (const auto& c : cases) {
        k.charisma = 105;
        plan(c.plan);
        applyTrainingPlan(w());
        EXPECT_EQ(k.charisma, c.charisma) << c.plan.size() << " slots";
    }
    k.handling = 101;
    plan({Rest});
    applyTrainingPlan(w());
    EXPECT_EQ(k.handling, 100) << "a lowering plan lowers it";
}

TEST_F(TrainingRules, PlanCostsAndModifiersComeFromTheFiveSlotsOnly) {
    plan({FriendlyMatch, Rest, TeamTalk});
    // Counted by mistake, this would leave 65 points instead of 80.
    w().saved.trainingState[5] = FriendlyMatch;  // the sixth word is never part of the plan
    const TrainingPlan p = planOf(w());
    EXPECT_EQ(p.pointsLeft, 100 - 15 - 0 - 5);
    // The Friendly Match's +1 and the Rest's -1 cancel out in the first three values. Charisma
    // gets 0.5 + 1.25 = 1.75, and condition 15 from the Rest.
    const float expected[kTrainedValues] = {0.0f, 0.0f, 0.0f, 1.75f, 15.0f};
    for (int v = 0; v < kTrainedValues; ++v) EXPECT_FLOAT_EQ(p.modifiers.change[v], expected[v]) << v;
    const struct {
        float change;
        int shown;
    } shownCases[] = {{0.5f, 0}, {1.0f, 1}, {6.25f, 6}, {-0.75f, 0}, {-1.0f, -1}, {-2.75f, -2}};
    // The cut goes toward zero on both sides: -2.75 shows as -2, where rounding down would give
    // -3.
    for (const auto& c : shownCases) EXPECT_EQ(shownChange(c.change), c.shown) << c.change;
}

// A training goes in when the points left with the slot's own cost given back pay for it.
TEST_F(TrainingRules, ChoosingGivesTheReplacedCostBackAndRefusesWhatThePointsCannotPay) {
    struct Case {
        const char* name;
        int points;
        TrainingKind held;
        TrainingKind chosen;
        bool accepted;
    };
    // With 12 points and a Team Talk held, 12 - 5 = 7 are left and 7 + 5 = 12 count for the new
    // choice: enough for Weights at 7, too few for a Friendly Match at 15.
    const Case cases[] = {
        {"weights for a team talk with 7 left", 12, TeamTalk, Weights, true},
        {"friendly match for a team talk with 7 left", 12, TeamTalk, FriendlyMatch, false},
        {"exactly the points", 15, NoTraining, FriendlyMatch, true},
        {"one point short", 14, NoTraining, FriendlyMatch, false},
        {"rest with no points", 0, NoTraining, Rest, true},
        {"friendly match for a friendly match with 0 left", 15, FriendlyMatch, FriendlyMatch, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().career.trainingPoints = static_cast<i16>(c.points);
        plan({NoTraining, c.held});
        EXPECT_EQ(chooseTraining(w(), 1, c.chosen), c.accepted);
        EXPECT_EQ(w().saved.trainingState[1], c.accepted ? c.chosen : c.held);
        EXPECT_GE(planOf(w()).pointsLeft, c.points < 0 ? c.points : 0) << "a plan never costs more than the points";
    }
    // Rest costs nothing, so only the slot number can be the reason for this refusal.
    EXPECT_FALSE(chooseTraining(w(), kPlanSlots, Rest)) << "the sixth word is no slot";
    EXPECT_EQ(w().saved.trainingState[kPlanSlots], NoTraining);
}

TEST_F(TrainingRules, SlotsWrapAfterTheFifthAndClearAndResetTouchOnlyThePlan) {
    EXPECT_EQ(nextSlot(0), 1);
    EXPECT_EQ(nextSlot(3), 4);
    EXPECT_EQ(nextSlot(4), 0);
    plan({Rest, Weights, Running});
    w().saved.trainingState[5] = Running;
    // Clearing leaves a gap: Running stays in slot 2 and does not move up.
    clearTrainingSlot(w(), 1);
    EXPECT_EQ(w().saved.trainingState[0], Rest);
    EXPECT_EQ(w().saved.trainingState[1], NoTraining);
    EXPECT_EQ(w().saved.trainingState[2], Running);
    resetTrainingPlan(w());
    for (int s = 0; s < kPlanSlots; ++s) EXPECT_EQ(w().saved.trainingState[s], NoTraining);
    // Points are taken only at Done, so emptying the slots needs no refund.
    EXPECT_EQ(w().career.trainingPoints, 100) << "reset gives back what was never spent";
}

}  // namespace
}  // namespace sh
