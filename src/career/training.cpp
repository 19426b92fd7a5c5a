/*
 * Keeps the weekly training plan's arithmetic: each slot holds a training code, and kRules gives
 * its cost and its effect on five career values. planOf adds up all slots without changing
 * anything, and both the choice of a training and the final application build on its totals.
 * Applying the plan charges the points, changes the values and empties the slots.
 */
#include "career/training.h"

#include <algorithm>

#include "world/int16.h"

namespace sh {

namespace {

constexpr int kTopValue = 100;

struct TrainingRule {
    int cost;
    TrainingModifiers change;  // per slot holding it
};

// By code; the list row of each code is trainingOfRow's.
constexpr TrainingRule kRules[kTrainingKindCount] = {
    {0, {}},
    {7, {{0, 1.25f, 0, 0, 0}}},
    {7, {{0, 0, 1.25f, 0, 0}}},
    {7, {{1.25f, 0, 0, 0, 0}}},
    {5, {{0, 0, 0, 1.25f, 0}}},
    {15, {{1.0f, 1.0f, 1.0f, 0.5f, 0}}},
    {0, {{-1.0f, -1.0f, -1.0f, 0, 15.0f}}},
};

constexpr const char* kRowNames[kTrainingRows] = {"Rest",    "Shoot Practice", "Running",
                                                  "Weights", "Team Talk",      "Friendly Match"};

bool knownKind(int kind) { return kind >= 0 && kind < kTrainingKindCount; }

bool planSlot(int slot) { return slot >= 0 && slot < kPlanSlots; }

// Works for a const and a changeable career alike.
template <class C>
auto* valueField(C& c, int which) {
    // This order must match the columns of kRules, as one index serves both: handling, reflexes,
    // jumping, charisma, condition.
    decltype(&c.handling) fields[kTrainedValues] = {&c.handling, &c.reflexes, &c.jumping, &c.charisma, &c.condition};
    return fields[which];
}

}  // namespace

// Row 0 needs its own case, since code 0 is the rule with no cost and no effect; the other rows
// equal their codes.
TrainingKind trainingOfRow(int row) { return row == 0 ? Rest : static_cast<TrainingKind>(row); }

int trainingCost(int kind) { return knownKind(kind) ? kRules[kind].cost : 0; }

const char* trainingRowName(int row) { return row >= 0 && row < kTrainingRows ? kRowNames[row] : ""; }

TrainingPlan planOf(const World& world) {
    TrainingPlan plan;
    plan.pointsLeft = world.career.trainingPoints;
    for (int slot = 0; slot < kPlanSlots; ++slot) {
        const int kind = world.saved.trainingState[slot];
        // An unknown code costs and changes nothing, which agrees with trainingCost returning 0
        // for it.
        if (!knownKind(kind)) continue;
        plan.pointsLeft -= kRules[kind].cost;
        for (int v = 0; v < kTrainedValues; ++v) plan.modifiers.change[v] += kRules[kind].change.change[v];
    }
    return plan;
}

// The fraction is dropped after the slots are summed: three slots of 1.25 give 3.75 and count as
// 3, four give exactly 5.
int shownChange(float change) { return static_cast<int>(change); }

i16 trainedValue(const Career& career, int which) { return *valueField(career, which); }

bool chooseTraining(World& world, int slot, TrainingKind kind) {
    if (!planSlot(slot)) return false;
    i16& held = world.saved.trainingState[slot];
    // The slot's present training is paid back first: with 3 points left and a 7-point training
    // held, one costing 5 fits but one costing 15 does not.
    if (planOf(world).pointsLeft + trainingCost(held) < trainingCost(kind)) return false;
    held = kind;
    return true;
}

int nextSlot(int slot) { return slot + 1 < kPlanSlots ? slot + 1 : 0; }

void clearTrainingSlot(World& world, int slot) {
    if (planSlot(slot)) world.saved.trainingState[slot] = NoTraining;
}

void resetTrainingPlan(World& world) {
    for (int slot = 0; slot < kPlanSlots; ++slot) clearTrainingSlot(world, slot);
}

void applyTrainingPlan(World& world) {
    const TrainingPlan plan = planOf(world);
    Career& c = world.career;
    c.trainingPoints = wrap16(plan.pointsLeft);
    for (int v = 0; v < kTrainedValues; ++v) {
        i16& value = *valueField(c, v);
        // A value already above 100 keeps its level as the ceiling: 105 stays 105 on a gain, while
        // 98 plus 5 stops at 100.
        const int top = std::max<int>(kTopValue, value);
        value = clamp16(value + shownChange(plan.modifiers.change[v]), 0, top);
    }
    // Must come after the totals are taken; emptying the slots keeps the same plan from being
    // charged twice.
    resetTrainingPlan(world);
}

}  // namespace sh
