#pragma once
// A quick career brought to the end of its season through the career main screen, for the play
// tests of the season end and of the end of the career.

#include "season/fixtures.h"
#include "season/season_end_screen.h"
#include "shell/screen_entry.h"
#include "support/play_fixture.h"

namespace sh::test {

class SeasonEndPlay : public PlayTest {
protected:
    static constexpr int kNextMatch = 1;
    static constexpr int kUnfit = 10;

    void SetUp() override {
        quickCareer();
        closeWindow();  // the tutorial of a first start
    }

    void closeWindow() {
        ASSERT_NE(shell().popupId, PopupId::None);
        click(300, 120);
        ASSERT_EQ(shell().popupId, PopupId::None);
    }
    int lastDay() { return lastLeagueDay(world(), career().leagueNation); }
    SeasonEndState& seasonEnd() { return game().session.seasonEnd; }
    int hoveredRow() { return game().state<SeasonEndScreenState>().hoveredRow; }

    // The last league day sat out from the career main screen, the keeper unfit: the next-match
    // button plays the day without him and opens what follows the season.
    void sitOutTheLastDay() {
        world().saved.leagueDay = static_cast<i16>(lastDay());
        career().condition = kUnfit;
        goToScreen(game(), ScreenId::CareerMain);
        closeWindow();  // bad physical condition
        clickItem(kNextMatch);
    }

    // Every top-division club of the user's league gets `others` points, his own `own`.
    void setPoints(int own, int others) {
        World& w = world();
        for (int t = 1; t < w.teamCount; ++t) {
            Team& team = w.teams[t];
            if (team.nation == w.career.leagueNation + 1 && team.division == TopDivision)
                team.points = static_cast<i16>(t == w.career.team ? own : others);
        }
    }

    // The middle of offer row k's panel as drawn (44 pixels apart).
    static int drawnRowMiddle(int k) { return offerRowTop(k) + 21; }
    static constexpr int kRowsX = 480;
};

}  // namespace sh::test
