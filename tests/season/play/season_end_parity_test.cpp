// The game and safehands-sim run the same season end: an offer taken or a stay pressed on the
// real screen, and the same choice through `safehands-sim season-end`, leave the same save bytes.

#include <cstdint>
#include <string>

#include "season_end_fixture.h"

namespace sh {
namespace {

constexpr std::uint32_t kSeed = 9191, kClock = 4455667;

class SeasonEndParity : public test::SeasonEndPlay {
protected:
    // From the career main screen with the last day behind the user: the season end on the
    // screen, then offer `row` taken (or, for row -1, a stay), against the tool's same choice.
    void expectParity(int row) {
        career().coachOpinion = 6;                 // liked, and his club top of the table:
        world().teams[career().team].points = 90;  // staying is allowed
        world().saved.leagueDay = static_cast<i16>(lastDay() + 1);
        keepSaveBefore();

        rng.seed(kSeed);
        rng.setClock([] { return kClock; });
        clickItem(kNextMatch);
        ASSERT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
        const bool stay = row < 0;
        if (stay) {
            click(100, 100);
            ASSERT_EQ(shell().layout.items[kStayButton].state, 1);
            clickItem(kStayButton);
        } else {
            click(kRowsX, drawnRowMiddle(row));
            ASSERT_EQ(seasonEnd().selectedRow, row);
            clickItem(kAcceptButton);
        }
        ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);

        const std::string choice = stay ? "--stay" : "--accept " + std::to_string(row);
        expectToolSavesTheWorld("season-end --seed " + std::to_string(kSeed) + " --clock " + std::to_string(kClock) + " " +
                                choice);
    }
};

TEST_F(SeasonEndParity, AnOfferTakenOnTheScreenSavesWhatTheToolSaves) { expectParity(3); }

TEST_F(SeasonEndParity, AStayOnTheScreenSavesWhatTheToolSaves) { expectParity(-1); }

}  // namespace
}  // namespace sh
