// The contract screen played from the career main screen: both pages, the attitude rows with
// their four-week wait, the talks with their costs and refusals, and the way back. The world
// after a talk and after an attitude is written beside the test's artifacts.

#include "career/career_main.h"
#include "career/contract.h"
#include "career/contract_screen.h"
#include "shell/popups.h"
#include "shell/screen_entry.h"
#include "support/play_fixture.h"
#include "world_dump.h"

namespace sh {
namespace {

constexpr int kContractButton = 4;  // on the career main screen
constexpr int kBack = 1, kContractPage = 2, kCoachPage = 3;

class Contract : public test::PlayTest {
protected:
    void SetUp() override {
        quickCareer();
        click(300, 120);  // closes the tutorial window
    }
    void openContract() {
        goToScreen(game(), ScreenId::CareerMain);
        clickItem(kContractButton);
        ASSERT_EQ(shell().currentScreen, ScreenId::Contract);
    }
    void pressAttitude(int row) { click(170, 318 + kAttitudeRowPitch * row + 5); }
    void pressTalk(int row) { click(170, 270 + kTalkRowPitch * row + 5); }
    void closeWindow() {
        click(600, 300);
        ASSERT_EQ(shell().popupId, PopupId::None);
    }
    int page() { return game().state<ContractState>().page; }
};

// Charisma 0: the Exceptional talk costs 22 and takes an opinion of 4 to 9; the next is wasted.
TEST_F(Contract, ExceptionalTalkAtCharismaZeroThenTheWastedTalkWindow) {
    career().charisma = 0;
    career().prestigePoints = 30;
    career().coachOpinion = 4;
    openContract();
    EXPECT_EQ(page(), 0) << "the contract page first";
    clickItem(kCoachPage);
    ASSERT_EQ(page(), 1);
    const int clicks = soundsPlayed("click.ogg");
    pressTalk(4);
    EXPECT_EQ(soundsPlayed("click.ogg"), clicks + 1);
    EXPECT_EQ(career().prestigePoints, 8);
    EXPECT_EQ(career().coachOpinion, 9);
    test::dumpWorld(world(), "after-talk");
    pressTalk(0);
    EXPECT_EQ(shell().popupId, PopupId::CoachAlreadyConvinced);
    EXPECT_EQ(soundsPlayed("click.ogg"), clicks + 1) << "a refusal plays no click";
    EXPECT_EQ(career().prestigePoints, 8);
    EXPECT_EQ(career().coachOpinion, 9);
    closeWindow();
    clickItem(kContractPage);
    EXPECT_EQ(page(), 0);
    clickItem(kBack);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
}

TEST_F(Contract, TalkEndsAtTenShortPointsAreRefusedAndBelowTheFifthRowNothingHappens) {
    career().charisma = 50;
    career().prestigePoints = 20;
    career().coachOpinion = 8;
    openContract();
    clickItem(kCoachPage);
    pressTalk(4);
    EXPECT_EQ(career().coachOpinion, 10) << "not 13";
    EXPECT_EQ(career().prestigePoints, 5);

    career().coachOpinion = 3;
    pressTalk(2);  // costs 11
    EXPECT_EQ(shell().popupId, PopupId::NotEnoughPrestige);
    EXPECT_EQ(career().prestigePoints, 5);
    closeWindow();
    EXPECT_EQ(career().coachOpinion, 3);

    const int clicks = soundsPlayed("click.ogg");
    click(170, 360);  // inside the talks' area, below the fifth row
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_EQ(career().prestigePoints, 5);
    EXPECT_EQ(career().coachOpinion, 3);
    EXPECT_EQ(soundsPlayed("click.ogg"), clicks);
}

// The attitude waits four match days: the window shows the weeks left while nothing changes.
TEST_F(Contract, AttitudeWaitsFourMatchDaysWithItsWindow) {
    openContract();
    pressAttitude(3);
    EXPECT_EQ(career().attitude, 3);
    EXPECT_EQ(career().attitudeWait, 4);
    test::dumpWorld(world(), "after-attitude");
    for (int day = 0; day < 4; ++day) {
        SCOPED_TRACE("after " + std::to_string(day) + " match days");
        pressAttitude(1);
        EXPECT_EQ(shell().popupId, PopupId::AttitudeWait);
        EXPECT_EQ(popupText(shell().popupId, career()).title,
                  "You need to wait " + std::to_string(4 - day) + " more week(s)");
        EXPECT_EQ(career().attitude, 3);
        closeWindow();
        sitOutMatchDay(world(), rng, game().session, 1);
        openContract();
    }
    EXPECT_EQ(career().attitudeWait, 0);
    pressAttitude(1);
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_EQ(career().attitude, 1);
    EXPECT_EQ(career().attitudeWait, 4);
}

}  // namespace
}  // namespace sh
