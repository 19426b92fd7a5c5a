#pragma once
// A quick career on its main screen, a few league days played without the user, and the way
// into the statistics screen and its pages through the real buttons.

#include "career/career_main.h"
#include "season/statistics_screen.h"
#include "shell/screen_entry.h"
#include "support/play_fixture.h"

namespace sh::test {

class StatisticsPlay : public PlayTest {
protected:
    static constexpr int kBack = 1, kPrevious = 8, kNext = 9;
    static constexpr int kStatisticsButton = 3;  // on the career main screen

    void SetUp() override {
        quickCareer();
        click(300, 120);  // the tutorial window
        ASSERT_EQ(shell().popupId, PopupId::None);
    }

    // League days played as the main screen plays a day the user sits out.
    void playDays(int days) {
        for (int d = 0; d < days; ++d) sitOutMatchDay(world(), rng, game().session, 1);
    }

    void openStatistics() {
        ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
        clickItem(kStatisticsButton);
        ASSERT_EQ(shell().currentScreen, ScreenId::Statistics);
    }

    // The page button of page 1..6.
    void openPage(int page) {
        clickItem(page + 1);
        ASSERT_EQ(view().page, page);
    }

    const StatisticsView& view() { return game().state<StatisticsState>().view; }
};

}  // namespace sh::test
