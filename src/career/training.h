#pragma once
// Training: the week's plan of up to five trainings held in the saved trainingState, what it
// costs in training points and what it would do to the keeper's skills, and Done, which writes
// the changes.

#include "world/world.h"

namespace sh {

// The code a training slot holds; 0 is an empty slot.
enum TrainingKind : i16 {
    NoTraining = 0,
    ShootPractice = 1,
    Running = 2,
    Weights = 3,
    TeamTalk = 4,
    FriendlyMatch = 5,
    Rest = 6,
};
constexpr int kTrainingKindCount = 7;

// The plan fills slots 0..4 of trainingState; its sixth word is never part of it.
constexpr int kPlanSlots = 5;
// The list shows six trainings, Rest first.
constexpr int kTrainingRows = 6;

// Planned changes, in the order the skills table lists them.
enum TrainedValue { TrainedHandling, TrainedReflexes, TrainedJumping, TrainedCharisma, TrainedCondition };
constexpr int kTrainedValues = 5;

struct TrainingModifiers {
    float change[kTrainedValues] = {};
};

// What the plan costs and changes, worked out from the slots.
struct TrainingPlan {
    TrainingModifiers modifiers;
    int pointsLeft = 0;  // trainingPoints less the cost of every planned training
};

// The training list row `row` (0..5) offers: Rest first, then codes 1..5.
TrainingKind trainingOfRow(int row);
// The training points a training costs (0 for an empty slot or a code outside 0..6).
int trainingCost(int kind);
// "Rest", "Shoot Practice", ... as the list names row `row`.
const char* trainingRowName(int row);

TrainingPlan planOf(const World& world);

// A value's change as the Mod. column shows it and Done applies it: the planned change cut
// toward zero.
int shownChange(float change);

// The value `which` of the keeper (handling .. condition).
i16 trainedValue(const Career& career, int which);

// Puts `kind` into `slot` when the points left, with the cost of what the slot held given back,
// pay for it. Returns false, changing nothing, when they do not.
bool chooseTraining(World& world, int slot, TrainingKind kind);

// The next slot the list fills after `slot`: the one to its right, slot 0 after the last.
int nextSlot(int slot);

void clearTrainingSlot(World& world, int slot);
void resetTrainingPlan(World& world);

// Done: the points left become the keeper's training points, every value gets its change cut
// toward zero, kept within 0..100 (a value above 100 from the keeper's creation is not lowered
// by a change that would raise it), and the plan is emptied.
void applyTrainingPlan(World& world);

}  // namespace sh
