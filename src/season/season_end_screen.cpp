// The season-end screen in the manager's office: the season's verdict and statistics, then the
// offers. Today it holds its picture and its hint; the pages come with the season-end screen.

#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

void seasonEndQuickHelp(const Game&, QuickHelpRules& r) {
    r.area(19, 178, 332, 230, "Those are the statistics for the season that just ended.");
}

constexpr ScreenPicture kPictures[] = {{kOfficePicture, "gfx/office.jpg"}};

const bool registered =
    registerScreen(ScreenId::SeasonEnd, {.pictures = kPictures, .quickHelp = seasonEndQuickHelp});

}  // namespace

}  // namespace sh
