// The season-end screen in the manager's office: the season's verdict and statistics, then the
// offers. Today it holds its picture, its entry (the season's close) and its hint; the pages come
// with the season-end screen.

#include <string>

#include "season/season_end.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

// The season closes as the screen opens; the verdict waits in the shared text buffer.
void enterSeasonEnd(Game& game) {
    std::string verdict;
    closeSeason(game.world, game.rng, game.session.seasonEnd, verdict);
    setFieldText(game.shell.messageText, sizeof game.shell.messageText, verdict);
}

void seasonEndQuickHelp(const Game&, QuickHelpRules& r) {
    r.area(19, 178, 332, 230, "Those are the statistics for the season that just ended.");
}

constexpr ScreenPicture kPictures[] = {{kOfficePicture, "gfx/office.jpg"}};

const bool registered = registerScreen(
    ScreenId::SeasonEnd, {.enter = enterSeasonEnd, .pictures = kPictures, .quickHelp = seasonEndQuickHelp});

}  // namespace

}  // namespace sh
