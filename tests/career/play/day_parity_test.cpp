// The game and safehands-sim run the same world steps: days sat out by clicking through the
// headless game and the same days through `safehands-sim advance` leave the same save bytes.

#include <cstdint>
#include <string>

#include "shell/screen_entry.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

constexpr int kNextMatch = 1;
constexpr std::uint32_t kSeed = 4242, kClock = 987654;
constexpr int kDays = 3;

class DayParity : public test::PlayTest {
protected:
    // The career main screen's message window closed by a click that does nothing else.
    void closeWindow() {
        ASSERT_NE(shell().popupId, PopupId::None);
        click(300, 120);
        ASSERT_EQ(shell().popupId, PopupId::None);
    }
};

TEST_F(DayParity, DaysSatOutInTheGameAndInTheToolSaveTheSameBytes) {
    quickCareer();
    closeWindow();            // the tutorial of a first start
    career().condition = 10;  // unfit: every next-match click sits the day out
    keepSaveBefore();

    rng.seed(kSeed);
    rng.setClock([] { return kClock; });
    goToScreen(game(), ScreenId::CareerMain);
    for (int day = 0; day < kDays; ++day) {
        closeWindow();  // bad physical condition
        clickItem(kNextMatch);
        ASSERT_EQ(shell().currentScreen, ScreenId::MatchReport) << "day " << day;
        click(300, 300);
        ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain) << "day " << day;
    }
    ASSERT_LT(career().condition, 50) << "the keeper stayed unfit, so every day was sat out";

    expectToolSavesTheWorld("advance --seed " + std::to_string(kSeed) + " --clock " + std::to_string(kClock) +
                            " --days " + std::to_string(kDays) + " --sit-out");
}

}  // namespace
}  // namespace sh
