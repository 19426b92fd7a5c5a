// Golden images of the training screen with a plan and of both pages of the contract screen,
// reached from the career main screen of a quick career.

#include "career/contract_screen.h"
#include "career/training_screen.h"
#include "support/golden_images.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

constexpr int kTrainingButton = 2, kContractButton = 4;  // on the career main screen
constexpr int kCoachPage = 3;

class ScreensGolden : public test::PlayTest {
protected:
    void SetUp() override {
        if (const std::string skip = golden.checkInputs(); !skip.empty()) GTEST_SKIP() << skip;
        quickCareer();
        click(300, 120);  // closes the tutorial window
    }
    void pointAt(int x, int y) {
        kit.atTime(kit.nowMs() + 1, input::move(x, y));
        runScript(3);
    }
    void expectGolden(const std::string& name) { golden.expect(kit.lastFrame(), name); }

    // The files the quick career is drawn from, as the other career goldens list them.
    const test::GoldenImages golden{
        SH_GOLDEN_DIR,
        SH_ARTIFACT_DIR,
        {"gfx/select.jpg", "gfx/main.jpg", "gfx/main2.jpg", "gfx/gface6.jpg", "gfx/fonts.png", "gfx/font.png",
         "gfx/pointer2.png", "gfx/Pointer_s.tga", "data/GUI2a", "data/GUI2b", "data/teams.ini"}};
};

// Four slots planned, the fifth selected and lit by its blink, the Friendly Match row hovered:
// its description, effects and picture; 7 points left, so only some costs are yellow.
TEST_F(ScreensGolden, TrainingWithAPlan) {
    career().trainingPoints = 34;
    clickItem(kTrainingButton);
    for (int row : {1, 5, 0, 4}) click(100, kTrainingListTop + kTrainingRowPitch * row + 9);
    ASSERT_EQ(game().state<TrainingState>().selectedSlot, 4);
    pointAt(200, kTrainingListTop + kTrainingRowPitch * 5 + 9);
    shell().text.caretVisible = true;
    shell().text.caretBlinkTime = kit.nowMs();
    runFrames(1);
    expectGolden("training_plan");
}

// The contract page with the attitude "I am pleased to stay here" chosen and the row below
// hovered; the coach page at an opinion of 6 with the third talk hovered.
TEST_F(ScreensGolden, ContractAndCoachPages) {
    career().charisma = 30;
    career().prestigePoints = 40;
    career().coachOpinion = 6;
    clickItem(kContractButton);
    click(170, 318 + kAttitudeRowPitch * 1 + 5);
    pointAt(170, 318 + kAttitudeRowPitch * 2 + 5);
    expectGolden("contract_page");
    clickItem(kCoachPage);
    pointAt(250, 270 + kTalkRowPitch * 2 + 5);
    expectGolden("coach_page");
}

}  // namespace
}  // namespace sh
