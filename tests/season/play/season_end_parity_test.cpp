// The game and safehands-sim run the same season end: an offer taken or a stay pressed on the
// real screen, and the same choice through `safehands-sim season-end`, leave the same save bytes.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "season_end_fixture.h"
#include "world/save_slot.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 9191, kClock = 4455667;

class SeasonEndParity : public test::SeasonEndPlay {
protected:
    // From the career main screen with the last day behind the user: the season end on the
    // screen, then offer `row` taken (or, for row -1, a stay), against the tool's same choice.
    void expectParity(int row) {
        career().coachOpinion = 6;                 // liked, and his club top of the table:
        world().teams[career().team].points = 90;  // staying is allowed
        world().saved.leagueDay = static_cast<i16>(lastDay() + 1);
        const fs::path dir = folder.path();
        folder.write("before", encodeSlot(world()));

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
        const std::string command = std::string(SH_GAME_DIR) + "/safehands-sim season-end --data " + SH_GAME_DIR +
                                    " --in " + (dir / "before").string() + " --seed " + std::to_string(kSeed) +
                                    " --clock " + std::to_string(kClock) + " " + choice + " --out " +
                                    (dir / "after").string();
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

        const std::vector<unsigned char> game = encodeSlot(world());
        const std::vector<unsigned char> tool = folder.read("after");
        ASSERT_EQ(tool.size(), game.size());
        std::size_t firstDifference = 0;
        while (firstDifference < game.size() && game[firstDifference] == tool[firstDifference]) ++firstDifference;
        EXPECT_EQ(firstDifference, game.size()) << "the saves differ from byte " << firstDifference;
    }
};

TEST_F(SeasonEndParity, AnOfferTakenOnTheScreenSavesWhatTheToolSaves) { expectParity(3); }

TEST_F(SeasonEndParity, AStayOnTheScreenSavesWhatTheToolSaves) { expectParity(-1); }

}  // namespace
}  // namespace sh
