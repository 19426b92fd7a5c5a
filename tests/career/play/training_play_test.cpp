// The training screen played through its slots, its list and its buttons from the career main
// screen: plans with their costs and changes, Done, the refused replacement, the wrap of the
// selected slot, the colours of the costs and the Mod. column, and the plan kept in the save.

#include "career/training.h"
#include "career/training_screen.h"
#include "shell/screen_entry.h"
#include "support/play_fixture.h"
#include "world/save_slot.h"
#include "world_dump.h"

namespace sh {
namespace {

constexpr int kTrainingButton = 2;  // on the career main screen
constexpr int kBack = 1, kDone = 2, kReset = 3, kClearSlot = 4;

// The colours the screen writes its numbers in.
enum class Ink { White, Yellow, Green, Red };

class Training : public test::PlayTest {
protected:
    void SetUp() override {
        quickCareer();
        click(300, 120);  // closes the tutorial window
        clickItem(kTrainingButton);
        ASSERT_EQ(shell().currentScreen, ScreenId::Training);
    }
    void pickSlot(int slot) { click(27 + kSlotPitch * slot + 20, 190); }
    void pickRow(int row) { click(100, kTrainingListTop + kTrainingRowPitch * row + 9); }
    // Parks the pointer where nothing is hovered and draws a frame.
    void park() {
        kit.atTime(kit.nowMs() + 1, input::move(600, 470));
        runScript(2);
    }
    i16 slotHolds(int slot) { return world().saved.trainingState[slot]; }
    int selected() { return game().state<TrainingState>().selectedSlot; }

    // Pixels of the last frame inside `frame` whose colour reads as `ink`.
    int inkPixels(const Region& frame, Ink ink) {
        const Image& f = kit.lastFrame();
        int n = 0;
        for (int y = frame.top; y < frame.bottom; ++y)
            for (int x = frame.left; x < frame.right; ++x) {
                const std::uint8_t* p = f.pixel(x, y);
                const bool r = p[0] > 200, g = p[1] > 200, b = p[2] > 200;
                const bool lowR = p[0] < 60, lowG = p[1] < 60, lowB = p[2] < 60;
                const bool is = ink == Ink::White    ? r && g && b
                                : ink == Ink::Yellow ? r && g && lowB
                                : ink == Ink::Green  ? lowR && g && lowB
                                                     : r && lowG && lowB;
                n += is;
            }
        return n;
    }
    Region cell(const TextPlace& place) { return {place.left, place.y - 2, place.right, place.y + 14}; }
};

TEST_F(Training, FiveAndFourShootPracticesAndFiveRestsThroughDone) {
    const struct {
        const char* name;
        int row;
        int slots;
        int handling, reflexes, jumping, condition, pointsSpent;
    } cases[] = {
        {"five shoot practices", 1, 5, 40, 46, 40, 80, 35},
        {"four shoot practices", 1, 4, 40, 45, 40, 80, 28},
        {"five rests, condition capped", 6 - 6, 5, 35, 35, 35, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        career().handling = career().reflexes = career().jumping = 40;
        career().condition = 80;
        career().trainingPoints = 50;
        pickSlot(0);
        for (int i = 0; i < c.slots; ++i) pickRow(c.row);
        EXPECT_EQ(selected(), c.slots % kPlanSlots);
        clickItem(kDone);
        EXPECT_EQ(career().handling, c.handling);
        EXPECT_EQ(career().reflexes, c.reflexes);
        EXPECT_EQ(career().jumping, c.jumping);
        EXPECT_EQ(career().condition, c.condition);
        EXPECT_EQ(career().charisma, 30);
        EXPECT_EQ(career().trainingPoints, 50 - c.pointsSpent);
        for (int s = 0; s < kTrainingSlots; ++s) EXPECT_EQ(slotHolds(s), NoTraining) << "slot " << s;
        EXPECT_EQ(shell().currentScreen, ScreenId::Training) << "Done stays";
    }
}

// With 7 points left a Team Talk (5 back) can become Weights (7 of 12) but not a Friendly Match
// (15 of 12): the window says so, the slot and the selection stay.
TEST_F(Training, ReplacementGivesTheSlotsCostBackOrIsRefusedWithTheWindow) {
    career().trainingPoints = 12;
    pickSlot(0);
    pickRow(4);  // Team Talk
    ASSERT_EQ(slotHolds(0), TeamTalk);
    pickSlot(0);
    pickRow(5);  // Friendly Match
    EXPECT_EQ(shell().popupId, PopupId::NotEnoughTraining);
    EXPECT_EQ(slotHolds(0), TeamTalk);
    EXPECT_EQ(selected(), 0);
    click(300, 300);  // closes the window, nothing else
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_EQ(slotHolds(0), TeamTalk);
    pickRow(3);  // Weights
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_EQ(slotHolds(0), Weights);
    EXPECT_EQ(selected(), 1);
    clickItem(kDone);
    EXPECT_EQ(career().trainingPoints, 5);
    EXPECT_EQ(career().handling, 41);
}

TEST_F(Training, ListOnTheLastSlotFillsItAndSelectsTheFirstAgainAndClearAndResetEmpty) {
    pickSlot(4);
    EXPECT_EQ(selected(), 4);
    pickRow(2);  // Running
    EXPECT_EQ(slotHolds(4), Running);
    EXPECT_EQ(selected(), 0);
    pickRow(0);  // Rest into slot 0, slot 1 selected
    pickSlot(4);
    clickItem(kClearSlot);
    EXPECT_EQ(slotHolds(4), NoTraining);
    EXPECT_EQ(slotHolds(0), Rest) << "only the selected slot";
    clickItem(kReset);
    EXPECT_EQ(slotHolds(0), NoTraining);
    EXPECT_EQ(career().trainingPoints, 50) << "nothing spent before Done";
}

// The costs the points left alone pay are yellow; a slot's own cost given back does not count.
// The charisma change of a Friendly Match (0.5 a slot) shows cut: 0 in white, then +1 in green;
// Rests show their loss in red.
TEST_F(Training, CostsAndModColumnInTheirColours) {
    career().trainingPoints = 22;
    pickSlot(0);
    pickRow(5);  // Friendly Match: 7 left
    park();
    EXPECT_GT(inkPixels(cell(listCostPlace(1)), Ink::Yellow), 0) << "7 of 7";
    EXPECT_EQ(inkPixels(cell(listCostPlace(5)), Ink::Yellow), 0) << "15 of 7";
    EXPECT_GT(inkPixels(cell(listCostPlace(5)), Ink::White), 0);
    EXPECT_GT(inkPixels(cell(skillChangePlace(TrainedCharisma)), Ink::White), 0) << "0.5 shows as 0";
    EXPECT_EQ(inkPixels(cell(skillChangePlace(TrainedCharisma)), Ink::Green), 0);
    EXPECT_GT(inkPixels(cell(skillChangePlace(TrainedHandling)), Ink::Green), 0) << "+1";

    career().trainingPoints = 30;
    pickRow(5);  // a second Friendly Match: 0 left
    pickRow(0);  // and a Rest
    park();
    EXPECT_GT(inkPixels(cell(skillChangePlace(TrainedCharisma)), Ink::Green), 0) << "1.0 shows as +1";
    EXPECT_EQ(inkPixels(cell(listCostPlace(1)), Ink::Yellow), 0) << "7 of 0";
    EXPECT_GT(inkPixels(cell(listCostPlace(0)), Ink::Yellow), 0) << "Rest costs 0 of 0";
    EXPECT_GT(inkPixels(cell(skillChangePlace(TrainedCondition)), Ink::Green), 0) << "+15";
    career().trainingPoints = 0;
    clickItem(kReset);
    pickRow(0);
    pickRow(0);
    park();
    EXPECT_GT(inkPixels(cell(skillChangePlace(TrainedReflexes)), Ink::Red), 0) << "-2";
}

// The plan is the career's: it is there after the way back to the main screen and after a save
// and a load into another world.
TEST_F(Training, PlanSurvivesLeavingTheScreenAndASaveAndALoad) {
    pickSlot(1);
    pickRow(1);
    pickRow(4);
    clickItem(kBack);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    clickItem(kTrainingButton);
    EXPECT_EQ(slotHolds(1), ShootPractice);
    EXPECT_EQ(slotHolds(2), TeamTalk);
    EXPECT_EQ(selected(), 0) << "the selection starts afresh";

    ASSERT_TRUE(saveSlot(world(), folder.path(), 3, true));
    auto other = std::make_unique<World>();
    ASSERT_TRUE(loadSlot(*other, folder.path(), 3).loaded());
    EXPECT_EQ(other->saved.trainingState[1], ShootPractice);
    EXPECT_EQ(other->saved.trainingState[2], TeamTalk);
    EXPECT_EQ(planOf(*other).pointsLeft, 50 - 7 - 5);
}

// Done, then the way back: the points left are the keeper's, the plan is empty. The world after
// Done is written beside the test's artifacts.
TEST_F(Training, DoneThenBackLeavesThePointsLeftAndAnEmptyPlan) {
    click(100, 218 + 19 * 5 + 9);  // Friendly Match into slot 0
    click(100, 218 + 19 * 1 + 9);  // Shoot Practice into slot 1
    clickItem(kDone);
    EXPECT_EQ(career().trainingPoints, 50 - 22);
    EXPECT_EQ(career().reflexes, 42);
    test::dumpWorld(world(), "after-done");
    clickItem(kBack);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_EQ(planOf(world()).pointsLeft, career().trainingPoints) << "the plan was emptied";
}

}  // namespace
}  // namespace sh
